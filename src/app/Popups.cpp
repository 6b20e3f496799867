/*
 * Holds the table that links each popup id to the function that builds its layout and to the role
 * it plays while open. RegisterPopups hands the whole table to BasePopupSO in one call, during
 * registration and so before the first scene. The layouts come from many parts of the interface
 * and the story, which is why their headers meet here. Nothing is built at this point: the rows
 * carry the build functions themselves, not their results.
 */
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

// The role of each screen decides what waits while it is open (PopupRole.h). Among the overlays,
// the order decides which one is named as the reason that the rank-up waits: a new screen goes at
// the end.
void RegisterPopups() {
    using enum PopupRole;
    // A row is read by position: id, builder, role. The names of id and builder need not agree, as
    // with Boosterx2HeartPopup and BuildDoubleCoinsPopup, so search for the id when looking for a
    // screen's layout. GamePlayUI is the one MainScreen, and the tutorial and the private chat are
    // Apart. A new screen needs its PopupId, its builder's header above and a row here; moving an
    // existing overlay changes which reason is reported when several are open.
    ZORTool::UI::BasePopupSO::SetResourceDataList({
        {PopupId::GamePlayUI, BuildGamePlayUI, MainScreen},
        {PopupId::SettingPopup, BuildSettingPopup, Overlay},
        {PopupId::ClosetPopup, BuildClosetPopup, OverlayKeepingHints},
        {PopupId::HousePopup, BuildHousePopup, Overlay},
        {PopupId::ClaimAfkPopup, BuildClaimAfkPopup, Overlay},
        {PopupId::ClaimDonatePopup, BuildClaimDonatePopup, Overlay},
        {PopupId::BuyNewHousePopup, BuildBuyNewHousePopup, Overlay},
        {PopupId::PkRequestPopup, BuildPkRequestPopup, Overlay},
        {PopupId::PkPopup, BuildPkPopup, Overlay},
        {PopupId::PkWinLosePopup, BuildPkWinLosePopup, Overlay},
        {PopupId::RankUpPopup, BuildRankUpPopup, Overlay},
        {PopupId::Boosterx2HeartPopup, BuildDoubleCoinsPopup, Overlay},
        {PopupId::BoosterAutoClickPopup, BuildAutoClickPopup, Overlay},
        {PopupId::AdBreakPopup, BuildAdBreakPopup, Overlay},
        {PopupId::GiftPopup, BuildGiftPopup, Overlay},
        {PopupId::FreeGiftPopup, BuildFreeGiftPopup, Overlay},
        {PopupId::NoAdsPopup, BuildNoAdsPopup, Overlay},
        {PopupId::NoInternetPopup, BuildNoInternetPopup, Overlay},
        {PopupId::RatePopup, BuildRatePopup, OverlayKeepingHints},
        {PopupId::RateThanksPopup, BuildRateThanksPopup, OverlayKeepingHints},
        {PopupId::StoryPopup, BuildStoryPopup, Overlay},
        {PopupId::StoryLitePopup, BuildStoryLitePopup, Overlay},
        {PopupId::RequestNotificationPopup, BuildRequestNotificationPopup, OverlayKeepingHints},
        {PopupId::RemoveAdsPopup, BuildRemoveAdsPopup, Overlay},
        {PopupId::SkillPopup, BuildSkillPopup, OverlayKeepingHints},
        {PopupId::SetNamePopup, BuildSetNamePopup, Overlay},
        {PopupId::TicketShopPopup, BuildTicketShopPopup, OverlayKeepingHints},
        {PopupId::TaskPopup, BuildTaskPopup, Overlay},
        {PopupId::DailyRewardPopup, BuildDailyRewardPopup, Overlay},
        {PopupId::TutorialPopup, BuildTutorialPopup, Apart},
        {PopupId::PrivateChatPopup, BuildPrivateChatPopup, Apart},
    });
}
