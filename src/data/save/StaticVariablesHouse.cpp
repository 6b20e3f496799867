/*
 * Handles the current house: the levels and upgrade times of its items, and the move to the next
 * house. NewRoom puts the gate item into an empty item list, and the item methods then read and
 * raise levels. CompleteRoomTransition adds the finished house's results to the running totals,
 * clears the room data and switches houses. Changed levels are announced through events so that
 * views can refresh.
 */
#include "data/save/StaticVariables.h"

#include "data/save/SavedRecords.h"
#include "data/tables/GameTables.h"
#include "engine/log/Log.h"
#include "foundation/events/EventDispatcher.h"

using engine::DateTime;
using engine::Decimal;

namespace ZORTool {

namespace {

// Level of an item without a record; 0 is already a bought level.
constexpr int NotBought = -1;
// The first house is rented as it is; every later one starts bare.
constexpr int FirstHouseGateLevel = 9;

// Gives null for an item without a record, so the getters can read without adding one.
UserDataRoom* FindItem(TypeItemRoom type) {
    return FindRecord(StaticVariables::GetAllItemRoomLevel(), &UserDataRoom::Type, type);
}

// The new record starts at NotBought, so storing just an upgrade time does not make the item count
// as bought.
UserDataRoom& FindOrAddItem(TypeItemRoom type) {
    return FindOrAddRecord(StaticVariables::GetAllItemRoomLevel(), &UserDataRoom::Type,
                           {.Type = type, .Level = NotBought});
}

} // namespace

HouseType StaticVariables::HouseTypeCurrent() {
    const HouseType stored = UserData().currentHouse;
    return stored == HouseType::None ? HouseType::House1 : stored;
}

// Does nothing once the house has an item, so repeated calls neither add a second gate nor grant
// its followers again.
void StaticVariables::NewRoom() {
    if (!GetAllItemRoomLevel().empty()) {
        return;
    }
    const bool isFirstHouse = UserData().currentHouse == HouseType::House1;
    GetAllItemRoomLevel().push_back({.Type = DefaultRoomItemType,
                                     .Level = isFirstHouse ? FirstHouseGateLevel : 0,
                                     .timeUpgrade = DateTime::Min().ToBinaryText()});

    // Grants the followers of the gate's table row at level 0. An unreadable value is logged and
    // grants none, and the room is still set up.
    if (const auto followers =
            GameTables::GetCurrentRoomLevelData(GateItemIndex, 0).TryGetFollower()) {
        AddFollower(*followers);
    } else {
        engine::Log::Warning(
            "[StaticVariables] The gate item of {} has no readable Follower; it counts as 0.",
            engine::EnumName(HouseTypeCurrent()));
    }
    SaveData();
    // Sent last, when the gate item and its followers are already in the document.
    EventDispatcher::Instance().Dispatch(EventName::OnUpdateItemRoom, DefaultRoomItemType);
}

// The finished house must be the current one, which makes a repeated call fail: after House1 has
// given way to another house, completing House1 again is refused. Negative results are refused
// too, and so are NaN rates, since their comparison with 0 is false.
bool StaticVariables::CanCompleteRoomTransition(HouseType completedHouseType,
                                                HouseType nextHouseType,
                                                Decimal completedProductIncome,
                                                float completedPassRate, float completedTapRate) {
    return nextHouseType != HouseType::None && completedHouseType == UserData().currentHouse &&
           completedProductIncome >= 0 && completedPassRate >= 0 && completedTapRate >= 0;
}

bool StaticVariables::CompleteRoomTransition(HouseType completedHouseType, HouseType nextHouseType,
                                             Decimal completedProductIncome,
                                             float completedPassRate, float completedTapRate) {
    // Checked before the first write, so a refused transition leaves the document untouched.
    if (!CanCompleteRoomTransition(completedHouseType, nextHouseType, completedProductIncome,
                                   completedPassRate, completedTapRate)) {
        return false;
    }
    ZORTool::UserData& data = UserData();
    // The total is kept as text: 500 with 200 added is stored as the text of 700. A sum beyond the
    // range of Decimal stops at its limit and does not overflow.
    data.totalCompletedRoomProductIncome = SerializeDecimal(
        Decimal::SaturatingAdd(TotalCompletedRoomProductIncome(), completedProductIncome));
    data.sumPassRoom += completedPassRate;
    data.sumTapRoom += completedTapRate;
    data.currentHouse = nextHouseType;
    data.roomData.clear();
    data.economyFormulaVersion = CurrentEconomyFormulaVersion;
    ResetAllSkillIconBaselines(false);
    // One save after all the changes keeps the totals, the new house and the cleared room
    // together.
    SaveData();
    return true;
}

Decimal StaticVariables::TotalCompletedRoomProductIncome() {
    return ReadAmount(UserData().totalCompletedRoomProductIncome);
}

void StaticVariables::SetTotalCompletedRoomProductIncome(Decimal value) {
    Change(UserData().totalCompletedRoomProductIncome,
           SerializeDecimal(std::max(value, Decimal())));
}

// Replaces the totals, where a transition adds to them. The formula version is set along with
// them, before the same save, so new totals are not stored under the old version. Negative totals
// become 0.
void StaticVariables::CompleteEconomyFormulaMigration(Decimal totalCompletedProductIncome,
                                                      float totalCompletedPassRate,
                                                      float totalCompletedTapRate) {
    ZORTool::UserData& data = UserData();
    data.totalCompletedRoomProductIncome =
        SerializeDecimal(std::max(totalCompletedProductIncome, Decimal()));
    data.sumPassRoom = std::max(0.0f, totalCompletedPassRate);
    data.sumTapRoom = std::max(0.0f, totalCompletedTapRate);
    data.economyFormulaVersion = CurrentEconomyFormulaVersion;
    SaveData();
}

int StaticVariables::GetItemRoomLevel(TypeItemRoom type) {
    const UserDataRoom* item = FindItem(type);
    return item ? item->Level : NotBought;
}

void StaticVariables::SetItemRoomLevel(TypeItemRoom type, int level) {
    Store(FindOrAddItem(type).Level, level);
    EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
}

// An item not yet bought counts from -1, so an upgrade by 1 brings it to level 0. Listeners get
// OnChangeView from the setter first and OnUpdateItemRoom after it. The result is not held to a
// maximum here.
void StaticVariables::UpgradeRoom(TypeItemRoom type, int levelUpgrade) {
    SetItemRoomLevel(type, GetItemRoomLevel(type) + levelUpgrade);
    EventDispatcher::Instance().Dispatch(EventName::OnUpdateItemRoom, type);
}

// A missing item and an unreadable time both give DateTime::Min.
DateTime StaticVariables::GetTimeItemRoomUpgrade(TypeItemRoom type) {
    const UserDataRoom* item = FindItem(type);
    return item ? ReadInstant(item->timeUpgrade) : DateTime::Min();
}

void StaticVariables::SetTimeItemRoomUpgrade(TypeItemRoom type, DateTime time) {
    Store(FindOrAddItem(type).timeUpgrade, time.ToBinaryText());
}

} // namespace ZORTool
