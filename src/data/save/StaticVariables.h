#pragma once

#include "data/save/UserData.h"
#include "engine/values/BigInteger.h"
#include "engine/values/DateTime.h"
#include "engine/values/Decimal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ZORTool {

// The player's progress, by typed properties over the one save document, which is loaded and
// repaired at first use. Unless its comment says otherwise, a setter does nothing for an unchanged
// value, and otherwise stores it, saves without waiting for the disk and then raises its event.
// "Flushes" means that the save is on the disk when the call returns.
class StaticVariables final {
public:
    static constexpr int CurrentEconomyFormulaVersion = 2;
    static constexpr int CurrentClosetDataVersion = 1;
    static constexpr int LegacyClosetLevelsPerOutfit = 3;
    static constexpr std::string_view DefaultIdolName = "player123";
    // Mirrors the purchase, so that a lost document cannot take it along.
    static constexpr std::string_view PrefRemoveAdsOwned = "ko19_remove_ads_owned";
    // A stored text that could not be read is kept here; later ones get "_2", "_3" and so on.
    static constexpr std::string_view PrefUnreadableUserData = "PREF_USER_DATA_UNREADABLE";
    static constexpr TypeItemRoom DefaultRoomItemType = TypeItemRoom::Item11;
    static constexpr HouseType LastHouseType = HouseType::House6;
    static constexpr TypeCloset LastClosetType = TypeCloset::Closet_26;

    StaticVariables() = delete;

    // The document. Whoever changes it, or one of its records, directly calls SaveData afterwards.
    static ZORTool::UserData& UserData();
    // Marks the document changed: it is written whole into the preferences when the frame hands
    // its changes to their writer, or when anything flushes them. With saveImmediately it is
    // written at once, and committed before the call returns.
    static void SaveData(bool saveImmediately = false);
    // Reads the document from the preferences, as first use does.
    static void Load();
    // Start-up hook: the next use reads the document of this run's preferences.
    static void ResetStatics() {
        _document.reset();
        _appLaunchRegisteredThisSession = false;
    }
    // These replace the document, and flush. None stands for a new one.
    static void ResetData();
    static void SetUserData(std::optional<ZORTool::UserData> data);

    // The stored form of amounts with a fraction. A lone comma reads as the point.
    static std::optional<engine::Decimal> TryParseStoredDecimal(std::string_view value);
    static std::string SerializeDecimal(engine::Decimal value);

    // Settings. These save even when nothing changed.
    static bool IsSoundOn() { return UserData().isSoundOn; }
    static void SetIsSoundOn(bool value) { Store(UserData().isSoundOn, value); }
    static bool IsMusicOn() { return UserData().isMusicOn; }
    static void SetIsMusicOn(bool value) { Store(UserData().isMusicOn, value); }
    static bool IsVibrateOn() { return UserData().isVibrationOn; }
    static void SetIsVibrateOn(bool value) { Store(UserData().isVibrationOn, value); }

    // Coins and followers. Their events carry the value from before the change.
    static engine::BigInteger Coin();
    static void SetCoin(const engine::BigInteger& value);
    static void AddCoin(const engine::BigInteger& amount) { SetCoin(Coin() + amount); }
    static engine::BigInteger Follower();
    static void SetFollower(const engine::BigInteger& value);
    static void AddFollower(const engine::BigInteger& amount) { SetFollower(Follower() + amount); }

    // Donations and tickets, never below 0. The donation event comes before the save.
    static engine::Decimal CoinDonate();
    static void SetCoinDonate(engine::Decimal value);
    static int Ticket() { return UserData().ticket; }
    static void SetTicket(int value);
    static int PkTicket() { return std::max(UserData().pkTicket, 0); }
    static void SetPkTicket(int value);

    // The start of the player's absence, or the maximum date for none. Always saves.
    static engine::DateTime TimeAfk();
    static void SetTimeAfk(engine::DateTime value);
    // The time away of a reward that was worked out and not yet claimed, so that leaving the game
    // before the claim does not lose it; 0 for none.
    static double AfkRewardSeconds() { return std::max(UserData().afkRewardSeconds, 0.0); }
    static void SetAfkRewardSeconds(double value) {
        Change(UserData().afkRewardSeconds, std::max(value, 0.0));
    }
    // When the document was last written; the minimum date before the first time.
    static engine::DateTime TimeLastSaved() { return ReadInstant(UserData().timeLastSaved); }

    // The idol. A blank name stands for the default.
    static std::string IdolName();
    static void SetIdolName(std::string_view value);
    static bool HasChosenIdolName() { return UserData().hasChosenIdolName; }
    static void SetHasChosenIdolName(bool value) { Change(UserData().hasChosenIdolName, value); }
    static int IndexCurrentRankFollower() { return UserData().indexCurrentRankFollower; }
    static void SetIndexCurrentRankFollower(int value);

    // Counts this process once, and flushes. True from the second launch on.
    static bool RegisterAppLaunch();
    static int AppLaunchCount() { return std::max(UserData().appLaunchCount, 0); }

    // Ads. Setting ad removal flushes, and writes its mirror.
    static bool IsRemoveAds() { return UserData().isRemoveAds; }
    static void SetIsRemoveAds(bool value);
    static bool HasShownRemoveAdsPopup() { return UserData().hasShownRemoveAdsPopup; }
    static void SetHasShownRemoveAdsPopup(bool value) {
        Change(UserData().hasShownRemoveAdsPopup, value);
    }
    static bool IsCheatSkipRewardedAds() { return UserData().isCheatSkipRewardedAds; }
    static void SetIsCheatSkipRewardedAds(bool value) {
        Change(UserData().isCheatSkipRewardedAds, value);
    }
    static bool HasConsumedFirstInterAdDelay() { return UserData().hasConsumedFirstInterAdDelay; }
    static void SetHasConsumedFirstInterAdDelay(bool value) {
        Change(UserData().hasConsumedFirstInterAdDelay, value);
    }
    static bool IsBannerUnlockedLifetime() { return UserData().isBannerUnlockedLifetime; }
    static void SetIsBannerUnlockedLifetime(bool value) {
        Change(UserData().isBannerUnlockedLifetime, value);
    }

    // The two upgrade tutorials raise their events when they become done.
    static bool IsUpgradeTutorial1() { return UserData().isUpgradeTutorial1; }
    static void SetIsUpgradeTutorial1(bool value);
    static bool IsUpgradeTutorial2() { return UserData().isUpgradeTutorial2; }
    static void SetIsUpgradeTutorial2(bool value);
    static engine::DateTime GetUpgradeTutorial2CompletedTime();

    // First times and hints.
    static bool FirstX2Heart() { return UserData().firstX2Heart; }
    static void SetFirstX2Heart(bool value) { Change(UserData().firstX2Heart, value); }
    static bool FirstAutoClick() { return UserData().firstAutoClick; }
    static void SetFirstAutoClick(bool value) { Change(UserData().firstAutoClick, value); }
    static bool FirstNewHouse() { return UserData().firstNewHouse; }
    static void SetFirstNewHouse(bool value) { Change(UserData().firstNewHouse, value); }
    static bool FirstClaimDonate() { return UserData().firstClaimDonate; }
    static void SetFirstClaimDonate(bool value) { Change(UserData().firstClaimDonate, value); }
    static bool HasUpgradedRoomItem() { return UserData().hasUpgradedRoomItem; }
    static void SetHasUpgradedRoomItem(bool value) {
        Change(UserData().hasUpgradedRoomItem, value);
    }
    static bool IsBuySkill() { return UserData().isBuySkill; }
    static void SetIsBuySkill(bool value) { Change(UserData().isBuySkill, value); }
    static bool IsBuyCloset() { return UserData().isBuyCloset; }
    static void SetIsBuyCloset(bool value) { Change(UserData().isBuyCloset, value); }
    static bool ClosetFirstEquipTutorialPending() {
        return UserData().closetFirstEquipTutorialPending;
    }
    static void SetClosetFirstEquipTutorialPending(bool value) {
        Change(UserData().closetFirstEquipTutorialPending, value);
    }
    static bool IsQuestIntroTut() { return UserData().isQuestIntroTut; }
    static void SetIsQuestIntroTut(bool value) { Change(UserData().isQuestIntroTut, value); }
    static bool IsQuestClaimTut() { return UserData().isQuestClaimTut; }
    static void SetIsQuestClaimTut(bool value) { Change(UserData().isQuestClaimTut, value); }
    static bool IsQuestClaimTutPending() { return UserData().isQuestClaimTutPending; }
    // Flushes.
    static void SetIsQuestClaimTutPending(bool value);

    // Onboarding. These do not save: the gate does, once it has set them all.
    static bool OnboardingGateResolved() { return UserData().onboardingGateResolved; }
    static void SetOnboardingGateResolved(bool value) { UserData().onboardingGateResolved = value; }
    static bool AllowOnboardingChain() { return UserData().allowOnboardingChain; }
    static void SetAllowOnboardingChain(bool value) { UserData().allowOnboardingChain = value; }
    static bool FirstOnboardingTutShown() { return UserData().firstOnboardingTutShown; }
    static void SetFirstOnboardingTutShown(bool value);

    // Boosters. Times and counts are never below 0.
    static int CountRewardBooster() { return UserData().countRewardBooster; }
    static void SetCountRewardBooster(int value) { Change(UserData().countRewardBooster, value); }
    static float AdsBoostRemainingSeconds() { return UserData().adsBoostRemainingSeconds; }
    static void SetAdsBoostRemainingSeconds(float value);
    static float AutoClickRemainingSeconds() { return UserData().autoClickRemainingSeconds; }
    static void SetAutoClickRemainingSeconds(float value);
    // Always saves.
    static void SetBoosterRemainingSeconds(float adsBoostRemaining, float autoClickRemaining,
                                           bool saveImmediately);

    // The boosters' introductions, each offered as often as the remote tuning says.
    static int AutoClickIntroActivateCount() { return UserData().autoClickIntroActivateCount; }
    static void SetAutoClickIntroActivateCount(int value);
    static int X2CoinIntroActivateCount() { return UserData().x2CoinIntroActivateCount; }
    static void SetX2CoinIntroActivateCount(int value);
    static bool ShouldShowAutoClickIntroPopup();
    static bool ShouldShowX2CoinIntroPopup();
    static void RecordAutoClickIntroActivate();
    static void RecordX2CoinIntroActivate();
    static void ExhaustBoosterIntroPopups();

    // The rating prompt. Setting its play time does not save.
    static float RatePlaySecondsTowardShow() { return UserData().ratePlaySecondsTowardShow; }
    static void SetRatePlaySecondsTowardShow(float value);
    static int RateShowCountOnTutDay() { return UserData().rateShowCountOnTutDay; }
    static void SetRateShowCountOnTutDay(int value);
    static bool RateShownLastSession() { return UserData().rateShownLastSession; }
    static void SetRateShownLastSession(bool value) {
        Change(UserData().rateShownLastSession, value);
    }
    static bool RateShownAfterTutSmallGiftFree() {
        return UserData().rateShownAfterTutSmallGiftFree;
    }
    static void SetRateShownAfterTutSmallGiftFree(bool value) {
        Change(UserData().rateShownAfterTutSmallGiftFree, value);
    }

    // The shops' "buy as many as I can" switches.
    static bool IsHouseMaxUpgrade() { return UserData().houseMaxUpgrade; }
    static void SetIsHouseMaxUpgrade(bool value) { Change(UserData().houseMaxUpgrade, value); }
    static bool IsSkillMaxUpgrade() { return UserData().skillMaxUpgrade; }
    static void SetIsSkillMaxUpgrade(bool value) { Change(UserData().skillMaxUpgrade, value); }
    static bool IsClosetMaxUpgrade() { return UserData().closetMaxUpgrade; }
    static void SetIsClosetMaxUpgrade(bool value) { Change(UserData().closetMaxUpgrade, value); }

    // Houses.
    static HouseType HouseTypeCurrent();
    static void SetHouseTypeCurrent(HouseType value) { Change(UserData().currentHouse, value); }
    // Seeds an empty house with its gate item, and grants that item's followers.
    static void NewRoom();
    // Adds the completed house to the totals and empties the room; the caller seeds the new one.
    // False, with nothing changed, unless that house is the current one and the figures are sound.
    static bool CompleteRoomTransition(HouseType completedHouseType, HouseType nextHouseType,
                                       engine::Decimal completedProductIncome,
                                       float completedPassRate, float completedTapRate);
    static bool CanCompleteRoomTransition(HouseType completedHouseType, HouseType nextHouseType,
                                          engine::Decimal completedProductIncome,
                                          float completedPassRate, float completedTapRate);

    // What the completed houses go on earning.
    static float SumPassRoom() { return UserData().sumPassRoom; }
    static void SetSumPassRoom(float value) { ChangeApprox(UserData().sumPassRoom, value); }
    static float SumTapRoom() { return UserData().sumTapRoom; }
    static void SetSumTapRoom(float value) { ChangeApprox(UserData().sumTapRoom, value); }
    static engine::Decimal TotalCompletedRoomProductIncome();
    static void SetTotalCompletedRoomProductIncome(engine::Decimal value);
    static int EconomyFormulaVersion() { return UserData().economyFormulaVersion; }
    static void CompleteEconomyFormulaMigration(engine::Decimal totalCompletedProductIncome,
                                                float totalCompletedPassRate,
                                                float totalCompletedTapRate);

    // Items of the current house. Level -1 is not bought; the minimum date is no deadline.
    static std::deque<UserDataRoom>& GetAllItemRoomLevel() { return UserData().roomData; }
    static int GetItemRoomLevel(TypeItemRoom type);
    static void SetItemRoomLevel(TypeItemRoom type, int level);
    static void UpgradeRoom(TypeItemRoom type, int levelUpgrade);
    static engine::DateTime GetTimeItemRoomUpgrade(TypeItemRoom type);
    static void SetTimeItemRoomUpgrade(TypeItemRoom type, engine::DateTime time);

    // Skills. The first gives every skill its record, without saving; true when it had work to do.
    static bool EnsureSkillDataInitialized();
    static UserDataSkill CreateDefaultSkillData(TypeSkill type);
    static std::deque<UserDataSkill>& GetAllSkillLevel();
    static int GetSkillLevel(TypeSkill type);
    static void SetSkillLevel(TypeSkill type, int level);
    static void UpgradeSkill(TypeSkill type, int levelUpgrade);
    static int GetSkillIconBaselineLevel(TypeSkill type);
    static void ResetAllSkillIconBaselines(bool save);

    // A skill's running upgrade. Setting the deadline grants the pending followers unless both the
    // old and the new one lie ahead, so set it before adding those of a new upgrade.
    static engine::DateTime GetTimeSkillUpgrade(TypeSkill type);
    static void SetTimeSkillUpgrade(TypeSkill type, engine::DateTime time);
    static void AddSkillPendingFollower(TypeSkill type, const engine::BigInteger& amount);
    static engine::BigInteger GetSkillPendingFollower(const UserDataSkill& item);
    static void GrantSkillPendingFollower(UserDataSkill& item);

    // The closet. The minimum date is no running upgrade; setting the deadline always saves.
    static TypeCloset TypeClosetCurrent() { return UserData().closetCurrent; }
    static void SetTypeClosetCurrent(TypeCloset value);
    static bool FullCloset() { return UserData().fullCloset; }
    static void SetFullCloset(bool value) { Change(UserData().fullCloset, value); }
    static int ClosetLevel() { return std::max(UserData().closetLevel, 0); }
    static void SetClosetLevel(int value);
    static void ClampClosetLevel(int maxLevel);
    static engine::DateTime ClosetUpgradeTime();
    static void SetClosetUpgradeTime(engine::DateTime value);

    // Outfits. Unlocks and marks flush. AddClosetUnlock is false when it was unlocked already.
    static bool IsClosetIdUnlocked(TypeCloset type);
    static bool AddClosetUnlock(TypeCloset type);
    static bool IsClosetOutfitNew(TypeCloset type);
    static void MarkClosetOutfitNew(TypeCloset type);
    static void MarkClosetOutfitPreviewed(TypeCloset type);
    static int GetClosetAdsCount(TypeCloset type);
    // Gives the new count.
    static int AddClosetAdsCount(TypeCloset type);

    // Gifts. A kind's record is made when it is first asked for. These setters always save.
    static UserDataGift& GetGiftData(GiftType type);
    static engine::DateTime GetGiftEffectEnd(GiftType type);
    static void SetGiftEffectEnd(GiftType type, engine::DateTime time);
    static engine::DateTime GetGiftCooldownEnd(GiftType type);
    static void SetGiftCooldownEnd(GiftType type, engine::DateTime time);
    static engine::DateTime ParseGiftTime(std::string_view rawTime);
    static int GetGiftRvProgress(GiftType type) { return GetGiftData(type).rewardedVideoProgress; }
    static void SetGiftRvProgress(GiftType type, int progress);
    static std::optional<float> TryGetGiftConsumableRemainingSeconds(GiftType type);
    static void SetGiftConsumableRemainingSeconds(GiftType type, float remainingSeconds,
                                                  bool saveImmediately);
    static bool IsNoAdsGiftActive();
    static bool IsGiftUnlockedLifetime() { return UserData().isGiftUnlockedLifetime; }
    static void SetIsGiftUnlockedLifetime(bool value) {
        Change(UserData().isGiftUnlockedLifetime, value);
    }
    static bool FreeGiftPopupClaimed() { return UserData().freeGiftPopupClaimed; }
    static void SetFreeGiftPopupClaimed(bool value) {
        Change(UserData().freeGiftPopupClaimed, value);
    }
    static bool FreeGiftHandDismissed() { return UserData().freeGiftHandDismissed; }
    static void SetFreeGiftHandDismissed(bool value) {
        Change(UserData().freeGiftHandDismissed, value);
    }

    // The dates on which gifts were played. RefreshGiftPlayDay counts today and gives its number.
    static int GetGiftPlayDayCount() { return std::max(UserData().giftPlayDayCount, 0); }
    static int RefreshGiftPlayDay();
    static float GetGiftDay1PlaySeconds() { return std::max(0.0f, UserData().giftDay1PlaySeconds); }
    // Does not save.
    static void AddGiftDay1PlaySeconds(float deltaSeconds);
    static void SaveGiftDay1PlaySeconds(bool saveImmediately) { SaveData(saveImmediately); }

    // The gifts' introductions, each offered as often as the remote tuning says.
    static bool IsGiftIntroPopupType(GiftType type);
    static int GetGiftIntroActivateCount(GiftType type);
    static int GetGiftIntroPopupLimit(GiftType type);
    static bool ShouldShowGiftIntroPopup(GiftType type);
    static void RecordGiftIntroActivate(GiftType type);

    // The offer of a first gift for free is switched off.
    static bool IsFirstFreeGiftType(GiftType /*type*/) { return false; }
    static bool ShouldOfferFirstFreeGift(GiftType /*type*/) { return false; }
    static void RecordFirstFreeGiftClaimed(GiftType /*type*/) {}

    // Stories.
    static bool HasSeenStory(std::string_view storyId);
    static void MarkStorySeen(std::string_view storyId, bool saveImmediately);

    // Quests. Their records are edited in place, and then saved with SaveQuestStates.
    static std::vector<int> TaskProgress();
    // Always saves.
    static void SetTaskProgress(std::vector<int> questIds);
    static std::deque<UserQuestState>& GetQuestStates() { return UserData().normalQuestStates; }
    static UserQuestState* FindQuestState(int questId);
    static UserQuestState& GetOrCreateQuestState(int questId);
    static void SaveQuestStates(bool saveImmediately) { SaveData(saveImmediately); }
    static bool HasClaimedAnyNormalQuest();

private:
    static std::optional<ZORTool::UserData> GetData();
    static ZORTool::UserData CreateNewUserData();
    static void Adopt(ZORTool::UserData document);
    static void WriteIfChanged();
    static void KeepUnreadableText();
    static void RestoreRemoveAdsOwnedFromBackupIfNeeded();
    static void PersistRemoveAdsOwnedBackup(bool owned);

    // The repair. The first two say whether they changed anything.
    static bool NormalizeUserData();
    static bool MigrateLegacyClosetData();
    static void ClearUnreadableValues();
    static void MigrateQuestTutorial();

    // What cannot be read is 0, or the minimum date.
    static engine::BigInteger ReadInteger(std::string_view text);
    static engine::Decimal ReadAmount(std::string_view text);
    static engine::DateTime ReadInstant(std::string_view text);

    template <class T>
    static void Store(T& field, T value) {
        field = std::move(value);
        SaveData();
    }
    // Stores a value that differs, and says whether it did.
    template <class T>
    static bool Change(T& field, T value) {
        if (field == value) {
            return false;
        }
        Store(field, std::move(value));
        return true;
    }
    static void ChangeApprox(float& field, float value);

    static inline std::unique_ptr<ZORTool::UserData> _document;
    // Changed since it was last written into the preferences.
    static inline bool _isUnwritten = false;
    static inline bool _appLaunchRegisteredThisSession = false;
};

} // namespace ZORTool

using ZORTool::StaticVariables;
