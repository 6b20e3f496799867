#pragma once

#include "engine/assets/Sprite.h"
#include "engine/values/Fields.h"
#include "foundation/content/GiftType.h"

#include <array>
#include <string>

enum class GiftCategory {
    Instant,        // coins once, then a cooldown
    TimedBuff,      // an effect, then a cooldown
    MultiStepTimed, // an effect that takes several videos
};

// What one kind of gift is. Ask GiftDataSO for its timings, which remote tuning may replace.
struct GiftDefinition {
    GiftType Type = GiftType::NoAds;
    GiftCategory Category = GiftCategory::TimedBuff;
    int UnlockRankIndex = 1;
    float EffectDurationSeconds = 0.0f;
    float CooldownSeconds = 180.0f;
    int RequiredRewardedVideos = 1;
    bool RequireAdToClaim = true;
    engine::Sprite IconButton;
    engine::Sprite IconPopup;

    // For when the text sheets have none.
    std::string Title;
    std::string PopupDescription;

    bool HasEffectDuration() const { return Category != GiftCategory::Instant; }
    int VideosNeeded() const { return std::max(RequiredRewardedVideos, 1); }

    ENGINE_FIELDS(Type, Category, UnlockRankIndex, EffectDurationSeconds, CooldownSeconds,
                  RequiredRewardedVideos, RequireAdToClaim, IconButton, IconPopup, Title,
                  PopupDescription)
};

// The built-in gifts, and the orders in which they are offered.
class GiftDefaults {
    using enum GiftType;

public:
    static constexpr auto AllTypes = engine::EnumValues<GiftType>;
    static constexpr std::array Day1Types = {X10Income, BigMoneyPack, SmallMoneyPack};
    static constexpr std::array Day2Types = {BigMoneyPack, SmallMoneyPack, X4TapIncome,
                                             X4PassiveIncome, X10Income};
    static constexpr std::array QueueSeedOrder = {
        BigMoneyPack, SmallMoneyPack, X4TapIncome, X4PassiveIncome, ReducePrice, X10Income, NoAds};

    // An unknown kind gives the x10 gift.
    static GiftDefinition Create(GiftType type);
};
