#pragma once

#include <array>
#include <string_view>

// The pages' names, and the ids that the page manager knows them by.
namespace Tolvan::UIConfig {

inline constexpr std::string_view UITopBar = "UITopBar";
inline constexpr std::string_view UIHomePage = "UIHomePage";
inline constexpr std::string_view UILevelPage = "UILevelPage";
inline constexpr std::string_view UIPopup = "UIPopup";
inline constexpr std::string_view UIShopPage = "UIShopPage";
inline constexpr std::string_view UIPlayGamePage = "UIPlayGamePage";
inline constexpr std::string_view UICheatPage = "UICheatPage";
inline constexpr std::string_view UILevelSelectPage = "UILevelSelectPage";
inline constexpr std::string_view UILoadingPage = "UILoadingPage";

inline constexpr int LayerTop = 3;
inline constexpr int LayerMiddle = 1;

// 0 for a name that is no page's.
constexpr int GetId(std::string_view pageName) {
  constexpr std::array kNames{UITopBar,       UIHomePage,  UILevelPage,       UIPopup,      UIShopPage,
                              UIPlayGamePage, UICheatPage, UILevelSelectPage, UILoadingPage};
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == pageName) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace Tolvan::UIConfig
