#pragma once

#include <fmt/format.h>

#include <string>

// The names of the analytics events. Reports rely on them, odd spellings included.
namespace Tolvan::GameTrackEventConfig {

// The value of the "level" property: 7 gives "007".
inline std::string GetLevelID(int index) { return fmt::format("{:03}", index); }

#define EVENT_NAME(name) inline constexpr char name[] = #name

// Start-up and configuration.
EVENT_NAME(game_in);
EVENT_NAME(qrv_on);
EVENT_NAME(qrv_off);
EVENT_NAME(level_order_in);
EVENT_NAME(level_win);
EVENT_NAME(level_fail);

// Level model.
EVENT_NAME(bonus_get);
EVENT_NAME(bonus_cost);
EVENT_NAME(medal_get);

// Level base.
EVENT_NAME(level_open);
EVENT_NAME(level_touch);

// Home page.
EVENT_NAME(main_open);
EVENT_NAME(main_close);
EVENT_NAME(main_btn_play);
EVENT_NAME(main_btn_shop);
EVENT_NAME(main_btn_daily);

// Top bar.
EVENT_NAME(main_btn_setting);
EVENT_NAME(main_btn_coins);
EVENT_NAME(theme_btn_coins);
EVENT_NAME(select_btn_coins);
EVENT_NAME(level_btn_coins);
EVENT_NAME(theme_btn_back);
EVENT_NAME(select_btn_back);
EVENT_NAME(level_btn_back);
EVENT_NAME(shop_btn_back);
EVENT_NAME(select_btn_home);
EVENT_NAME(level_btn_home);

// Pack list page.
EVENT_NAME(theme_open);
EVENT_NAME(select_close);
EVENT_NAME(theme_close);
EVENT_NAME(theme_btn_item);
EVENT_NAME(select_btn_level_nocoin);
EVENT_NAME(select_btn_level_retry);
EVENT_NAME(select_btn_level);
EVENT_NAME(select_btn_level_finished);
EVENT_NAME(select_btn_level_new);
EVENT_NAME(theme_btn_bonus);
EVENT_NAME(select_btn_bonus);

// Level grid page.
EVENT_NAME(select_open);

// Play page.
EVENT_NAME(level_close);
EVENT_NAME(level_time_runout);
EVENT_NAME(level_tips);
EVENT_NAME(level_btn_tips);
EVENT_NAME(level_tips1);
EVENT_NAME(level_tips2);
EVENT_NAME(level_btn_refresh);
EVENT_NAME(level_btn_skip_show);
EVENT_NAME(level_btn_skip);
EVENT_NAME(level_inter_trigger);

// Level-complete popup.
EVENT_NAME(level_win_back);

// Level-fail popup.
EVENT_NAME(level_fail_tips);
EVENT_NAME(level_fail_tips_nocoin);
EVENT_NAME(level_fail_skip);
EVENT_NAME(level_fail_retry);
EVENT_NAME(level_fail_retry_nocoin);
EVENT_NAME(level_nocoin_open);
EVENT_NAME(level_fail_backselect);
EVENT_NAME(level_fail_backtheme);

// Time popup.
EVENT_NAME(level_time_open);
EVENT_NAME(level_time_add3);
EVENT_NAME(level_time_add1);
EVENT_NAME(level_time_close);

// Tip and answer popups.
EVENT_NAME(level_tips1ad);
EVENT_NAME(level_tips2ad);

// Add-coins popup.
EVENT_NAME(shop_addcoin_get);
EVENT_NAME(shop_addcoin_skip);
EVENT_NAME(shop_addcoin_close);
EVENT_NAME(level_nocoin_get);
EVENT_NAME(level_nocoin_skip);
EVENT_NAME(level_nocoin_close);

// Unlock popup.
EVENT_NAME(unlock_open);
EVENT_NAME(unlock_close);
EVENT_NAME(unlock_single);
EVENT_NAME(unlock_all);

// Bonus-box popup.
EVENT_NAME(theme_bonus_skip);
EVENT_NAME(select_bonus_skip);
EVENT_NAME(theme_bonus_collect);
EVENT_NAME(select_bonus_collect);

// Daily sign-in popup.
EVENT_NAME(daily_open);
EVENT_NAME(daily_close);
EVENT_NAME(daily_btn_collect);

// Rate popup.
EVENT_NAME(rata_open);
EVENT_NAME(rata_close);

// Settings popup.
EVENT_NAME(setting_open);
EVENT_NAME(setting_close);

// Shop.
EVENT_NAME(shop_open);
EVENT_NAME(shop_close);
EVENT_NAME(shop_btn_item);
EVENT_NAME(shop_addcoin_open);
EVENT_NAME(shop_buy_item);

// Ads.
EVENT_NAME(level_inter_play);
EVENT_NAME(level_inter_close);

// Cheat page.
EVENT_NAME(gm_open);
EVENT_NAME(gm_close);

// Reserved: nothing sends these.
EVENT_NAME(level_wrong);
EVENT_NAME(level_win_next);
EVENT_NAME(level_bonus_open);
EVENT_NAME(level_bonus_close);
EVENT_NAME(level_bonus_get);
EVENT_NAME(level_bonus_skip);
EVENT_NAME(level_bonus_next);
EVENT_NAME(level_bonus_back);
EVENT_NAME(level_btn_addcoin);
EVENT_NAME(coin);

#undef EVENT_NAME

}  // namespace Tolvan::GameTrackEventConfig
