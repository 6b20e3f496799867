/*
 * Parses a reward text and turns it into whole coins with integer arithmetic. TryParse sets one of
 * the two fields and leaves the other at its default, so ResolveCoins can add both parts without
 * knowing the kind.
 */
#include "story/data/StoryRewardSpec.h"

#include "engine/values/Regex.h"

#include <algorithm>

using engine::BigInteger;
using engine::Decimal;

namespace {

// The digits of a decimal without its point.
BigInteger Mantissa(Decimal value) {
    return BigInteger::Parse(engine::Replace(value.Abs().ToString(), ".", ""));
}

} // namespace

std::optional<StoryRewardSpec> StoryRewardSpec::TryParse(std::string_view raw) {
    static const engine::Regex CoinPattern(R"(^(\d+)\s*coins?$)", engine::Case::Ignore);
    static const engine::Regex PassivePattern(R"(^(\d+(?:\.\d+)?)\s*\*\s*Passive(?:_Base)?$)",
                                              engine::Case::Ignore);

    const std::string_view text = engine::Trim(raw);
    if (const auto match = CoinPattern.Match(text)) {
        if (const auto coins = BigInteger::TryParse((*match)[1])) {
            return StoryRewardSpec{.FixedCoins = *coins};
        }
    }
    if (const auto match = PassivePattern.Match(text)) {
        if (const auto seconds = Decimal::TryParse((*match)[1])) {
            return StoryRewardSpec{.PassiveSeconds = *seconds};
        }
    }
    return std::nullopt;
}

BigInteger StoryRewardSpec::ResolveCoins(Decimal passivePerSecond) const {
    // A negative income counts as zero, so it can't eat into the fixed coins.
    const Decimal rate = std::max(passivePerSecond, Decimal(0));
    const BigInteger numerator = Mantissa(rate) * Mantissa(PassiveSeconds);
    const BigInteger denominator = BigInteger::Pow(10, rate.Scale() + PassiveSeconds.Scale());
    // Adding the denominator less one rounds up. At 1.5 per second for 2.5 seconds, 15 * 25 = 375
    // over 100 becomes 474 / 100, which is 4 coins. A zero numerator still gives 0.
    return FixedCoins + (numerator + denominator - 1) / denominator;
}
