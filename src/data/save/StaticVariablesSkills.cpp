/*
 * Keeps the skill records of the save document: levels, upgrade end times, followers held back
 * until an upgrade ends, and the levels at which icons were last seen. Lookups go through
 * GetAllSkillLevel, which first adds any missing record, so even a plain getter can change the
 * document. Writers edit the records in place in the deque that UserData holds. Held followers are
 * kept as decimal text and paid out when SetTimeSkillUpgrade finds that the old upgrade is over or
 * the new end has already come.
 */
#include "data/save/StaticVariables.h"

#include "data/save/SavedRecords.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "foundation/events/EventDispatcher.h"

using engine::BigInteger;
using engine::DateTime;

namespace ZORTool {

namespace {

// Null is left for a type outside AllSkills that has no record, such as TypeSkill::None; the
// getters then fall back to 0 or DateTime::Min.
const UserDataSkill* FindSkill(TypeSkill type) {
    return FindRecord(StaticVariables::GetAllSkillLevel(), &UserDataSkill::Type, type);
}

UserDataSkill& FindOrAddSkill(TypeSkill type) {
    return FindOrAddRecord(StaticVariables::GetAllSkillLevel(), &UserDataSkill::Type,
                           StaticVariables::CreateDefaultSkillData(type));
}

void ResetIconBaseline(UserDataSkill& skill) {
    skill.iconBaselineLevel = skill.Level;
    skill.iconBaselineInitialized = true;
}

} // namespace

bool StaticVariables::EnsureSkillDataInitialized() {
    bool hasChanged = false;
    for (const TypeSkill type : AllSkills) {
        UserDataSkill* skill = FindRecord(UserData().skillData, &UserDataSkill::Type, type);
        if (!skill) {
            UserData().skillData.push_back(CreateDefaultSkillData(type));
            hasChanged = true;
        } else if (!skill->iconBaselineInitialized) {
            // A record stored without the flag takes its current level as seen: one saved at Level
            // 7 gets baseline 7, not 0, so levels bought earlier do not count as new.
            ResetIconBaseline(*skill);
            hasChanged = true;
        }
    }
    return hasChanged;
}

UserDataSkill StaticVariables::CreateDefaultSkillData(TypeSkill type) {
    // Level and baseline both start at 0 and so already agree; with the flag set, the next
    // EnsureSkillDataInitialized leaves the record alone.
    return {.Type = type, .iconBaselineInitialized = true};
}

std::deque<UserDataSkill>& StaticVariables::GetAllSkillLevel() {
    EnsureSkillDataInitialized();
    return UserData().skillData;
}

int StaticVariables::GetSkillLevel(TypeSkill type) {
    const UserDataSkill* skill = FindSkill(type);
    return skill ? skill->Level : 0;
}

void StaticVariables::SetSkillLevel(TypeSkill type, int level) {
    Store(FindOrAddSkill(type).Level, level);
}

void StaticVariables::UpgradeSkill(TypeSkill type, int levelUpgrade) {
    // The level is stored before the events go out, so a listener that calls GetSkillLevel gets
    // the new one: 3 raised by 2 reads as 5.
    SetSkillLevel(type, GetSkillLevel(type) + levelUpgrade);
    EventDispatcher::Instance().Dispatch(EventName::OnUpdateItemSkill, type);
    EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
}

int StaticVariables::GetSkillIconBaselineLevel(TypeSkill type) {
    const UserDataSkill* skill = FindSkill(type);
    return skill ? skill->iconBaselineLevel : 0;
}

void StaticVariables::ResetAllSkillIconBaselines(bool save) {
    std::ranges::for_each(GetAllSkillLevel(), ResetIconBaseline);
    if (save) {
        SaveData();
    }
}

DateTime StaticVariables::GetTimeSkillUpgrade(TypeSkill type) {
    const UserDataSkill* skill = FindSkill(type);
    return skill ? ReadInstant(skill->timeUpgrade) : DateTime::Min();
}

void StaticVariables::SetTimeSkillUpgrade(TypeSkill type, DateTime time) {
    UserDataSkill& skill = FindOrAddSkill(type);
    const DateTime now = engine::WallClock::Now();
    // Must be worked out before timeUpgrade is overwritten, as it asks about the previous upgrade.
    const bool hadEnded = ReadInstant(skill.timeUpgrade) <= now;
    skill.timeUpgrade = time.ToBinaryText();
    // With an old end of 10:00, a new end of 11:00 and a clock at 10:05, what the old upgrade held
    // is paid now; with an old end of 10:30 it stays held until later. Set the time before adding
    // the new upgrade's followers, or they would be paid along with the old ones.
    if (hadEnded || time <= now) {
        GrantSkillPendingFollower(skill);
    }
    SaveData();
}

void StaticVariables::AddSkillPendingFollower(TypeSkill type, const BigInteger& amount) {
    if (amount > 0) {
        UserDataSkill& skill = FindOrAddSkill(type);
        // Added as numbers, so "40" and 60 give "100". Held text that cannot be read counts as 0
        // and is replaced by the new amount.
        Store(skill.pendingFollower, (GetSkillPendingFollower(skill) + amount).ToString());
    }
}

BigInteger StaticVariables::GetSkillPendingFollower(const UserDataSkill& item) {
    const std::optional<BigInteger> amount = BigInteger::TryParse(item.pendingFollower);
    // Empty text is the normal state of nothing held, so only other unreadable text is logged.
    if (!amount && !item.pendingFollower.empty()) {
        engine::Log::Warning("[StaticVariables] pendingFollower không hợp lệ cho skill {}: '{}'",
                             engine::EnumName(item.Type), item.pendingFollower);
    }
    return amount.value_or(0);
}

void StaticVariables::GrantSkillPendingFollower(UserDataSkill& item) {
    const BigInteger amount = GetSkillPendingFollower(item);
    // Cleared before AddFollower runs, so that nothing it sets off can find the same amount and
    // pay it twice.
    item.pendingFollower.clear();
    if (amount > 0) {
        AddFollower(amount);
    }
}

} // namespace ZORTool
