#include "ui/framework/UIBase.h"

namespace Tolvan {

// Covers the screen until the home page is there.
class UILoadingPage final : public UIBase {
  void InitEvent() override {
    Subscribe(EventId_HideLoading, [this] { Close(); });
  }

  void Preload(Callback<> done) override {
    UIBase::Preload(std::move(done));
    PreloadComplete();
  }
};

REGISTER_COMPONENT(UILoadingPage);

}  // namespace Tolvan
