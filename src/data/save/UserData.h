#pragma once

#include "data/save/TypeCloset.h"
#include "data/save/TypeItemRoom.h"
#include "data/save/TypeSkill.h"
#include "data/save/UserQuestState.h"
#include "engine/values/Fields.h"
#include "foundation/content/GiftType.h"
#include "foundation/content/HouseType.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// The save document and its records. Amounts are decimal text, instants are the text of their
// binary form (empty for none), and dates are "yyyy-MM-dd". The field names are the stored keys.
namespace ZORTool {

// One item of the current house. Level -1 is an item that has not been bought.
struct UserDataRoom {
    TypeItemRoom Type = TypeItemRoom::Item1;
    int Level = 0;
    std::string timeUpgrade = {};

    ENGINE_FIELDS(Type, Level, timeUpgrade)
    bool operator==(const UserDataRoom&) const = default;
};

// One skill. Level counts the levels bought.
struct UserDataSkill {
    TypeSkill Type = TypeSkill::Talk;
    int Level = 0;
    std::string timeUpgrade = {};
    // Granted when the running upgrade ends.
    std::string pendingFollower = {};
    // The level at which the skill's icon was last taken as seen.
    int iconBaselineLevel = 0;
    bool iconBaselineInitialized = false;

    ENGINE_FIELDS(Type, Level, timeUpgrade, pendingFollower, iconBaselineLevel,
                  iconBaselineInitialized)
    bool operator==(const UserDataSkill&) const = default;
};

// One kind of gift.
struct UserDataGift {
    GiftType Type = GiftType::NoAds;
    std::string effectEndTime = {};
    std::string cooldownEndTime = {};
    int rewardedVideoProgress = 0;
    // What is left of the effect, counted in play time.
    bool hasConsumableEffectRemaining = false;
    float consumableEffectRemainingSeconds = 0;

    ENGINE_FIELDS(Type, effectEndTime, cooldownEndTime, rewardedVideoProgress,
                  hasConsumableEffectRemaining, consumableEffectRemainingSeconds)
    // The float goes by its bits, as -0.0 and 0.0 are saved as different texts.
    bool operator==(const UserDataGift& other) const {
        return Type == other.Type && effectEndTime == other.effectEndTime &&
               cooldownEndTime == other.cooldownEndTime &&
               rewardedVideoProgress == other.rewardedVideoProgress &&
               hasConsumableEffectRemaining == other.hasConsumableEffectRemaining &&
               std::bit_cast<std::uint32_t>(consumableEffectRemainingSeconds) ==
                   std::bit_cast<std::uint32_t>(other.consumableEffectRemainingSeconds);
    }
};

// The rewarded ads watched towards one outfit, whose TypeCloset number is Id.
struct UserDataClosetAds {
    int Id = 0;
    int Count = 0;

    ENGINE_FIELDS(Id, Count)
    bool operator==(const UserDataClosetAds&) const = default;
};

// From the time when each outfit had levels of its own. Only the closet migration reads it.
struct LegacyUserDataCloset {
    TypeCloset Type = TypeCloset::Closet_1;
    int Level = -1;
    std::string timeUpgrade = {};

    ENGINE_FIELDS(Type, Level, timeUpgrade)
    bool operator==(const LegacyUserDataCloset&) const = default;
};

// All of the player's progress. StaticVariables owns the one instance. Records that callers edit
// in place are kept in deques, where they stay put while the list grows.
struct UserData {
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isVibrationOn = true;

    std::string coin = "0";
    std::string follower = "0";
    // Earned by taps and not yet claimed.
    std::string coinDonate = "0";
    // Away income is counted from here.
    std::string timeAfk;
    // The time away of a reward worked out and not yet claimed; 0 for none.
    double afkRewardSeconds = 0;
    std::string idolName = "player123";
    bool hasChosenIdolName = false;
    int indexCurrentRankFollower = 1;

    bool isRemoveAds = false;
    bool hasShownRemoveAdsPopup = false;
    bool isCheatSkipRewardedAds = false;
    int appLaunchCount = 0;
    int ticket = 0;
    // The ids of the quests in the three slots.
    std::vector<int> TaskProgress = {1, 2, 3};
    std::vector<std::string> grantedTicketPurchaseIds;
    int pkTicket = 0;

    std::deque<UserQuestState> normalQuestStates;
    std::deque<UserQuestState> dailyQuestStates;
    std::string questDailyResetDate;
    int dailyRewardClaimedDays = 0;
    std::string dailyRewardLastClaimDate;

    // This, houseMaxUpgrade and skillMaxUpgrade are the shops' "buy as many as I can" switches.
    bool closetMaxUpgrade = false;
    // A debug switch: every outfit counts as available.
    bool fullCloset = false;
    TypeCloset closetCurrent = TypeCloset::None;
    std::vector<LegacyUserDataCloset> closetData;
    int closetDataVersion = 0;
    int closetLevel = 0;
    std::string closetTimeUpgrade;
    // Outfits by number: those unlocked other than by closet level, and those marked as new.
    std::vector<int> closetUnlockedIds;
    std::vector<int> closetNewIds;
    std::vector<UserDataClosetAds> closetAdsProgress;

    bool houseMaxUpgrade = false;
    // What the completed houses go on earning, and the formulas that it was worked out by.
    float sumPassRoom = 0;
    float sumTapRoom = 0;
    std::string totalCompletedRoomProductIncome = "0";
    int economyFormulaVersion = 0;
    HouseType currentHouse = HouseType::House1;
    std::deque<UserDataRoom> roomData;
    bool skillMaxUpgrade = false;
    std::deque<UserDataSkill> skillData;

    std::deque<UserDataGift> giftData;
    int giftPlayDayCount = 0;
    float giftDay1PlaySeconds = 0;
    std::string giftFirstPlayDate;
    std::string giftLastPlayDate;

    bool isUpgradeTutorial1 = false;
    bool isUpgradeTutorial2 = false;
    std::string upgradeTutorial2CompletedTime;
    bool firstX2Heart = false;
    bool firstAutoClick = false;
    bool firstNewHouse = false;
    bool isBuyCloset = false;
    bool closetFirstEquipTutorialPending = false;
    bool isBuySkill = false;
    bool isQuestIntroTut = false;
    bool isQuestClaimTut = false;
    bool isQuestClaimTutPending = false;
    bool questTutMigrated = false;
    bool hasUpgradedRoomItem = false;

    bool isGiftUnlockedLifetime = false;
    bool hasConsumedFirstInterAdDelay = false;
    bool isBannerUnlockedLifetime = false;
    // From older versions; only the repair reads it.
    int countRewardBooster = 0;
    int autoClickIntroActivateCount = 0;
    int x2CoinIntroActivateCount = 0;
    int x4TapIntroActivateCount = 0;
    int x4PassiveIntroActivateCount = 0;
    int x10IncomeIntroActivateCount = 0;
    int reducePriceIntroActivateCount = 0;
    bool firstFreeGiftFlagsInitialized = false;
    bool firstFreeBigMoneyClaimed = false;
    bool firstFreeSmallMoneyClaimed = false;
    bool firstFreeX10IncomeClaimed = false;
    bool freeGiftPopupClaimed = false;
    bool freeGiftHandDismissed = false;
    float adsBoostRemainingSeconds = 0;
    float autoClickRemainingSeconds = 0;
    bool firstClaimDonate = false;

    float ratePlaySecondsTowardShow = 0;
    bool rateShownLastSession = false;
    int rateShowCountOnTutDay = 0;
    bool rateShownAfterTutSmallGiftFree = false;

    std::vector<std::string> seenStoryIds;
    std::vector<std::string> pendingStoryIds;
    bool branchStoryInitialized = false;
    int branchStoryBaselinePriority = 0;

    bool onboardingGateResolved = false;
    bool allowOnboardingChain = false;
    bool firstOnboardingTutShown = false;

    // When the document was last written, from which the absence after a run that ended without
    // its pause or quit is counted.
    std::string timeLastSaved;

    ENGINE_FIELDS(isSoundOn, isMusicOn, isVibrationOn, coin, follower, coinDonate, timeAfk,
                  afkRewardSeconds, idolName, hasChosenIdolName, indexCurrentRankFollower,
                  isRemoveAds, hasShownRemoveAdsPopup, isCheatSkipRewardedAds, appLaunchCount,
                  ticket, TaskProgress, grantedTicketPurchaseIds, pkTicket, normalQuestStates,
                  dailyQuestStates, questDailyResetDate, dailyRewardClaimedDays,
                  dailyRewardLastClaimDate, closetMaxUpgrade, fullCloset, closetCurrent, closetData,
                  closetDataVersion, closetLevel, closetTimeUpgrade, closetUnlockedIds,
                  closetNewIds, closetAdsProgress, houseMaxUpgrade, sumPassRoom, sumTapRoom,
                  totalCompletedRoomProductIncome, economyFormulaVersion, currentHouse, roomData,
                  skillMaxUpgrade, skillData, giftData, giftPlayDayCount, giftDay1PlaySeconds,
                  giftFirstPlayDate, giftLastPlayDate, isUpgradeTutorial1, isUpgradeTutorial2,
                  upgradeTutorial2CompletedTime, firstX2Heart, firstAutoClick, firstNewHouse,
                  isBuyCloset, closetFirstEquipTutorialPending, isBuySkill, isQuestIntroTut,
                  isQuestClaimTut, isQuestClaimTutPending, questTutMigrated, hasUpgradedRoomItem,
                  isGiftUnlockedLifetime, hasConsumedFirstInterAdDelay, isBannerUnlockedLifetime,
                  countRewardBooster, autoClickIntroActivateCount, x2CoinIntroActivateCount,
                  x4TapIntroActivateCount, x4PassiveIntroActivateCount, x10IncomeIntroActivateCount,
                  reducePriceIntroActivateCount, firstFreeGiftFlagsInitialized,
                  firstFreeBigMoneyClaimed, firstFreeSmallMoneyClaimed, firstFreeX10IncomeClaimed,
                  freeGiftPopupClaimed, freeGiftHandDismissed, adsBoostRemainingSeconds,
                  autoClickRemainingSeconds, firstClaimDonate, ratePlaySecondsTowardShow,
                  rateShownLastSession, rateShowCountOnTutDay, rateShownAfterTutSmallGiftFree,
                  seenStoryIds, pendingStoryIds, branchStoryInitialized,
                  branchStoryBaselinePriority, onboardingGateResolved, allowOnboardingChain,
                  firstOnboardingTutShown, timeLastSaved)
};

} // namespace ZORTool
