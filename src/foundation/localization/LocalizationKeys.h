/*
 * Names the text keys as compile-time constants, one namespace for each key prefix, and declares
 * functions that build the keys of numbered or typed content at run time. A constant holds a key
 * and not a text: LocalizationManager looks it up among the keys from the sheets' first column and
 * returns the cell of the current language. The match is exact, letter case included, so a
 * constant and its sheet row have to change together. The arrays are inline constexpr, so many
 * source files can include them and still share one definition.
 */
#pragma once

#include "foundation/content/GiftType.h"
#include "foundation/content/HouseType.h"

#include <string>

// The keys of the texts in assets/texts/, and the builders of the keys of content items.
namespace LocalizationKeys {

namespace Common {
// A constant's name is its key without the namespace prefix and the dots: ActionAccept in Common
// stands for "Common.Action.Accept". If only the value changes and the sheets keep the old key,
// the code still compiles, but the lookup logs a warning and Localize returns the raw key as the
// text.
inline constexpr char ActionAccept[] = "Common.Action.Accept";
inline constexpr char ActionBuy[] = "Common.Action.Buy";
inline constexpr char ActionCancel[] = "Common.Action.Cancel";
inline constexpr char ActionClaim[] = "Common.Action.Claim";
inline constexpr char ActionClaimMultiplier[] = "Common.Action.ClaimMultiplier";
inline constexpr char ActionClaimX2[] = "Common.Action.ClaimX2";
inline constexpr char ActionContinue[] = "Common.Action.Continue";
inline constexpr char ActionEquip[] = "Common.Action.Equip";
inline constexpr char ActionEquipped[] = "Common.Action.Equipped";
inline constexpr char ActionFree[] = "Common.Action.Free";
// Separate from "UI.Rate.Later" below. Each key has its own sheet row, so changing the wording of
// one leaves the other as it was.
inline constexpr char ActionLater[] = "Common.Action.Later";
inline constexpr char ActionNext[] = "Common.Action.Next";
inline constexpr char ActionOk[] = "Common.Action.Ok";
inline constexpr char ActionPreview[] = "Common.Action.Preview";
inline constexpr char ActionSkip[] = "Common.Action.Skip";
inline constexpr char ActionUpgrade[] = "Common.Action.Upgrade";
// LocalizationManager fills a pattern only when arguments come with it. With none, the pattern is
// returned as it stands, placeholders included. Arguments that do not fit are logged, and Localize
// then returns the unfilled pattern, so the placeholders in the sheet and the arguments at the
// call have to agree in every language.
inline constexpr char FormatClickIncome[] = "Common.Format.ClickIncome";
inline constexpr char FormatDonate[] = "Common.Format.Donate";
inline constexpr char FormatIncomeMultiplier[] = "Common.Format.IncomeMultiplier";
inline constexpr char FormatLevel[] = "Common.Format.Level";
inline constexpr char FormatLevelIncrease[] = "Common.Format.LevelIncrease";
inline constexpr char FormatLevelIncreaseShort[] = "Common.Format.LevelIncreaseShort";
inline constexpr char FormatMultiplier[] = "Common.Format.Multiplier";
inline constexpr char FormatPassiveIncome[] = "Common.Format.PassiveIncome";
inline constexpr char FormatPerSecond[] = "Common.Format.PerSecond";
inline constexpr char FormatTotalIncome[] = "Common.Format.TotalIncome";
inline constexpr char LabelBonus[] = "Common.Label.Bonus";
inline constexpr char LabelReward[] = "Common.Label.Reward";
inline constexpr char StateLevelMaxed[] = "Common.State.LevelMaxed";
inline constexpr char StateLocked[] = "Common.State.Locked";
inline constexpr char StateMax[] = "Common.State.Max";
inline constexpr char StateNotOwned[] = "Common.State.NotOwned";
inline constexpr char StateUpgrading[] = "Common.State.Upgrading";
// Keys are compared whole. "Common.Time.Minutes" is also the beginning of
// "Common.Time.MinutesSeconds", yet a lookup of one never finds the other.
inline constexpr char TimeMinutes[] = "Common.Time.Minutes";
inline constexpr char TimeMinutesSeconds[] = "Common.Time.MinutesSeconds";
} // namespace Common

namespace Gameplay {
// The prefix is repeated in each value because the C++ namespace plays no part in the lookup. The
// keys of all sheets share one store, and a row whose key has been read before, from the same
// sheet or another, is refused with an error. The prefix keeps equal endings apart.
inline constexpr char BoosterAutoClickDescription[] = "Gameplay.Booster.AutoClick.Description";
inline constexpr char BoosterAutoClickTitle[] = "Gameplay.Booster.AutoClick.Title";
inline constexpr char BoosterDoubleCoinDescription[] = "Gameplay.Booster.DoubleCoin.Description";
inline constexpr char BoosterDoubleCoinTitle[] = "Gameplay.Booster.DoubleCoin.Title";
// The dots cannot be worked out from a constant's name. This key has four parts, while
// ClosetUnlockAtLevel is "Gameplay.Closet.UnlockAtLevel" with three. Copy the key from the value
// when adding a sheet row, and do not split the name at its capitals.
inline constexpr char ClosetDependencyUnlockRank[] = "Gameplay.Closet.Dependency.UnlockRank";
inline constexpr char ClosetTabAll[] = "Gameplay.Closet.Tab.All";
inline constexpr char ClosetTabFree[] = "Gameplay.Closet.Tab.Free";
inline constexpr char ClosetTabAds[] = "Gameplay.Closet.Tab.Ads";
inline constexpr char ClosetTabIap[] = "Gameplay.Closet.Tab.Iap";
inline constexpr char ClosetUnlockAtLevel[] = "Gameplay.Closet.UnlockAtLevel";
inline constexpr char ClosetUnlockInEvent[] = "Gameplay.Closet.UnlockInEvent";
inline constexpr char ClosetUseTicket[] = "Gameplay.Closet.UseTicket";
inline constexpr char ClosetWatchAds[] = "Gameplay.Closet.WatchAds";
inline constexpr char HouseDependencyBuyItem[] = "Gameplay.House.Dependency.BuyItem";
inline constexpr char HouseDependencyNewHouse[] = "Gameplay.House.Dependency.NewHouse";
inline constexpr char HouseDependencyUnlockAt[] = "Gameplay.House.Dependency.UnlockAt";
inline constexpr char HudClaimDonation[] = "Gameplay.Hud.ClaimDonation";
inline constexpr char LoadingStatus[] = "Gameplay.Loading.Status";
inline constexpr char ProfileRank[] = "Gameplay.Profile.Rank";
inline constexpr char ProfileRankUp[] = "Gameplay.Profile.RankUp";
inline constexpr char SkillDependencyNeedHouse[] = "Gameplay.Skill.Dependency.NeedHouse";
// These arrays live as long as the program, so a string_view made from one stays valid wherever it
// is kept, and making it allocates nothing.
inline constexpr char TutorialBuyFirstSofa[] = "Gameplay.Tutorial.BuyFirstSofa";
inline constexpr char TutorialCollectDonation[] = "Gameplay.Tutorial.CollectDonation";
inline constexpr char TutorialCompleteQuests[] = "Gameplay.Tutorial.CompleteQuests";
inline constexpr char TutorialFillHypeMeter[] = "Gameplay.Tutorial.FillHypeMeter";
inline constexpr char TutorialTapToCollectCoins[] = "Gameplay.Tutorial.TapToCollectCoins";
inline constexpr char TutorialTapToContinue[] = "Gameplay.Tutorial.TapToContinue";
inline constexpr char TutorialUpgradeFirstSofa[] = "Gameplay.Tutorial.UpgradeFirstSofa";
} // namespace Gameplay

namespace UI {
// The order of the constants has no effect, since a key is found by its value. A new one can go
// beside its group.
inline constexpr char AdBreakTitle[] = "UI.AdBreak.Title";
inline constexpr char AfkGiftAwayMessage[] = "UI.AfkGift.AwayMessage";
inline constexpr char AfkGiftTitle[] = "UI.AfkGift.Title";
inline constexpr char BuyNewHousePrompt[] = "UI.BuyNewHouse.Prompt";
inline constexpr char BuyNewHouseRoomFormat[] = "UI.BuyNewHouse.RoomFormat";
inline constexpr char BuyNewHouseTitle[] = "UI.BuyNewHouse.Title";
inline constexpr char BuyNewHouseUpgradeHint[] = "UI.BuyNewHouse.UpgradeHint";
inline constexpr char ClaimDonationTitle[] = "UI.ClaimDonation.Title";
inline constexpr char ClaimDonationYouGot[] = "UI.ClaimDonation.YouGot";
inline constexpr char ClosetUpgradeTitle[] = "UI.ClosetUpgrade.Title";
inline constexpr char DailyRewardDay[] = "UI.DailyReward.Day";
inline constexpr char FreeGiftTicketHint[] = "UI.FreeGift.TicketHint";
inline constexpr char FreeGiftTitle[] = "UI.FreeGift.Title";
inline constexpr char HouseUpgradeTitle[] = "UI.HouseUpgrade.Title";
// NoConnection is a part of its own here, between two dots, whereas VideoUnavailableMessage below
// has its whole group in one part: "UI.VideoUnavailable.Message".
inline constexpr char NetworkNoConnectionMessage[] = "UI.Network.NoConnection.Message";
inline constexpr char NetworkNoConnectionTitle[] = "UI.Network.NoConnection.Title";
inline constexpr char RankUpTitle[] = "UI.RankUp.Title";
inline constexpr char RateLater[] = "UI.Rate.Later";
inline constexpr char RatePrompt[] = "UI.Rate.Prompt";
inline constexpr char RateRateButton[] = "UI.Rate.RateButton";
inline constexpr char RateTitle[] = "UI.Rate.Title";
// RateThanks is a group of its own and not a part of Rate: RateTitle is "UI.Rate.Title", and
// RateThanksTitle is "UI.RateThanks.Title".
inline constexpr char RateThanksMessage[] = "UI.RateThanks.Message";
inline constexpr char RateThanksTitle[] = "UI.RateThanks.Title";
inline constexpr char RemoveAdsDescription[] = "UI.RemoveAds.Description";
inline constexpr char RemoveAdsBadgeMost[] = "UI.RemoveAds.BadgeMost";
inline constexpr char RemoveAdsBadgePopular[] = "UI.RemoveAds.BadgePopular";
inline constexpr char RemoveAdsBadgeSave[] = "UI.RemoveAds.BadgeSave";
inline constexpr char RemoveAdsBundleRemoveAds[] = "UI.RemoveAds.BundleRemoveAds";
inline constexpr char RemoveAdsBundleTickets[] = "UI.RemoveAds.BundleTickets";
inline constexpr char RemoveAdsFeatureAllAbove[] = "UI.RemoveAds.FeatureAllAbove";
inline constexpr char RemoveAdsFeatureBanner[] = "UI.RemoveAds.FeatureBanner";
inline constexpr char RemoveAdsFeatureFullscreen[] = "UI.RemoveAds.FeatureFullscreen";
inline constexpr char RemoveAdsFeatureFullscreenNote[] = "UI.RemoveAds.FeatureFullscreenNote";
inline constexpr char RemoveAdsFeatureKeepReward[] = "UI.RemoveAds.FeatureKeepReward";
inline constexpr char RemoveAdsFeatureSkipTickets[] = "UI.RemoveAds.FeatureSkipTickets";
inline constexpr char RemoveAdsFeatureSkipTicketsNote[] = "UI.RemoveAds.FeatureSkipTicketsNote";
inline constexpr char RemoveAdsFooter[] = "UI.RemoveAds.Footer";
inline constexpr char RemoveAdsOnlyTitle[] = "UI.RemoveAds.OnlyTitle";
inline constexpr char RemoveAdsSubtitle[] = "UI.RemoveAds.Subtitle";
inline constexpr char RemoveAdsTicketTitle[] = "UI.RemoveAds.TicketTitle";
inline constexpr char RemoveAdsTitle[] = "UI.RemoveAds.Title";
inline constexpr char SetNameChoose[] = "UI.SetName.Choose";
inline constexpr char SetNameConfirm[] = "UI.SetName.Confirm";
inline constexpr char SetNameHint[] = "UI.SetName.Hint";
inline constexpr char SetNameTitle[] = "UI.SetName.Title";
inline constexpr char SettingsLanguage[] = "UI.Settings.Language";
inline constexpr char SettingsMusic[] = "UI.Settings.Music";
inline constexpr char SettingsOff[] = "UI.Settings.Off";
inline constexpr char SettingsOn[] = "UI.Settings.On";
inline constexpr char SettingsSound[] = "UI.Settings.Sound";
inline constexpr char SettingsTitle[] = "UI.Settings.Title";
inline constexpr char SettingsVersion[] = "UI.Settings.Version";
inline constexpr char SettingsVibration[] = "UI.Settings.Vibration";
inline constexpr char ShopGoldenPack[] = "UI.Shop.GoldenPack";
inline constexpr char ShopNoAds[] = "UI.Shop.NoAds";
inline constexpr char ShopPurchased[] = "UI.Shop.Purchased";
// A single text in the Shop group, "UI.Shop.RemoveAds". The constants that begin with RemoveAds
// belong to the group "UI.RemoveAds", so the two names are not interchangeable.
inline constexpr char ShopRemoveAds[] = "UI.Shop.RemoveAds";
inline constexpr char ShopRemoveAdsPermanently[] = "UI.Shop.RemoveAdsPermanently";
inline constexpr char ShopTicketTitle[] = "UI.Shop.TicketTitle";
inline constexpr char ShopTicketFeatureKeepReward[] = "UI.Shop.TicketFeatureKeepReward";
inline constexpr char ShopTitle[] = "UI.Shop.Title";
inline constexpr char SkillUpgradeTitle[] = "UI.SkillUpgrade.Title";
inline constexpr char VideoUnavailableMessage[] = "UI.VideoUnavailable.Message";
inline constexpr char VideoUnavailableTitle[] = "UI.VideoUnavailable.Title";
} // namespace UI

namespace Task {
// Fixed, so it is a constant, while the keys that depend on a number come from Index. Callers have
// to write Task::Closet, as the bare name says nothing of its prefix.
inline constexpr char Closet[] = "Task.Closet";
// Returns a string that the caller owns. Passing the result straight to a lookup is fine, because
// the temporary lives until the end of that full expression. A string_view kept for longer would
// dangle, so store the string itself.
std::string Index(int number);
} // namespace Task

namespace Content {
// A returned key is no proof that the sheets have a row for it. As with the constants, a missing
// one shows up only at the lookup, as a logged warning and the fallback text, or the key when
// there is no fallback.
std::string RoomName(HouseType house, int itemIndex);
std::string RankName(int rankIndex);
// The number is the outfit's TypeCloset value.
std::string ClothesName(int outfitNumber);
std::string SkillName(int skillIndex);
// Title and description are looked up separately, so one may be translated while the other falls
// back to English.
std::string GiftTitle(GiftType type);
std::string GiftDescription(GiftType type);
} // namespace Content

} // namespace LocalizationKeys
