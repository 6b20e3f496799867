/*
 * Works out the gift values in force from the tuning asset, remote tuning and built-in defaults.
 * Local() supplies the asset or, without one, a default object, and UseLocalGiftTimes decides
 * whether cooldowns, effect durations and most of the offer pacing come from there or from
 * Remote(). The intro, day 2 and dismiss times stay local whatever that switch says, while the
 * price cut and money packs are always remote. Numbers are mostly clamped or replaced on the way
 * out, so callers need not handle negative times.
 */
#include "core/gifts/GiftDataSO.h"

#include "data/remote/RemoteConfig.h"
#include "engine/values/JsonMapping.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/singletons/ResourceAsset.h"
#include "foundation/tools/Helpers.h"

using engine::Decimal;

namespace {

ResourceAsset<GiftDataSO> asset("SO/GiftDataSO");
// Has no gift rows and names the tuning asset as its time source. Without an asset, times are
// therefore local and each kind comes from GiftDefaults.
const GiftDataSO Defaults;

const GiftDataSO& Local() {
    const GiftDataSO* data = GiftDataSO::Data();
    return data ? *data : Defaults;
}

const TuningValues& Remote() {
    return RemoteConfig::Values();
}

// For values where zero is meaningful, such as no cooldown.
float NotNegative(auto value) {
    return std::max(static_cast<float>(value), 0.0f);
}

// For values where zero means unset: 0 and -3 both give the fallback.
float PositiveOr(auto value, float fallback) {
    return value > 0 ? static_cast<float>(value) : fallback;
}

float LocalRefillDelay() {
    return PositiveOr(Local().refillDelaySeconds, Defaults.refillDelaySeconds);
}

// Skips empty rows and returns the first match, or null. The pointer leads into the vector, so it
// is good only until the rows change.
const GiftDefinition* FindRow(const GiftDataSO& data, GiftType type) {
    const auto row = std::ranges::find_if(
        data.giftDefinitions, [type](const auto& gift) { return gift && gift->Type == type; });
    return row == data.giftDefinitions.end() ? nullptr : &**row;
}

float RemoteCooldown(GiftType type) {
    switch (type) {
    case GiftType::X10Income:
        return NotNegative(Remote().X10IncomeGiftCooldown);
    case GiftType::BigMoneyPack:
        return NotNegative(Remote().BigMoneyGiftCooldown);
    case GiftType::SmallMoneyPack:
        return NotNegative(Remote().SmallMoneyGiftCooldown);
    default:
        // The remaining kinds share one remote cooldown.
        return NotNegative(Remote().GiftCooldownNormal);
    }
}

int RemoteDuration(GiftType type) {
    switch (type) {
    case GiftType::NoAds:
        return Remote().NoADsGiftTime;
    case GiftType::ReducePrice:
        return Remote().SaleOffGiftTime;
    case GiftType::X4TapIncome:
        return Remote().X4TapIncomeGiftTime;
    case GiftType::X4PassiveIncome:
        return Remote().X4PassiveIncomeGiftTime;
    case GiftType::X10Income:
        return Remote().X10IncomeTime;
    default:
        // The money packs land here, as they pay at once and have no effect to time.
        return 0;
    }
}

} // namespace

void GiftDataSO::FillMissingDefinitions() {
    // Empty rows must go first, because the sort below reads the type of each row.
    std::erase_if(giftDefinitions, [](const auto& row) { return !row; });
    for (const GiftType type : GiftDefaults::AllTypes) {
        // Rows already there keep their tuned values; only absent kinds are built from the
        // defaults.
        if (!FindRow(*this, type)) {
            giftDefinitions.emplace_back(GiftDefaults::Create(type));
        }
    }
    std::ranges::stable_sort(giftDefinitions, {}, [](const auto& row) { return row->Type; });
}

GiftDataSO* GiftDataSO::Data() {
    return asset.Value();
}

bool GiftDataSO::UseLocalGiftTimes() {
    return Local().giftTimeSource == GiftTimeConfigSource::TuningAsset;
}

// Returns a copy, so changing it does not touch the asset. A kind without a row gets its built-in
// definition.
GiftDefinition GiftDataSO::Get(GiftType type) {
    const GiftDefinition* row = FindRow(Local(), type);
    return row ? *row : GiftDefaults::Create(type);
}

// Goes through the list of kinds and not the asset's rows, so each kind comes once and in a fixed
// order, even when rows are missing or repeated.
std::vector<GiftDefinition> GiftDataSO::GetAll() {
    std::vector<GiftDefinition> gifts;
    std::ranges::transform(GiftDefaults::AllTypes, std::back_inserter(gifts), Get);
    return gifts;
}

float GiftDataSO::GetCooldownSeconds(GiftType type) {
    return UseLocalGiftTimes() ? NotNegative(Get(type).CooldownSeconds) : RemoteCooldown(type);
}

float GiftDataSO::GetEffectDurationSeconds(GiftType type) {
    return UseLocalGiftTimes() ? NotNegative(Get(type).EffectDurationSeconds)
                               : NotNegative(RemoteDuration(type));
}

std::string GiftDataSO::GetPopupDescription(GiftType type) {
    // The row's own description is the fallback for the localized text. Both get the same
    // arguments.
    return GameLocalization::GetWithFallback(LocalizationKeys::Content::GiftDescription(type),
                                             Get(type).PopupDescription,
                                             GetPopupDescriptionFormatArgs(type));
}

TextArguments GiftDataSO::GetPopupDescriptionFormatArgs(GiftType type) {
    if (!Get(type).HasEffectDuration()) {
        return {};
    }
    // Uses the duration in force, remote or local, so the text agrees with the effect and not
    // merely with the row.
    return {Helpers::FormatTimeString(GetEffectDurationSeconds(type))};
}

// A setting of zero or less still leaves one slot.
int GiftDataSO::MaxVisibleSlots() {
    return std::max(Local().maxVisibleSlots, 1);
}

// A remote time of zero is kept here, whereas AppearDelaySeconds replaces it with the local delay.
float GiftDataSO::RefillDelaySeconds() {
    return UseLocalGiftTimes() ? LocalRefillDelay() : NotNegative(Remote().GiftAppearTime);
}

float GiftDataSO::IdleTimeoutSeconds() {
    // Falls back in two steps. With remote at 0 and the asset at 45 the result is 45; with the
    // asset at 0 as well it is the default of 30.
    const float local = PositiveOr(Local().idleTimeoutSeconds, Defaults.idleTimeoutSeconds);
    return UseLocalGiftTimes() ? local : PositiveOr(Remote().GiftDisappearTime, local);
}

float GiftDataSO::AppearDelaySeconds() {
    // With equal times, each gift would leave just as the next one came.
    if (UseLocalGiftTimes() || Remote().GiftAppearTime == Remote().GiftDisappearTime) {
        return LocalRefillDelay();
    }
    return PositiveOr(Remote().GiftAppearTime, LocalRefillDelay());
}

// Also answers for the day 1 and after-tutorial unlock times declared in the header, so a change
// here moves all three.
float GiftDataSO::UnlockFromGameplaySeconds() {
    return UseLocalGiftTimes() ? NotNegative(Local().unlockDelayAfterTutorial2Seconds)
                               : NotNegative(Remote().GiftUnlockTime);
}

// From here to the blink ratio the values ignore the time source and come from the asset or the
// defaults.
float GiftDataSO::IntroStepSeconds() {
    return NotNegative(Local().introStepSeconds);
}

float GiftDataSO::Day2IdleTimeoutSeconds() {
    return NotNegative(Local().day2IdleTimeoutSeconds);
}

float GiftDataSO::Day2RefillDelaySeconds() {
    return NotNegative(Local().day2RefillDelaySeconds);
}

float GiftDataSO::DismissHoldDay1And2Seconds() {
    return NotNegative(Local().dismissHoldDay1And2Seconds);
}

float GiftDataSO::DismissHoldDay3PlusSeconds() {
    return NotNegative(Local().dismissHoldDay3PlusSeconds);
}

float GiftDataSO::BlinkRemainingRatio() {
    return Local().blinkRemainingRatio;
}

Decimal GiftDataSO::ReducePriceFactor() {
    // The remote value is the share taken off: 0.15 leaves a factor of 0.85. The clamp keeps a
    // value above 1 from making prices negative, and one below 0 from raising them.
    return Decimal::SaturatingFrom(engine::Clamp01(1.0f - Remote().SaleOffGiftValue));
}

Decimal GiftDataSO::SmallMoneyPackPassiveMultiplier() {
    // In both money packs the remote X field is for passive income and Y is for taps. Zero is
    // allowed, and a negative value becomes zero.
    return Decimal::SaturatingFrom(NotNegative(Remote().SmallMoneyMultiplierX));
}

Decimal GiftDataSO::SmallMoneyPackTapMultiplier() {
    return Decimal::SaturatingFrom(NotNegative(Remote().SmallMoneyMultiplierY));
}

Decimal GiftDataSO::BigMoneyPackPassiveMultiplier() {
    return Decimal::SaturatingFrom(NotNegative(Remote().BigMoneyMultiplierX));
}

Decimal GiftDataSO::BigMoneyPackTapMultiplier() {
    return Decimal::SaturatingFrom(NotNegative(Remote().BigMoneyMultiplierY));
}
