#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/UIBase.h"
#include "ui/popups/PopupItem.h"

namespace Engine {
class Label;
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace Tolvan {

// The one page that shows every popup, over a blurred picture of the screen. A request that comes while it is open
// replaces its content; one that comes while it is leaving opens a new host afterwards.
class UIPopupPage final : public UIBase {
 public:
  void InitEvent() override;
  void Preload(Callback<> done) override;
  void InitView() override;
  void DestroyView() override;

  void Close() override { Close(false, PopupType::None); }
  void Close(bool ani, PopupType type) override;
  // Fades the content out and then runs `action`, which closes the host.
  void OnCloseAni(Callback<> action);
  void OnBack() override;
  bool IsLeaving() const { return state == State::FadingAway || state == State::Closing; }

  void SetOnCloseBg(bool canClose) { canCloseByBg = canClose; }
  void UpdateString(const std::string& text);

  bool canCloseByBg = true;

 private:
  // Input is blocked while Loading and Swapping.
  enum class State { Empty, Loading, Showing, Swapping, FadingAway, Closing };

  void OnScreenshot(std::shared_ptr<RenderTexture> shot);
  void LoadContent();
  void ShowContent(const Template& content, const PopupData& request);
  void GiveUp();
  void ShowFrameFor(const PopupData& request);
  void FadeContent(float to, float seconds, Callback<> then = {});
  void FadeBackdrop(float to, float seconds);

  void OnBackgroundTap();
  void OnChangeTitle(const std::string& text);
  void ReleaseAtlas();

  Ref<Label> titleLabel;
  Ref<Node> containerObj, btnBg, bgObj;
  Ref<RawImage> screenshot;
  Ref<PopupItem> curItem;
  std::vector<std::string> atlasPath{"Assets/Adr/Atlas/PopupPage.spriteatlasv2"};

  State state = State::Empty;
  bool hasShownContent = false;
  // Counts the loads, so that one which has been overtaken can tell.
  int latestLoad = 0;
  std::optional<PopupData> requestWhileLeaving;
};

}  // namespace Tolvan
