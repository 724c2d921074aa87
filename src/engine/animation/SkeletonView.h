#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/KeyframePlayer.h"

namespace Engine {

// A figure with named animations, whose bones are the nodes below it. Template fields: `animations`, `skins`, `start`,
// `loop` (for `start`; true unless set) and `speed`. An unknown name throws an Error.
//
//   bear.Play("yawn").OnComplete({this, &Level::Snore});
//   bear.Queue("sleep", true);
class SkeletonView final : public KeyframePlayer {
 public:
  static void Describe(ClassInfo& info);

  // One playing or queued animation. The reference is only for the call that follows it.
  class Entry {
   public:
    // A one-shot calls it once, a loop after every round; never once the entry is replaced.
    void OnComplete(Callback<> call) { onComplete_ = std::move(call); }

   private:
    friend class SkeletonView;
    std::string name_;
    const Animation* animation_ = nullptr;
    bool loop_ = false;
    // After the start of the entry before.
    double startsAfter_ = 0;
    Callback<> onComplete_;
  };

  // Replaces whatever plays or is queued. What that had moved returns to the setup pose, so no reset is needed first.
  // A one-shot holds its last frame.
  Entry& Play(std::string_view name, bool loop = false);
  // Follows the last entry: `delay` seconds after the start of that one, or with 0 at its end.
  Entry& Queue(std::string_view name, bool loop = false, float delay = 0);
  // Plays nothing more and leaves the bones where they are.
  void ClearTrack();
  // An animation that is still playing moves them again in the next frame.
  void SetToSetupPose() { ResetPose(); }
  // Both of these.
  void Stop();

  // A skin is an animation without length that changes the setup pose. The empty name takes it off.
  void SetSkin(std::string_view name);

  // Also after a one-shot has ended; empty when the track is clear.
  const std::string& CurrentAnimation() const { return current_.name_; }
  float Duration(std::string_view name) const { return Named(animations_, name).length; }

 private:
  using Library = std::map<std::string, Animation, std::less<>>;

  void OnCreate() override;
  void OnAdvanced(bool completed) override;
  const Animation& Named(const Library& library, std::string_view name) const;
  void CheckStart() const;
  void PlayStart();
  Entry MakeEntry(std::string_view name, bool loop) const;
  void Begin(Entry entry);

  Library animations_, skins_;
  // Played on creation, unless code has played or cleared something before that.
  std::string start_;
  bool loopStart_ = true;
  Entry current_;
  std::deque<Entry> queue_;
  Pose skin_;
};

}  // namespace Engine
