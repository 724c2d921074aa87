/*
 * Makes the clue items of a close-up count for the scene given to Init, which must therefore come
 * before Show. The first Show gathers and wires the items; Show then frames the found ones and,
 * after ShowTips, blinks the rest, and Hide turns the frames off.
 */
#include "scenes/SceneWindow.h"

#include "scenes/KuangItem.h"
#include "scenes/SceneObjectBase.h"

namespace Tolvan {

REGISTER_COMPONENT(SceneWindow);

void SceneWindow::Init(SceneObjectBase& objBase) {
  sceneObjectBase = objBase;
  Subscribe(EventId_ShowAnswer, &SceneWindow::ShowTips);
  if (auto* cross = Find<AButton>("Close")) cross->SetClickCallback(this, &SceneWindow::Close);
}

void SceneWindow::Close() {
  GetNode().SetActive(false);
  Hide();
  onClose();
}

void SceneWindow::InitItem() {
  for (clueItem* item : GetNode().GetInChildren<clueItem>()) {
    Items.emplace_back(item);
    // The tap goes to the scene itself, so a find here counts like one in the picture.
    item->Require<AButton>().SetClickCallback(&*sceneObjectBase, &SceneObjectBase::ClickClueItem, item->GetNode());
  }
}

void SceneWindow::Show() {
  if (Items.empty()) InitItem();
  for (const auto& item : Items) {
    Node* frame = item->kuangObj();
    if (!frame) continue;
    if (item->IsCollected())
      frame->SetActive(true);
    else if (needShowTips)
      item->GetNode().GetOrAdd<KuangItem>().PlayTipsAni();
  }
}

void SceneWindow::Hide() {
  for (const auto& item : Items)
    if (Node* frame = item->kuangObj()) frame->SetActive(false);
}

}  // namespace Tolvan
