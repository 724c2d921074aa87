#pragma once

#include <vector>

#include "core/AComponent.h"

namespace Tolvan {

class SceneObjectBase;
class clueItem;

// A close-up with clue items of its own, which count for the scene that owns it. The level's hints do not reach into
// it, so it shows its own. The scene shows and hides the node, and tells the window afterwards; the window's cross
// closes it as well.
class SceneWindow : public AComponent {
 public:
  // A window that was never shown gets no destruction hook, but has subscribed all the same.
  ~SceneWindow() override { Unsubscribe(*this); }

  virtual void Init(SceneObjectBase& objBase);
  virtual void Show();
  virtual void Hide();
  // From the next Show on, the items that are left blink.
  virtual void ShowTips() { needShowTips = true; }

  // The way out that every close-up shows: its child "Close", if it has one, hides it and then runs this.
  Callback<> onClose;

 private:
  void InitItem();
  void Close();

  std::vector<Ref<clueItem>> Items;
  bool needShowTips = false;
  Ref<SceneObjectBase> sceneObjectBase;
};

}  // namespace Tolvan
