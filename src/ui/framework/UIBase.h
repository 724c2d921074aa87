#pragma once

#include "core/AComponent.h"
#include "ui/framework/UIData.h"

namespace Tolvan {

class IUI {
 public:
  virtual void InitEvent() = 0;
  virtual void InitView() = 0;
  virtual void RemoveView() = 0;
  virtual void DestroyView() = 0;

 protected:
  ~IUI() = default;
};

class IPreload {
 public:
  virtual void Preload(Callback<> cb) = 0;
  virtual void PreloadComplete() = 0;
  virtual void PreloadTimeout() = 0;
  virtual void PreloadOnce() = 0;

 protected:
  ~IPreload() = default;
};

// A page. The page manager makes it on its first opening; closing only detaches it, with its subscriptions alive.
class UIBase : public AComponent, public IUI, public IPreload {
 public:
  // Set before InitEvent runs.
  UIData* UiData = nullptr;
  // Of the latest open request.
  const PageData& Data() const { return UiData->Data; }
  bool IsAttached() const { return GetNode().Parent() != nullptr; }

  void InitEvent() override {}
  void DestroyView() override {}
  // Whenever the page is attached or shown again.
  void InitView() override {}
  // Whenever it is detached.
  void RemoveView() override {}

  // Before every InitView. An override calls this, gets its assets ready and then calls PreloadComplete. Only the
  // latest completion is kept.
  void Preload(Callback<> cb) override { PreloadCb = std::move(cb); }
  void PreloadComplete() final;
  // Drops the pending completion.
  void PreloadTimeout() final { PreloadCb = nullptr; }
  void PreloadOnce() override { isPreloaded = true; }

  virtual void Close();
  virtual void Close(bool ani, PopupType type);
  // What the page beneath gets as its data when this one is popped.
  virtual PageData GetBackData() { return Data(); }
  // On the page being popped.
  virtual void OnBack() {}
  virtual void PlayShowAni(Callback<> ac) { ac(); }
  virtual void PlayHideAni(Callback<> ac) { ac(); }

  // The page manager's, after attaching and after detaching.
  void AddLayer() { InitView(); }
  void RmoveLayer();

 protected:
  // For a page whose assets did not load: it stays closed, and the player gets input back.
  void AbandonPreload();

  // Keeps an atlas loaded until ReleaseAssets, which gives up the page's own template as well.
  void HoldAtlas(const std::string& address);
  void ReleaseAssets();

  Callback<> PreloadCb;
  bool isPreloaded = false;

 private:
  std::vector<std::string> heldAtlases;
};

}  // namespace Tolvan
