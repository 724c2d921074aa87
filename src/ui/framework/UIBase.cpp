/*
 * Completes or abandons a page's preload, passes its close requests to UIManager and keeps count
 * of the atlases it has to release.
 */
#include "ui/framework/UIBase.h"

#include <utility>

#include "core/assets/AdrResManager.h"
#include "ui/framework/UIManager.h"

namespace Tolvan {

void UIBase::PreloadComplete() {
  // Taken out first, since the completion may start another preload.
  std::exchange(PreloadCb, nullptr)();
  // Runs after the completion, so the page may be on screen by now.
  if (!isPreloaded) PreloadOnce();
}

void UIBase::AbandonPreload() {
  PreloadTimeout();
  Publish(EventId_ScreenUnblock);
}

void UIBase::Close() { UIManager::instance().CloseView(UiData->ID); }

void UIBase::Close(bool ani, PopupType type) { UIManager::instance().CloseView(UiData->ID, ani, type); }

void UIBase::RmoveLayer() {
  // A preload that finishes after the page was detached must not show it again.
  PreloadCb = nullptr;
  RemoveView();
}

void UIBase::HoldAtlas(const std::string& address) {
  // Noted once loaded, so ReleaseAssets gives up no atlas that never arrived.
  AdrResManager::LoadAssetAsync(address, {this, [this, address] { heldAtlases.push_back(address); }});
}

void UIBase::ReleaseAssets() {
  AdrResManager::Release(UiData->TemplatePath);
  for (const std::string& address : std::exchange(heldAtlases, {})) AdrResManager::Release(address);
}

}  // namespace Tolvan
