#pragma once

#include "engine/values/BigInteger.h"
#include "engine/values/Decimal.h"

#include <optional>
#include <string_view>

// What a branch pays: "200 coins", or so many seconds of passive income, as in "30 * Passive".
struct StoryRewardSpec {
    static std::optional<StoryRewardSpec> TryParse(std::string_view raw);

    // Exact at any size, and rounded up to a whole coin.
    engine::BigInteger ResolveCoins(engine::Decimal passivePerSecond) const;

    engine::BigInteger FixedCoins{};
    engine::Decimal PassiveSeconds{};
};
