/*
 * Holds the names under which analytics events are sent, as inline character arrays, so a source
 * file that includes the header needs no separate definition. A name reaches a logging call of
 * TrackingManager as a string view and goes from there to Firebase, to the backend's counters or
 * to both. The names are only text: which parameters go along, and how often an event may be sent,
 * is decided where it is logged. Some names are chosen at run time, as when an ad placement picks
 * one of the reward names. A misspelt literal still compiles, and would simply be reported as a
 * different event.
 */
#pragma once

// The names of the analytics events. Dashboards are built on them, so their spelling is fixed.
namespace TrackingEvents {

// Outfits, rooms and ranks.
inline constexpr char BuyOutfit[] = "GPL_buy_outfit";
inline constexpr char UpgradeOutfit[] = "GPL_upgrade_outfit";
// Firebase tells event names apart by case, so the mix of styles in these literals, buy_outfit
// beside PreviewOutfit, has to stay as it is.
inline constexpr char PreviewOutfit[] = "GPL_PreviewOutfit";
inline constexpr char UnlockOutfitFree[] = "GPL_UnlockOutfitFree";
inline constexpr char UnlockOutfitAd[] = "GPL_UnlockOutfitAD";
inline constexpr char UnlockOutfitTicket[] = "GPL_UnlockOutfitTicket";
inline constexpr char UnlockOutfitIap[] = "GPL_UnlockOutfitIAP";
inline constexpr char EquipOutfit[] = "GPL_EquipOutfit";
inline constexpr char BuyItem[] = "GPL_buy_item";
inline constexpr char UpgradeItem[] = "GPL_upgrade_item";
inline constexpr char BuyRoom[] = "GPL_buy_room";
inline constexpr char FinishLastRoom[] = "GPL_Finish_LastRoom";
inline constexpr char RankUp[] = "GPL_rank_up";

// Screens and claims.
inline constexpr char ShowPopup[] = "GPL_show_popup";
inline constexpr char ClosePopup[] = "GPL_close_popup";
inline constexpr char ClaimDailyLogin[] = "GPL_ClaimDailyLogin";
inline constexpr char AfkPopupClaim[] = "GPL_AFKPopup_Claim";
inline constexpr char LogInNoti[] = "GPL_LogInNoti";
inline constexpr char RatingShow[] = "GPL_Rating_Show";
inline constexpr char RatingClose[] = "GPL_Rating_Close";
inline constexpr char RatingRate[] = "GPL_Rating_Rate";
inline constexpr char ChangeLanguage[] = "SETTING_ChangeLanguage";
inline constexpr char PackDownload[] = "CONTENT_PackDownload";

// Tutorial, stories and quests. A story's two events end in its id.
inline constexpr char TutFinishTime[] = "GPL_TutFinish_Time";
inline constexpr char StartStory[] = "GPL_StartStory";
// Because a story's id is added at the end, each story reports under event names of its own, and
// the text here is only their common beginning.
inline constexpr char EndStory[] = "GPL_EndStory";
inline constexpr char StoryFinishTime[] = "GPL_StoryFinish_Time";
inline constexpr char QuestReceive[] = "GPL_Quest_Receive";
inline constexpr char QuestSuccess[] = "GPL_Quest_Success";

// The session report.
inline constexpr char EndSessionItemTime[] = "GPL_EndSession_Item_Time";
inline constexpr char EndSesItem[] = "GPL_EndSes_Item";
inline constexpr char OutfitPopupTimes[] = "GPL_show_OutfitPopup_times";
inline constexpr char ItemHousePopupTimes[] = "GPL_show_ItemHousePopup_times";
inline constexpr char DonatePopupTimes[] = "GPL_show_DonatePopup_times";
inline constexpr char DonateClaimedTimes[] = "GPL_show_DonateClaimed_times";
inline constexpr char OutfitInteractTimes[] = "GPL_show_OutfitPopupInteract_times";
// The longest literal in this list, at 37 characters. Firebase accepts at most 40 in an event
// name, which leaves room for three more.
inline constexpr char ItemInteractTimes[] = "GPL_show_ItemHousePopupInteract_times";
inline constexpr char HypeTime[] = "GPL_HypeTime";
inline constexpr char Money[] = "GPL_Money";
inline constexpr char UpgradeItemNoMoney[] = "GPL_UpgradeItemNoMoney_Time";
inline constexpr char UpgradeOutfitNoMoney[] = "GPL_UpgradeOutfitNoMoney_Time";
inline constexpr char NoTapNoAutoClick[] = "GPL_NoTap_NoAutoClick";

// Whether an ad could be shown.
inline constexpr char AoaLoading[] = "ADS_aoa_loading";
// Used for an app-open ad at any placement other than the splash one, which reports AoaLoading.
inline constexpr char AoaForeground[] = "ADS_aoa_foreground";
// Shared by ordinary and splash interstitials, so the name alone does not tell them apart.
inline constexpr char ShowInter[] = "ADS_show_inter";
inline constexpr char ShowBanner[] = "ADS_show_banner";
inline constexpr char NativeLoading[] = "ADS_native_loading";
inline constexpr char NativeForeground[] = "ADS_native_foreground";
// Unlike the two native events above, this one also carries the placement, as ad_where.
inline constexpr char NativeEndcard[] = "ADS_native_endcard";
// Guarded by a mark in the preferences, so it is sent at most once until that mark is deleted. The
// first interstitial success works the same way with a key of its own.
inline constexpr char FirstAdBreak[] = "ADS_show_first_adBreak";
inline constexpr char FirstInterSuccess[] = "ADS_show_first_inter_Success";
// The reward names are paired with ad placements in a table in the ads part of TrackingManager. A
// new name here is not sent for a rewarded ad until a row there refers to it.
inline constexpr char RewardAutoClick[] = "ADS_show_reward_auto_click";
inline constexpr char RewardDoubleCoin[] = "ADS_show_reward_x2_coin_get";
inline constexpr char RewardSkipItem[] = "ADS_show_reward_skip_upgrade_item";
inline constexpr char RewardSkipOutfit[] = "ADS_show_reward_skip_upgrade_outfit";
inline constexpr char RewardRankUp[] = "ADS_show_reward_x2_rank_up";
inline constexpr char RewardDonate[] = "ADS_show_reward_x2_donate";
inline constexpr char RewardAfk[] = "ADS_show_reward_x2_AFK";
inline constexpr char RewardGift1[] = "ADS_show_reward_gift_1";
inline constexpr char RewardGift2[] = "ADS_show_reward_gift_2";
inline constexpr char RewardGift3[] = "ADS_show_reward_gift_3";
inline constexpr char RewardGift4[] = "ADS_show_reward_gift_4";
inline constexpr char RewardGift5[] = "ADS_show_reward_gift_5";
inline constexpr char RewardGift6[] = "ADS_show_reward_gift_6";
inline constexpr char RewardGift7[] = "ADS_show_reward_gift_7";

// Ad impressions.
inline constexpr char AoaImpression[] = "ADS_aoa_impression";
inline constexpr char InterImpression[] = "ADS_inter_impression";
// Sent with the first interstitial impression of a UTC day only, while InterImpression is sent for
// each one. With five impressions in a day, the plain event counts 5 and this one 1. The rewarded
// and banner pairs work alike.
inline constexpr char InterImpressionDay[] = "ADS_inter_impression_day";
inline constexpr char RewardImpression[] = "ADS_reward_impression";
inline constexpr char RewardImpressionDay[] = "ADS_reward_impression_day";
inline constexpr char BannerImpression[] = "ADS_banner_impression";
inline constexpr char BannerImpressionDay[] = "ADS_banner_impression_day";
// Goes to the backend's counter and not to Firebase, and only for the splash and foreground
// placements.
inline constexpr char NativeImpression[] = "ADS_native_impression";

// Purchases. The remove-ads prompt opens from its button or after an interstitial.
inline constexpr char ShowNoAdButton[] = "IAP_ShowPopupNoAD_Button";
inline constexpr char ShowNoAdInter[] = "IAP_ShowPopupNoAD_Inter";
inline constexpr char ExitNoAdButton[] = "IAP_ExitPopupNoAD_Button";
inline constexpr char ExitNoAdInter[] = "IAP_ExitPopupNoAD_Inter";
inline constexpr char BuyNoAdButton[] = "IAP_BuyNoAD_Button";
inline constexpr char BuyNoAdInter[] = "IAP_BuyNoAD_Inter";
inline constexpr char BuyNoAdTicketButton[] = "IAP_BuyNoAD_Ticket_Button";
inline constexpr char BuyNoAdTicketInter[] = "IAP_BuyNoAD_Ticket_Inter";
inline constexpr char BuyNoAdTicketPack[] = "IAP_BuyNoAD_15T_Pack";
inline constexpr char BuyNoAdShop[] = "IAP_BuyNoAD_Shop";
inline constexpr char BuyPack[] = "IAP_Buy_Pack";

} // namespace TrackingEvents
