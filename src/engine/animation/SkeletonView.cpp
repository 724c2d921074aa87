/*
 * Plays named animations one at a time, with a queue behind the current entry. An entry is made
 * from a name and handed to the base player by Begin. After each frame's step OnAdvanced reports a
 * completion, then begins the next entry once its wait, counted from the start of the current one,
 * is over. Skins have a pose of their own, beneath that of the animation.
 */
#include "engine/animation/SkeletonView.h"

namespace Engine {
namespace {

template <class Library>
void ReadLibrary(const FieldValue& value, Library& library) {
  for (const auto& [name, animation] : value.Members()) {
    try {
      Read(animation, library[name]);
    } catch (const std::exception& error) {
      throw Error("\"{}\": {}", name, error.what());
    }
  }
}

}  // namespace

REGISTER_COMPONENT(SkeletonView);

void SkeletonView::Describe(ClassInfo& info) {
  KeyframePlayer::Describe(info);
  info.Field("loop", &SkeletonView::loopStart_);
  info.Field("skins", [](Component& component, const FieldValue& value) {
    ReadLibrary(value, static_cast<SkeletonView&>(component).skins_);
  });
  // These two come in either order, and the second checks the pair.
  info.Field("animations", [](Component& component, const FieldValue& value) {
    auto& self = static_cast<SkeletonView&>(component);
    ReadLibrary(value, self.animations_);
    self.CheckStart();
  });
  info.Field("start", [](Component& component, const FieldValue& value) {
    auto& self = static_cast<SkeletonView&>(component);
    Read(value, self.start_);
    self.CheckStart();
  });
}

void SkeletonView::CheckStart() const {
  // Looked up only for the error that Named throws; while either field is still empty there is
  // nothing to compare.
  if (!start_.empty() && !animations_.empty()) Named(animations_, start_);
}

void SkeletonView::OnCreate() {
  KeyframePlayer::OnCreate();
  PlayStart();
}

void SkeletonView::PlayStart() {
  // Empties `start_` before playing, so that it is played no more than once.
  if (!start_.empty()) Play(std::exchange(start_, {}), loopStart_);
}

SkeletonView::Entry& SkeletonView::Play(std::string_view name, bool loop) {
  // Made before the track is cleared: an unknown name throws while the old animation still plays,
  // and the name is copied before ClearTrack empties the strings it may refer to, such as that of
  // CurrentAnimation.
  Entry entry = MakeEntry(name, loop);
  ClearTrack();
  Begin(std::move(entry));
  return current_;
}

SkeletonView::Entry& SkeletonView::Queue(std::string_view name, bool loop, float delay) {
  // A start animation that has not been played yet goes first, so that the new entry follows it.
  PlayStart();
  if (current_.name_.empty() && queue_.empty()) {
    if (delay <= 0) return Play(name, loop);
    Start(nullptr, false);  // With no entry before it, the delay counts from now.
  }
  Entry entry = MakeEntry(name, loop);
  // Without a delay, the first in the queue waits for the end of the current one-shot or of the
  // loop's present round; a later one waits for one full length of the entry before it, even if
  // that loops.
  entry.startsAfter_ = delay > 0 ? delay : queue_.empty() ? EndTime() : Duration(queue_.back().name_);
  return queue_.emplace_back(std::move(entry));
}

void SkeletonView::ClearTrack() {
  start_.clear();
  queue_.clear();
  current_ = {};
  Start(nullptr, false);
}

void SkeletonView::Stop() {
  ClearTrack();
  SetToSetupPose();
}

void SkeletonView::SetSkin(std::string_view name) {
  const Animation skin = name.empty() ? Animation{} : Named(skins_, name);
  // The order matters: the animation's changes are taken off, the skin alters the bare setup pose,
  // and the animation then picks that up as its new setup. Otherwise the skin would record
  // animated values as the ones to return to.
  ResetPose();
  skin_.Show(skin, skin.length);
  ShowCurrentFrame();
}

void SkeletonView::OnAdvanced(bool completed) {
  if (completed) current_.onComplete_();
  // Checked after the callback, which may have destroyed this component, cleared the queue or
  // played something else.
  if (!IsAlive() || queue_.empty() || !HasPlayedFor(queue_.front().startsAfter_)) return;
  Entry next = std::move(queue_.front());
  queue_.pop_front();
  Begin(std::move(next));
}

SkeletonView::Entry SkeletonView::MakeEntry(std::string_view name, bool loop) const {
  Entry entry;
  // The pointer stays good while the library grows, as a std::map does not move its elements.
  entry.animation_ = &Named(animations_, name);
  entry.name_ = name;
  entry.loop_ = loop;
  return entry;
}

void SkeletonView::Begin(Entry entry) {
  current_ = std::move(entry);
  Start(current_.animation_, current_.loop_);
}

const Animation& SkeletonView::Named(const Library& library, std::string_view name) const {
  const auto found = library.find(name);
  if (found == library.end())
    throw Error("{} has no {} \"{}\"", GetNode().Describe(), &library == &skins_ ? "skin" : "animation", name);
  return found->second;
}

}  // namespace Engine
