#pragma once

#include "ui/framework/UIBase.h"

// The pages' entry and exit transitions. `complete` runs when one ends, which for None is inside the call.
namespace Tolvan::UIPopup {

// How far from its place a sliding page starts or ends, and how long a slide to the side takes.
inline constexpr float kSlideDistance = 1000;
inline constexpr float kSlideSeconds = 0.5f;

// Which way a page of that kind travels; zero if it does not slide.
Vec2 DirectionOf(PopupType type);

void AddPopup(UIBase& page, PopupType type, Callback<> complete = {});
inline void AddPopup(UIBase& page, Callback<> complete = {}) { AddPopup(page, page.UiData->PopupType, complete); }

void RemovePopup(UIBase& page, PopupType type, Callback<> complete = {});
// By the page's own kind. A sliding page is put aside first and comes to rest in its place.
void RemovePopup(UIBase& page, Callback<> complete = {});

}  // namespace Tolvan::UIPopup
