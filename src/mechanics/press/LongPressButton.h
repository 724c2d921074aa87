#pragma once

#include "core/events/Payload.h"
#include "engine/ui/Button.h"

namespace Tolvan {

// A button that also fires, once per press, when it has been held long enough. Leaving it before that cancels the hold.
class LongPressButton : public Button {
 public:
  static void Describe(ClassInfo& info);

  // With 0 it fires in the frame after the press.
  float my_longPressTime = 1;
  // Held, and not fired yet.
  bool my_isStartPress = false;
  // The last press has fired.
  bool my_longPressTrigger = false;
  // The long press; `cb1`, which is given `param`, goes before `cb`.
  Callback<> cb;
  Callback<const Payload&> cb1;
  Payload param;
  // The release, wherever it happens, of a press that has fired.
  Callback<> cb2;

  void SetpPressTime(float time) { my_longPressTime = time; }
  void SetClickCallback(Callback<> callback) { cb = std::move(callback); }
  template <class Owner, class Function>
  void SetClickCallback(Owner* owner, Function function) {
    cb = {owner, std::move(function)};
  }
  // Sets `cb1` and `param`, so that the handler is called with `data`: a node, a component or a value.
  template <class Owner, class Function, class Data>
  void SetClickCallback(Owner* owner, Function function, Data&& data) {
    using Plain = std::remove_cvref_t<Data>;
    static_assert(!kIsRef<Plain> && !std::is_pointer_v<Plain>, "pass the object itself");
    const Callback<decltype(*param.As<Plain>())> handler{owner, std::move(function)};
    param = std::forward<Data>(data);
    cb1 = {owner, [handler](const Payload& payload) {
             if (auto* argument = payload.As<Plain>()) handler(*argument);
           }};
  }
  void SetPinterUpCb(Callback<> callback) { cb2 = std::move(callback); }
  void OnClickFunction();
  // Forgets the long press's callbacks; `cb2` stays.
  virtual void ResetData();
  // Where the last press was.
  Vec2 GetWorldPosition() const { return tarPos; }
  void CheckIsLongPress();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void OnFrame() override { CheckIsLongPress(); }
  void OnDeactivate() override;
  bool HasHoldTimePassed() const { return GameTime() > my_curPointDownTime + my_longPressTime; }

 private:
  double my_curPointDownTime = 0;
  Vec2 tarPos{0};
};

// Adds a tap callback, and one for every frame from the long press to the release.
class LongPressButton1 final : public LongPressButton {
 public:
  Callback<> singClick, cb3;
  bool isUp = true;

  // These two clear every callback, so they come first.
  void AddClick();
  void SetSingleCkickAction(Callback<> callback);
  void Excute() { singClick(); }
  void SetLongPressAction(Callback<> callback) { cb3 = std::move(callback); }
  void LongPressAction();
  // Forgets all callbacks.
  void ResetData() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnFrame() override;
  void OnDeactivate() override;
};

}  // namespace Tolvan
