/*
 * Decides whether the introduction popups of boosters and gifts are still due, by comparing a
 * count in the saved game with a limit from the remote configuration. The auto-click and
 * double-coin boosters have their own methods, while gifts share one table that links each type to
 * its count and limit. Recording an activation raises the count until it reaches the limit and the
 * popup stops.
 */
#include "data/save/StaticVariables.h"

#include "data/DataHooks.h"
#include "data/remote/RemoteConfig.h"

namespace ZORTool {

namespace {

// Where a gift's introductions are counted, and how many it gets.
struct GiftIntro {
    GiftType type;
    // Pointers to members let one constant row serve whichever document and tuning values are
    // current; they are applied to those objects at each use.
    int UserData::*count;
    int TuningValues::*limit;
};

// A gift gets an introduction by having a row here. A type without one has count 0 and limit 0,
// and since 0 < 0 is false its popup is not shown.
constexpr GiftIntro GiftIntros[] = {
    {GiftType::ReducePrice, &UserData::reducePriceIntroActivateCount,
     &TuningValues::ReducePriceIntroPopupCount},
    {GiftType::X4TapIncome, &UserData::x4TapIntroActivateCount,
     &TuningValues::X4TapIntroPopupCount},
    {GiftType::X4PassiveIncome, &UserData::x4PassiveIntroActivateCount,
     &TuningValues::X4PassiveIntroPopupCount},
    {GiftType::X10Income, &UserData::x10IncomeIntroActivateCount,
     &TuningValues::X10IncomeIntroPopupCount},
};

// The result points into the constant table, so it stays valid for the whole run.
const GiftIntro* FindIntro(GiftType type) {
    const auto found = std::ranges::find(GiftIntros, type, &GiftIntro::type);
    return found != std::end(GiftIntros) ? found : nullptr;
}

// Read again at each call, so a changed configuration counts from the next check.
int AutoClickIntroLimit() {
    return RemoteConfig::Values().AutoClickIntroPopupCount;
}

int X2CoinIntroLimit() {
    return RemoteConfig::Values().X2CoinIntroPopupCount;
}

} // namespace

void StaticVariables::SetAutoClickIntroActivateCount(int value) {
    Change(UserData().autoClickIntroActivateCount, std::max(value, 0));
}

void StaticVariables::SetX2CoinIntroActivateCount(int value) {
    Change(UserData().x2CoinIntroActivateCount, std::max(value, 0));
}

// With a limit of 2 the popup is due at counts 0 and 1 and stops at 2; a limit of 0 turns it off.
bool StaticVariables::ShouldShowAutoClickIntroPopup() {
    return DataHooks::isTutorialEnabled() && AutoClickIntroActivateCount() < AutoClickIntroLimit();
}

bool StaticVariables::ShouldShowX2CoinIntroPopup() {
    return DataHooks::isTutorialEnabled() && X2CoinIntroActivateCount() < X2CoinIntroLimit();
}

void StaticVariables::RecordAutoClickIntroActivate() {
    SetAutoClickIntroActivateCount(AutoClickIntroActivateCount() + 1);
}

void StaticVariables::RecordX2CoinIntroActivate() {
    SetX2CoinIntroActivateCount(X2CoinIntroActivateCount() + 1);
}

// Raises each count to its limit but does not lower it: with a limit of 3, a count of 1 becomes 3
// and a count of 5 stays. If the configured limit later rises above the count, the popup is due
// again.
void StaticVariables::ExhaustBoosterIntroPopups() {
    SetAutoClickIntroActivateCount(std::max(AutoClickIntroActivateCount(), AutoClickIntroLimit()));
    SetX2CoinIntroActivateCount(std::max(X2CoinIntroActivateCount(), X2CoinIntroLimit()));
}

bool StaticVariables::IsGiftIntroPopupType(GiftType type) {
    return FindIntro(type) != nullptr;
}

int StaticVariables::GetGiftIntroActivateCount(GiftType type) {
    const GiftIntro* intro = FindIntro(type);
    return intro ? UserData().*intro->count : 0;
}

int StaticVariables::GetGiftIntroPopupLimit(GiftType type) {
    const GiftIntro* intro = FindIntro(type);
    return intro ? RemoteConfig::Values().*intro->limit : 0;
}

// Unlike the booster checks, this does not ask whether the tutorial is enabled.
bool StaticVariables::ShouldShowGiftIntroPopup(GiftType type) {
    return GetGiftIntroActivateCount(type) < GetGiftIntroPopupLimit(type);
}

void StaticVariables::RecordGiftIntroActivate(GiftType type) {
    if (const GiftIntro* intro = FindIntro(type)) {
        int& count = UserData().*intro->count;
        // The gift counts are not clamped when a game is loaded, so a negative one is lifted to 0
        // here first: -4 becomes 1.
        Store(count, std::max(count, 0) + 1);
    }
}

} // namespace ZORTool
