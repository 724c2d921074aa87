#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Engine {
class AudioClip;
class Picture;
}  // namespace Engine

namespace Tolvan {

class SceneObjectBase;

// A thing to find. Its node has an image, a button and the children "icon", "kuang" (the hint frame) and "name". When
// it is found the icon flies to the found-item bar, where a tap repeats the item's lines.
class clueItem final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // The find: `index` is the slot of `bar`; the icon is shown large at `target` and carried by `carrier`.
  void Init(Node& bar, int index, Node* target, Node* carrier, SceneObjectBase& finder);
  void PlayAni();
  bool IsCollected() const { return collected; }
  // Null for an item without a hint frame.
  Node* kuangObj() const { return Find("kuang"); }

  // For scenes with hint rules of their own; the level's hints ignore it.
  bool isNeedShowKuang = true;
  // Played by the find; may be null.
  std::shared_ptr<AudioClip> audioClip;
  // Keys of the string table, or literal texts.
  std::vector<std::string> dialogueGroup;

 private:
  Routine PlayAnimation();
  void LeavePicture();
  void Present(Node& icon);
  void Glow();
  void FlyToSlot(Node& icon);
  void SettleInBar(Node& icon);

  // What the hint frame turns into on the find, so that it is not taken for a hint any more; may be null.
  std::shared_ptr<Picture> foundFrame;
  Ref<Node> Obj_tarpos, Target, par, sourcePar;
  Ref<SceneObjectBase> scene;
  int curIndex = 0;
  bool collected = false;
};

}  // namespace Tolvan
