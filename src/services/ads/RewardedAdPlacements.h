#pragma once

#include "foundation/content/GiftType.h"

#include <string_view>

// Where a rewarded ad was asked for, as the mediation and the analytics know each place.
class RewardedAdPlacements final {
public:
    static constexpr std::string_view AutoClick = "auto_click";
    static constexpr std::string_view X2Coin = "x2_coin";
    static constexpr std::string_view SkipUpgradeTimeItem = "skip_update_time_item";
    static constexpr std::string_view SkipUpgradeTimeCloth = "skip_update_time_clothes";
    static constexpr std::string_view ClosetOutfit = "closet_outfit";
    static constexpr std::string_view X2RankUp = "rank_up_popup";
    static constexpr std::string_view X2Donate = "donate_popup";
    static constexpr std::string_view Afk = "afk_popup";

    static constexpr std::string_view Gift1 = "noads";
    static constexpr std::string_view Gift2 = "small_money_gift";
    static constexpr std::string_view Gift3 = "big_money_gift";
    static constexpr std::string_view Gift4 = "reduce_price_gift";
    static constexpr std::string_view Gift5 = "x4_tap_income_gift";
    static constexpr std::string_view Gift6 = "x4_passive_income_gift";
    static constexpr std::string_view Gift7 = "x10_income_gift";

    // An unknown kind counts as the no-ads gift.
    static std::string_view GetGift(GiftType giftType);
};
