#pragma once

#include "engine/values/EnumNames.h"

namespace ZORTool::UI {

// Names every screen of the game. Analytics reports carry these names.
ENGINE_ENUM(PopupId, None, LoadingScenePopup, GamePlayUI, SettingPopup, ClosetPopup, HousePopup,
            ClaimAfkPopup, ClaimDonatePopup, BuyNewHousePopup, ShowPopup, PkRequestPopup, PkPopup,
            PkWinLosePopup, RankUpPopup, TutorialPopup, Boosterx2HeartPopup, BoosterAutoClickPopup,
            AdBreakPopup, GiftPopup, NoAdsPopup, NoInternetPopup, RatePopup, RateThanksPopup,
            StoryPopup, RequestNotificationPopup, RemoveAdsPopup, StoryLitePopup, SkillPopup,
            SetNamePopup, TicketShopPopup, TaskPopup, FreeGiftPopup, PrivateChatPopup,
            DailyRewardPopup);

} // namespace ZORTool::UI

using ZORTool::UI::PopupId;
