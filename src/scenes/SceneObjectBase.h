#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/AComponent.h"
#include "engine/ui/Image.h"
#include "scenes/clueItem.h"
#include "ui/framework/AButton.h"

namespace Engine {
class Label;
}

namespace Tolvan {

class GameLevel4001;

// One scene of a hidden-object story. It wires the clue items, counts the finds, shows their lines and has the level
// switch when enough are found. A subclass adds the story: what must be done before a clue can be reached.
class SceneObjectBase : public AComponent {
 public:
  static constexpr std::string_view kPicture = "view/Viewport/Content/bg";
  static constexpr std::string_view kItemRoot = "view/Viewport/Content/bg/Items";

  static void Describe(ClassInfo& info);
  // The clip in the player's language, or null if there is none. Templates hold the traditional Chinese one. Music
  // (below "Audio/music/") has no words and serves every language.
  static std::shared_ptr<AudioClip> CheckAudio(const std::shared_ptr<AudioClip>& clip);

  // Called once by the level, before this component's InitEvent. An override calls this first.
  virtual void Init();
  // Draws `node` over the answer's blinking frames, which lie over the picture, and leaves its taps where they were:
  // for what the story writes on the picture, such as a speech bubble. All that lies beside the picture already is.
  static void KeepOverHints(Node& node);
  // A find; a second one of the same node is ignored.
  virtual void ClickClueItem(Node& item);
  // The scene has become the current one, and stops being it.
  virtual void ExcuteOtherEvent();
  virtual void DestoryScene();

  // The intro: a key of the string table or a literal text, shown for as long as the clip lasts and a second more.
  std::string des;
  std::shared_ptr<AudioClip> audioClip;
  // The finds that complete the scene: by default, all children of the item root.
  int itemsCount = 0;

 protected:
  // After every find, before the test for completion.
  virtual void CheckCondition() {}
  // After the completing find, and after the switch that follows it.
  virtual void OnSceneComplete() {}
  virtual void ExcuteEvent() {}
  // Seconds to add to the two between them.
  virtual float DelaySwitchScene() { return 0; }

  // --- For the story steps.

  // By its path below the picture, "bg".
  Node& Bg(std::string_view path) const { return Require(kPicture).Require(path); }
  template <class T>
  T& Bg(std::string_view path) const {
    return Require(kPicture).Require<T>(path);
  }
  // A clue by its name below the item root.
  Node& Clue(std::string_view name) const { return ItemRoot->Require(name); }
  // For look-ups that a template may not meet, by index or by a path below the scene: null, and one log line that names
  // the template and what is missing, so that the story goes on without that step.
  Node* Part(std::string_view path) const;
  Node* ItemAt(size_t index) const;
  static Node* ChildAt(const Node& parent, size_t index);
  int FoundCount() const { return static_cast<int>(haveAddList.size()); }
  // A clue item whose image is off is neither drawn nor tapped. One that has been found never comes back.
  static void Reveal(Node& item, bool revealed = true);
  static void Conceal(Node& item) { Reveal(item, false); }
  // For a button that stays in sight: whether it answers taps, or lets them through.
  static void SetTappable(Node& button, bool tappable);
  // For a button prop that has nothing to give: a tap knocks on it (or plays its own sound) and shakes it, so that the
  // tap is seen to land.
  void Rattle(Node& prop, std::string sound = "story/knock");
  // Shows a line of the story (a key of the string table) where the finds' lines show, in place of any before it.
  void Say(std::string line);
  // Stops all other effects first.
  static void PlayAudio(std::shared_ptr<AudioClip> clip);
  // Loops the clip of that name below "Audio/" in place of the music so far.
  void PlayMusicAfter(std::string name, float delay);
  // For props or a close-up outside the picture: the taps that nothing on them takes are answered as the picture's.
  void AnswerTouchesOn(Node& layer) const;
  // For the tap on a mask that puts close-ups away: hides the mask and them. Unless the tap fell on an open close-up,
  // the clue or prop of the scene now under the finger takes it too, so that no find is lost to the mask.
  void PutAway(Node& mask, std::initializer_list<Node*> closeUps) const;

  Ref<GameLevel4001> context;
  Ref<Node> Content, ItemRoot;
  // The buttons below the item root that were active at Init, depth first.
  std::vector<Ref<AButton>> items;
  // In the order found.
  std::vector<Ref<Node>> haveAddList;

 private:
  void AnswerEveryTouch();
  void Collect(clueItem& clue);
  void ChangeScene();
  void OpenDes(clueItem& clue);
  void SayAll(std::vector<std::string> lines);
  Routine PlayDia(std::vector<std::string> lines);

  Ref<Node> Obj_tarpos, Obj_text;
  Ref<Label> Txt_dialog;
  RoutineId DiaCor = RoutineId::None;
  bool isComplete = false;
};

}  // namespace Tolvan
