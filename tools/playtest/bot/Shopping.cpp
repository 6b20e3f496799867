/*
 * Works out what an amount of coins would buy; nothing is bought here. Plan builds a Ware for the
 * closet, each room item and each skill, then keeps taking the level that is cheapest for its
 * worth until that one costs more than what is left. RowsWorthBuying and AreDonationsNeeded both
 * rest on this plan, while LevelsOwned and IsHouseComplete only read the levels already held.
 */
#include "playtest/bot/Shopping.h"

#include "core/closet/ClosetService.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <deque>

using engine::WallClock;
using ZORTool::StaticVariables;

namespace playtest {

namespace {

// How many room levels a level of these is worth to the player.
constexpr double SkillWorth = 2.0;
constexpr double ClosetWorth = 6.0;

// A row of a shop, with the prices of the levels that it could sell one after the other.
struct Ware {
    Shop shop = Shop::Room;
    int row = 0;
    double worth = 1.0;
    std::deque<double> prices{};
    int levelsPlanned = 0;

    // A row with nothing to sell costs infinity and so comes last. A closet level at 600 counts as
    // 100 and goes before a room level at 150.
    double PriceForWorth() const { return prices.empty() ? HUGE_VAL : prices.front() / worth; }
};

// Lists a level's price. False when the row's levels after it are out of reach for now.
bool ListLevel(Ware& ware, const auto& level, double budget) {
    ware.prices.push_back(DataManager::GetDiscountedPrice(level.TryGetPrice().value()).ToDouble());
    // The level itself stays listed in both cases. One that takes time to finish holds back those
    // after it, and one above the whole budget makes the later ones pointless to list.
    return level.UpgradeTime <= 0.0f && ware.prices.back() <= budget;
}

Ware RoomWare(const RoomItemData& item, double budget) {
    Ware ware{Shop::Room, item.Index};
    const auto type = static_cast<TypeItemRoom>(item.Index);
    const bool isOpen = item.Index == GateItemIndex || DataManager::CanBuyRoomItem(item.Index);
    if (!isOpen || StaticVariables::GetTimeItemRoomUpgrade(type) > WallClock::Now()) {
        return ware;
    }
    // A room item stores the index of its last level, so the next is one further.
    int next = StaticVariables::GetItemRoomLevel(type) + 1;
    while (next < std::ssize(item.Levels) && ListLevel(ware, item.Levels[next], budget)) {
        ++next;
    }
    return ware;
}

Ware SkillWare(const SkillItemData& skill, double budget) {
    Ware ware{Shop::Skills, skill.Index, SkillWorth};
    const auto type = static_cast<TypeSkill>(skill.Index);
    if (StaticVariables::GetTimeSkillUpgrade(type) > WallClock::Now()) {
        return ware;
    }
    // A skill stores how many levels it has, which is already the index of the next, so nothing is
    // added. The size is tested first, as the two tests after it read Levels[next].
    int next = StaticVariables::GetSkillLevel(type);
    while (next < std::ssize(skill.Levels) &&
           DataManager::MeetsSkillLevelHouseCondition(&skill.Levels[next]) &&
           ListLevel(ware, skill.Levels[next], budget)) {
        ++next;
    }
    return ware;
}

Ware ClosetWare() {
    Ware ware{Shop::Closet, 0, ClosetWorth};
    if (!ClosetService::IsMaxed() && !ClosetService::IsUpgrading() &&
        !ClosetService::IsRankLocked()) {
        ware.prices.push_back(ClosetService::GetUpgradeQuote().Price.ToDouble());
    }
    return ware;
}

std::vector<Ware> Plan(double budget) {
    std::vector<Ware> wares{ClosetWare()};
    for (const RoomItemData& item : DataManager::GetAllCurrentRoomData()) {
        wares.push_back(RoomWare(item, budget));
    }
    for (const SkillItemData& skill : DataManager::GetAllSkillData()) {
        wares.push_back(SkillWare(skill, budget));
    }
    while (true) {
        // The closet's ware is always in the list, even without a price, so there is an element to
        // refer to.
        Ware& best = *std::ranges::min_element(wares, {}, &Ware::PriceForWorth);
        // Stops at the best ware even if a lesser one could be paid for: with 500 coins, a closet
        // level at 600 ends the plan and the room level at 150 is left, which saves up for the
        // closet. Each round removes a price, so the loop ends.
        if (best.prices.empty() || best.prices.front() > budget) {
            return wares;
        }
        budget -= best.prices.front();
        best.prices.pop_front();
        ++best.levelsPlanned;
    }
}

int LevelsAffordable(double budget) {
    int count = 0;
    for (const Ware& ware : Plan(budget)) {
        count += ware.levelsPlanned;
    }
    return count;
}

} // namespace

std::vector<int> RowsWorthBuying(Shop shop) {
    std::vector<int> rows;
    for (const Ware& ware : Plan(StaticVariables::Coin().ToDouble())) {
        if (ware.shop == shop && ware.levelsPlanned > 0) {
            rows.push_back(ware.row);
        }
    }
    return rows;
}

bool AreDonationsNeeded() {
    const double coins = StaticVariables::Coin().ToDouble();
    const double donations = StaticVariables::CoinDonate().Floor().ToDouble();
    // Donations matter only if they add a level to the plan: with 100 coins, 60 donated and one
    // level at 150, the count goes from 0 to 1. With that level at 200 it stays at 0.
    return LevelsAffordable(coins + donations) > LevelsAffordable(coins);
}

int LevelsOwned() {
    int count = ClosetService::Level();
    for (const ZORTool::UserDataRoom& item : StaticVariables::GetAllItemRoomLevel()) {
        // The stored level is an index, so a level of 0 counts as one owned.
        count += item.Level + 1;
    }
    for (const SkillItemData& skill : DataManager::GetAllSkillData()) {
        count += StaticVariables::GetSkillLevel(static_cast<TypeSkill>(skill.Index));
    }
    return count;
}

bool IsHouseComplete() {
    const auto isAtLastLevel = [](const RoomItemData& item) {
        const int level = DataManager::GetEffectiveRoomLevel(static_cast<TypeItemRoom>(item.Index));
        // An item with 5 levels is done at level 4. A house without items would count as complete.
        return level + 1 >= std::ssize(item.Levels);
    };
    return std::ranges::all_of(DataManager::GetAllCurrentRoomData(), isAtLastLevel);
}

} // namespace playtest
