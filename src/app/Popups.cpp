#include "app/Popups.h"

#include "foundation/ui/BasePopupSO.h"
#include "services/ads/AdBreakPopup.h"
#include "story/quests/QuestLayouts.h"
#include "story/scheduler/StoryLayouts.h"
#include "story/tutorial/TutorialLayouts.h"
#include "ui/main/GamePlayUI.h"
#include "ui/main/RankUpPopup.h"
#include "ui/main/boosters/BoostersLayout.h"
#include "ui/main/gifts/GiftPopup.h"
#include "ui/main/pk/DuelLayouts.h"
#include "ui/screens/claims/ClaimLayouts.h"
#include "ui/screens/closet/ClosetPopup.h"
#include "ui/screens/daily/DailyRewardPopup.h"
#include "ui/screens/network/NoInernetPopup.h"
#include "ui/screens/offers/RemoveAdsPopup.h"
#include "ui/screens/offers/TicketShopPopup.h"
#include "ui/screens/prompts/NoAdsPopup.h"
#include "ui/screens/prompts/PrivateChatPopup.h"
#include "ui/screens/prompts/RatePopup.h"
#include "ui/screens/prompts/RateThanksPopup.h"
#include "ui/screens/prompts/RequestNotificationPopup.h"
#include "ui/screens/settings/SetNamePopup.h"
#include "ui/screens/settings/SettingPopup.h"
#include "ui/screens/shops/ShopLayouts.h"

void RegisterPopups() {
    ZORTool::UI::BasePopupSO::SetResourceDataList({
        // The main screen and its offers.
        {PopupId::GamePlayUI, BuildGamePlayUI},
        {PopupId::GiftPopup, BuildGiftPopup},
        {PopupId::Boosterx2HeartPopup, BuildDoubleCoinsPopup},
        {PopupId::BoosterAutoClickPopup, BuildAutoClickPopup},
        {PopupId::PkRequestPopup, BuildPkRequestPopup},
        {PopupId::PkPopup, BuildPkPopup},
        {PopupId::PkWinLosePopup, BuildPkWinLosePopup},
        {PopupId::RankUpPopup, BuildRankUpPopup},

        // Shops and side screens.
        {PopupId::SettingPopup, BuildSettingPopup},
        {PopupId::SetNamePopup, BuildSetNamePopup},
        {PopupId::RatePopup, BuildRatePopup},
        {PopupId::RateThanksPopup, BuildRateThanksPopup},
        {PopupId::RequestNotificationPopup, BuildRequestNotificationPopup},
        {PopupId::NoAdsPopup, BuildNoAdsPopup},
        {PopupId::PrivateChatPopup, BuildPrivateChatPopup},
        {PopupId::RemoveAdsPopup, BuildRemoveAdsPopup},
        {PopupId::TicketShopPopup, BuildTicketShopPopup},
        {PopupId::DailyRewardPopup, BuildDailyRewardPopup},
        {PopupId::HousePopup, BuildHousePopup},
        {PopupId::SkillPopup, BuildSkillPopup},
        {PopupId::BuyNewHousePopup, BuildBuyNewHousePopup},
        {PopupId::ClaimDonatePopup, BuildClaimDonatePopup},
        {PopupId::ClaimAfkPopup, BuildClaimAfkPopup},
        {PopupId::FreeGiftPopup, BuildFreeGiftPopup},
        {PopupId::ClosetPopup, BuildClosetPopup},
        {PopupId::NoInternetPopup, BuildNoInternetPopup},

        // Stories, quests and the tutorial.
        {PopupId::StoryLitePopup, BuildStoryLitePopup},
        {PopupId::StoryPopup, BuildStoryPopup},
        {PopupId::TaskPopup, BuildTaskPopup},
        {PopupId::TutorialPopup, BuildTutorialPopup},

        // Ads and prompts.
        {PopupId::AdBreakPopup, BuildAdBreakPopup},
    });
}
