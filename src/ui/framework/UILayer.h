#pragma once

#include "ui/framework/UIData.h"

namespace Tolvan {

class UIBase;

// The four layer nodes under the UI root, and the pages on them.
class UILayer : public Object {
 public:
  void InitLayer(Node& root);
  // A node that covers its parent.
  static Node& GetGO(std::string name, Node& parent);
  // A hidden dark overlay.
  static Node& AddBlack(Node& rt, std::string name);

  void AddLayer(UIBase& page);
  // On the sole layer, `ac` waits until the page that was there has left; on the others it runs at once.
  void AddLayerAsync(UIBase& page, PopupType type, Callback<> ac);
  void CloseLayerAsync(UIBase& curUi, LayerType type, PopupType popupType, int ignoreId, Callback<> ac);
  // Ends a switch that is under way: its leaving page is closed now.
  void FinishSwitch();
  // Null unless a switch is under way.
  UIBase* LeavingPage() const { return leavingPage.Get(); }
  void CloseLayer(LayerType type, int ignoreId);
  void CloseLayerAll(int ignoreId);
  void RemoveLayer(UIBase& page);
  // Puts the layer's overlay right below the topmost page that asks for it, or hides it.
  void FlushDarkLayer(LayerType type);

  // Behind the popups.
  Ref<Node> panelBlack;

 private:
  Node& LayerNode(LayerType type) const;
  void Attach(UIBase& page);
  std::vector<Ref<UIBase>> PagesOn(LayerType type) const;

  Ref<Node> sceneLayer, soleLayer, panelLayer, loadingLayer, soleBlack;
  Ref<UIBase> leavingPage, enteringPage;
  Callback<> afterSwitch;
};

}  // namespace Tolvan
