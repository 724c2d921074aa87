#pragma once

#include <string_view>

namespace Tolvan {

using EventId = std::string_view;

// Every message of the bus, with its payload where it has one.
inline namespace GameGlobalEventConfig {

#define EVENT_ID(name) inline constexpr EventId name = #name

EVENT_ID(EventId_InitGame);
EVENT_ID(EventId_ReceiveQRV);
EVENT_ID(EventId_Vibrate);  // int milliseconds
EVENT_ID(EventId_ScreenBlock);
EVENT_ID(EventId_ShowLoading);
EVENT_ID(EventId_HideLoading);
EVENT_ID(EventId_ScreenEnableBlur);
EVENT_ID(EventId_ScreenShot);
EVENT_ID(EventId_ScreenUnblock);
EVENT_ID(EventId_SaveAllData);
EVENT_ID(EventId_ChangeBGMState);       // bool: start or pause
EVENT_ID(EventId_PlayAudio);            // the clip's name
EVENT_ID(EventId_PlayAudioOnTemplate);  // shared_ptr<AudioClip>
EVENT_ID(EventId_PlayAudioLoop);        // the clip's name
EVENT_ID(EventId_StopAudioLoop);
EVENT_ID(EventId_StopAudio);
EVENT_ID(EventId_StopBgAudio);
EVENT_ID(EventId_RefreshCurrentGame);  // true, or nothing
EVENT_ID(EventId_ShowTips);
EVENT_ID(EventId_ShowAnswer);
EVENT_ID(EventId_AdShowTips);
EVENT_ID(EventId_AdShowAnswer);
EVENT_ID(EventId_AdToGiveCoins);
EVENT_ID(EventId_LevelComplete);  // LevelData
EVENT_ID(EventId_LevelFail);
EVENT_ID(EventId_PlayPackData);         // PackData
EVENT_ID(EventId_PlayLevelData);        // LevelData
EVENT_ID(EventId_PlayHpCostAnimation);  // the cross's Node
EVENT_ID(EventId_LevelHpChange);        // int change
EVENT_ID(EventId_LoadNewLevel);         // LevelData
EVENT_ID(EventId_LoadLevelById);        // int id
EVENT_ID(EventId_MedalCountChange);     // int change
EVENT_ID(EventId_StartNextLevel);
EVENT_ID(EventId_SkipLevel);               // LevelData
EVENT_ID(EventId_ChangePopupTitle);        // text
EVENT_ID(EventId_PlayDailyCoinAnimation);  // DailySiginItem
EVENT_ID(EventId_DailySigin);
EVENT_ID(EventId_CoinsChange);      // int change
EVENT_ID(EventId_ShowCoinsChange);  // int amount
EVENT_ID(EventId_TopbarShowHome);
EVENT_ID(EventId_TopbarHideHome);
EVENT_ID(EventId_TopbarShowReturn);
EVENT_ID(EventId_TopbarHideReturn);
EVENT_ID(EventId_SetTopBarReturnState);  // UITopBar::PageState
EVENT_ID(EventId_PlayCoinAniOnShop);     // ShopItem
EVENT_ID(EventId_CoinNotEnough);         // PopupAddCoins::Source, or nothing
EVENT_ID(EventId_TopRightSortUp);        // UITopBar::TopRightUpSource
EVENT_ID(EventId_TopRightSortDown);
EVENT_ID(EventId_TopLeftSortUp);
EVENT_ID(EventId_TopLeftSortDown);
EVENT_ID(EventId_TopBarReturn);
EVENT_ID(EventId_PlayTopBarCoinAni);  // UITopBar::CoinAniData
EVENT_ID(EventId_ShowCheat);
EVENT_ID(EventId_GameLevelLoadComplete);
EVENT_ID(EventId_BoxChange);               // int change
EVENT_ID(EventId_Purchease_Coin_Success);  // int shop row id
EVENT_ID(EventId_HpShowUp);
EVENT_ID(EventId_HpShowDown);
EVENT_ID(EventId_MedalAniPlay);
EVENT_ID(EventId_FinishDrawPath);  // DrawLinePhysics
EVENT_ID(EventId_ColsePopup);
EVENT_ID(EventId_LevelResultWrong);
EVENT_ID(EventId_LevelReset);
EVENT_ID(EventId_HideUI);
EVENT_ID(EventId_UnlockAllLevel);
EVENT_ID(EventId_RefreshLevelSelectPage);
EVENT_ID(EventId_TimeNotEnough);  // bool: the time ran out
EVENT_ID(EventId_TimeAdd);        // int seconds
EVENT_ID(EventId_StartGameTimeCount);
EVENT_ID(EventId_PauseGameTimeCount);
EVENT_ID(EventId_OpenDesText);  // clueItem
EVENT_ID(EventId_ShowRate);
EVENT_ID(EventId_UnlockOneLevel);  // LevelData

#undef EVENT_ID

}  // namespace GameGlobalEventConfig
}  // namespace Tolvan
