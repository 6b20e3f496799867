/*
 * Brings a stored or imported document into a state that the rest of the game can rely on.
 * NormalizeUserData runs the steps in order: unreadable texts are reset, plain numbers are
 * clamped, and then older closet, booster, quest and gift data is converted. Version numbers and
 * flags keep one-time conversions from running twice. The result tells Load whether the repaired
 * document has to be written back.
 */
#include "data/save/StaticVariables.h"

#include "data/DataHooks.h"
#include "engine/log/Log.h"
#include "engine/values/JsonMapping.h"

#include <algorithm>
#include <limits>

using engine::BigInteger;
using engine::DateTime;
using engine::Log;

namespace ZORTool {

namespace {

constexpr int DailyRewardDays = 7;
// The game counts on from these, and asks for the rank beside the current one; a damaged value is
// kept far enough inside the range of int for that.
constexpr int MostCounted = std::numeric_limits<int>::max() / 2;

// The name and the house come from getters that read the current document, so data must be that
// same document. Storing their result makes the fallback permanent: a house of None becomes
// House1.
void ClampPlainValues(UserData& data) {
    data.dailyRewardClaimedDays = std::clamp(data.dailyRewardClaimedDays, 0, DailyRewardDays);
    data.appLaunchCount = std::max(data.appLaunchCount, 0);
    for (int* count : {&data.autoClickIntroActivateCount, &data.x2CoinIntroActivateCount,
                       &data.indexCurrentRankFollower}) {
        *count = std::clamp(*count, 0, MostCounted);
    }
    data.pkTicket = std::max(data.pkTicket, 0);
    data.idolName = StaticVariables::IdolName();
    data.currentHouse = StaticVariables::HouseTypeCurrent();
}

// Older versions only counted boosters; the first was the auto-click, the second the double coin.
void MigrateBoosterHistory(UserData& data) {
    data.firstAutoClick |= data.countRewardBooster > 0;
    data.firstX2Heart |= data.countRewardBooster > 1;
    if (data.firstAutoClick && data.autoClickIntroActivateCount == 0) {
        data.autoClickIntroActivateCount = 1;
    }
    if (data.firstX2Heart && data.x2CoinIntroActivateCount == 0) {
        data.x2CoinIntroActivateCount = 1;
    }
}

// Looks at whether an end time was ever written, not at whether it lies ahead, so a cooldown long
// past still counts as activity.
bool ShowsActivity(const UserDataGift& gift) {
    const auto isSet = [](const std::string& instant) {
        return !instant.empty() && instant != "0";
    };
    return gift.rewardedVideoProgress > 0 ||
           (gift.hasConsumableEffectRemaining && gift.consumableEffectRemainingSeconds > 0) ||
           isSet(gift.cooldownEndTime) || isSet(gift.effectEndTime);
}

void InitializeFirstFreeGiftFlags(UserData& data) {
    // The flag is set in the same step that tests it, so the guess below is made once per saved
    // game. Any sign of earlier gift use then counts as the free gift having been claimed.
    if (std::exchange(data.firstFreeGiftFlagsInitialized, true)) {
        return;
    }
    data.firstFreeX10IncomeClaimed |=
        data.giftPlayDayCount > 1 || data.x10IncomeIntroActivateCount > 0 ||
        data.rateShownAfterTutSmallGiftFree || std::ranges::any_of(data.giftData, ShowsActivity);
}

} // namespace

// Needs the document to be adopted already, since the steps and the hook reach it through
// UserData(). The order matters: clamping turns a negative introduction count into 0, which the
// booster step tests for, and that step sets firstAutoClick, which the quest step reads.
bool StaticVariables::NormalizeUserData() {
    ZORTool::UserData& data = UserData();
    const std::string before = engine::ToJson(data);

    ClearUnreadableValues();
    ClampPlainValues(data);
    MigrateLegacyClosetData();
    EnsureSkillDataInitialized();
    MigrateBoosterHistory(data);
    MigrateQuestTutorial();
    InitializeFirstFreeGiftFlags(data);
    if (!data.onboardingGateResolved) {
        DataHooks::resolveOnboardingGate();
    }
    // Reading and writing back gives the amounts one text form, so a total stored as "1,5" is
    // rewritten with a point and a negative total becomes 0.
    data.coinDonate = SerializeDecimal(CoinDonate());
    data.totalCompletedRoomProductIncome = SerializeDecimal(TotalCompletedRoomProductIncome());

    // Comparing the whole JSON catches a change made by any step or by the hook, so the steps need
    // not report their own.
    return engine::ToJson(data) != before;
}

void StaticVariables::ClearUnreadableValues() {
    bool hasCleared = false;
    const auto clear = [&](std::string_view name, std::string& field, std::string_view neutral) {
        // Logged before the reset, while the field still holds the damaged text.
        Log::Error("[StaticVariables] The saved {} '{}' cannot be read, and is reset.", name,
                   field);
        field = neutral;
        hasCleared = true;
    };
    const auto checkInteger = [&](std::string_view name, std::string& field) {
        if (!BigInteger::TryParse(field)) {
            clear(name, field, "0");
        }
    };
    const auto checkInstant = [&](std::string_view name, std::string& field) {
        // Empty text is a valid way to say that no time is set, so it is not reported as damage.
        if (!field.empty() && !DateTime::TryParseBinaryText(field)) {
            clear(name, field, "");
        }
    };

    ZORTool::UserData& data = UserData();
    checkInteger("coin", data.coin);
    checkInteger("follower", data.follower);
    checkInstant("timeAfk", data.timeAfk);
    for (UserDataRoom& item : data.roomData) {
        checkInstant("timeUpgrade of " + engine::EnumName(item.Type), item.timeUpgrade);
    }
    for (UserDataSkill& skill : data.skillData) {
        checkInstant("timeUpgrade of " + engine::EnumName(skill.Type), skill.timeUpgrade);
    }
    // The stored text is kept once, after all the checks, however many values were reset. It is
    // read from the preferences, so this has to happen before the repaired document is saved over
    // it.
    if (hasCleared) {
        KeepUnreadableText();
    }
}

// Turns a level per outfit into one level across all outfits, and returns false if the document is
// already at the current version.
bool StaticVariables::MigrateLegacyClosetData() {
    ZORTool::UserData& data = UserData();
    if (data.closetDataVersion >= CurrentClosetDataVersion) {
        return false;
    }

    // Starting from the present level means that the conversion cannot lower it. 64 bits hold the
    // product below, which could overflow an int before it is capped.
    std::int64_t level = ClosetLevel();
    for (const LegacyUserDataCloset& outfit : data.closetData) {
        if (outfit.Type != TypeCloset::None && outfit.Level >= 0) {
            const auto earlierOutfits = static_cast<std::int64_t>(outfit.Type);
            // Each earlier outfit counts as a full set of levels, and the 1 turns a level that
            // starts at 0 into a count. An outfit with type value 2 at level 3 gives 2 *
            // LegacyClosetLevelsPerOutfit + 4; the highest result wins.
            level =
                std::max(level, earlierOutfits * LegacyClosetLevelsPerOutfit + outfit.Level + 1);
        }
    }
    data.closetLevel = static_cast<int>(std::min<std::int64_t>(level, INT32_MAX));
    data.isBuyCloset |= data.closetLevel > 0;
    data.closetDataVersion = CurrentClosetDataVersion;

    // A new save comes through here too, at its second launch, and must keep its running upgrade.
    if (!data.closetData.empty()) {
        Log::Info("[Closet] Migrated {} legacy outfit entries → closetLevel {}.",
                  data.closetData.size(), data.closetLevel);
        data.closetTimeUpgrade.clear();
        data.closetData.clear();
    }
    return true;
}

void StaticVariables::MigrateQuestTutorial() {
    ZORTool::UserData& data = UserData();
    // Runs once for an older game: a player who has used the auto-click is taken to have passed
    // both quest hints, and any claimed normal quest settles the claim hint.
    if (!std::exchange(data.questTutMigrated, true)) {
        data.isQuestIntroTut |= data.firstAutoClick;
        data.isQuestClaimTut |= data.firstAutoClick || HasClaimedAnyNormalQuest();
    }

    // A new player who has not claimed a quest yet is still owed that hint.
    if (data.allowOnboardingChain && data.firstOnboardingTutShown && data.isQuestClaimTut &&
        !HasClaimedAnyNormalQuest()) {
        data.isQuestClaimTut = false;
        data.isQuestClaimTutPending = true;
    }
}

} // namespace ZORTool
