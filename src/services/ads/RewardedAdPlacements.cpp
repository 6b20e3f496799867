/*
 * Looks up a gift's placement by its enum value, so ByGiftType must keep GiftType's order.
 */
#include "services/ads/RewardedAdPlacements.h"

#include <array>

std::string_view RewardedAdPlacements::GetGift(GiftType giftType) {
    static constexpr std::array ByGiftType{Gift1, Gift2, Gift3, Gift4, Gift5, Gift6, Gift7};
    const auto index = static_cast<std::size_t>(giftType);
    return index < ByGiftType.size() ? ByGiftType[index] : Gift1;
}
