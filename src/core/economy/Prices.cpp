/*
 * Works out what a price comes to after the gift manager's discount, and whether the player's
 * coins cover a room item or a skill. Price text is parsed, discounted in whole percent and
 * compared with the balance; a missing level or unreadable price counts as not affordable.
 */
#include "data/economy/ShopQueries.h"

#include "core/gifts/GiftManager.h"
#include "data/save/StaticVariables.h"
#include "data/tables/GameTables.h"

#include <algorithm>

// The half of ShopQueries that asks the running game.

using engine::BigInteger;
using engine::Decimal;

namespace {

constexpr int Percent = 100;

bool IsAffordable(const auto* level) {
    const std::optional<BigInteger> price =
        level ? ShopQueries::GetDiscountedPrice(level->Price) : std::nullopt;
    return price && *price <= ZORTool::StaticVariables::Coin();
}

} // namespace

BigInteger ShopQueries::GetDiscountedPrice(const BigInteger& price) {
    const Decimal factor = GiftManager::Exists() ? GiftManager::Instance()->GetPriceFactor() : 1;
    if (factor >= 1) {
        return price;
    }
    // Rounding the factor to whole percent leaves only integer arithmetic, and the added half of
    // Percent rounds to the nearest coin: 0.85 on a price of 10 gives (850 + 50) / 100 = 9.
    const Decimal percentToPay = (factor * Percent).Round(0, engine::Midpoint::AwayFromZero);
    return (price * percentToPay.ToBigInteger() + Percent / 2) / Percent;
}

// Empty text is a price of zero, while text that fails to parse gives no price at all.
std::optional<BigInteger> ShopQueries::GetDiscountedPrice(std::string_view rawPrice) {
    const std::optional<BigInteger> price =
        rawPrice.empty() ? BigInteger() : BigInteger::TryParse(rawPrice);
    return price ? std::optional(GetDiscountedPrice(*price)) : std::nullopt;
}

bool ShopQueries::CanBuyItemRoom() {
    return std::ranges::any_of(GameTables::GetAllCurrentRoomData(), [](const RoomItemData& item) {
        return IsAffordable(FindLevelOnSale(item));
    });
}

bool ShopQueries::CanBuyAnySkill() {
    return std::ranges::any_of(GameTables::GetAllSkillData(), [](const SkillItemData& skill) {
        return IsAffordable(FindLevelOnSale(skill));
    });
}
