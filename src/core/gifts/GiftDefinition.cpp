/*
 * Builds the definition of a gift kind from fixed rules, then adds its title and description from
 * the string tables.
 */
#include "core/gifts/GiftDefinition.h"

#include "foundation/tools/StringsSafeAccess.h"

namespace {

// Fields not named keep the struct's defaults: ReducePrice, for one, is a timed buff with a 180
// second cooldown and one video.
GiftDefinition BuiltInRules(GiftType type) {
    using enum GiftType;
    using enum GiftCategory;
    switch (type) {
    case NoAds:
        return {.Type = type,
                .Category = MultiStepTimed,
                .EffectDurationSeconds = 1800,
                .RequiredRewardedVideos = 3};
    case SmallMoneyPack:
        return {
            .Type = type, .Category = Instant, .CooldownSeconds = 900, .RequireAdToClaim = false};
    case BigMoneyPack:
        return {.Type = type, .Category = Instant, .CooldownSeconds = 600};
    case ReducePrice:
    case X4TapIncome:
        return {.Type = type, .EffectDurationSeconds = 60};
    case X4PassiveIncome:
        return {.Type = type, .EffectDurationSeconds = 120};
    default:
        return {.Type = X10Income, .EffectDurationSeconds = 10};
    }
}

} // namespace

GiftDefinition GiftDefaults::Create(GiftType type) {
    GiftDefinition gift = BuiltInRules(type);
    // Uses the type in the result and not the argument, so an unknown kind gets texts that match
    // its x10 rules.
    gift.Title = StringsSafeAccess::GetGiftTitle(gift.Type);
    gift.PopupDescription = StringsSafeAccess::GetGiftDescription(gift.Type);
    return gift;
}
