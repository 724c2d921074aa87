#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Tolvan {

class GameLevel4001;

// A scene controller that stands alone, with the stories of the nodes "scene1", "scene2" and "scene3" built in. It is
// simpler than SceneObjectBase: one find at a time, the whole item flies, and lines are shown as they are written.
class SceneObject final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // The level does not call this; the template binds it.
  void Init();

  // The picture can be panned.
  bool isNeedMove = false;

 private:
  void MakePannable();
  void WireScene2();
  void WireScene3();
  void WireFind(std::string_view path);

  void ClickClueItem(Node& item);
  Routine PlayAni(Ref<Node> item, int slot);
  void Land(Node& item);
  Routine PlayDialog(std::vector<std::string> lines);
  void CheckCondation();
  void ChangeScene();

  void ClickBtnChuang();
  void ClickBtnMaTong();
  void ClickChuang() { Require("Obj_tip").SetActive(true); }
  void SlideMat();
  Routine PlayChuangAni();
  void DropCloth();

  Ref<GameLevel4001> context;
  std::vector<Ref<Node>> haveAddList;
  int itemsCount = 0;
  int clickCount = 0;
  // A find's lines are showing.
  bool isPlay = false;
  bool isComplete = false;
};

}  // namespace Tolvan
