#pragma once

#include "core/gifts/GiftDefinition.h"
#include "engine/values/Decimal.h"
#include "foundation/localization/TextArguments.h"

#include <optional>
#include <vector>

enum class GiftTimeConfigSource { RemoteConfig, TuningAsset };

// The gifts' tuning asset, "SO/GiftDataSO", and the values in force. Those come from remote tuning,
// from the asset, or without one from the defaults below, and are read afresh on every call.
class GiftDataSO {
public:
    std::vector<std::optional<GiftDefinition>> giftDefinitions;
    GiftTimeConfigSource giftTimeSource = GiftTimeConfigSource::TuningAsset;
    int maxVisibleSlots = 4;
    float idleTimeoutSeconds = 30.0f;
    float refillDelaySeconds = 5.0f;
    float unlockDelayAfterTutorial2Seconds = 180.0f;
    float introStepSeconds = 60.0f;
    float day2IdleTimeoutSeconds = 120.0f;
    float day2RefillDelaySeconds = 60.0f;
    float dismissHoldDay1And2Seconds = 60.0f;
    float dismissHoldDay3PlusSeconds = 30.0f;
    float blinkRemainingRatio = 0.1f;

    // Stored only: the price cut and the money packs always follow remote tuning.
    float reducePriceFactor = 0.85f;
    int smallMoneyPackPassiveMultiplier = 600;
    int smallMoneyPackTapMultiplier = 0;
    int bigMoneyPackPassiveMultiplier = 1800;
    int bigMoneyPackTapMultiplier = 360;

    ENGINE_FIELDS(giftDefinitions, giftTimeSource, maxVisibleSlots, idleTimeoutSeconds,
                  refillDelaySeconds, unlockDelayAfterTutorial2Seconds, introStepSeconds,
                  day2IdleTimeoutSeconds, day2RefillDelaySeconds, dismissHoldDay1And2Seconds,
                  dismissHoldDay3PlusSeconds, blinkRemainingRatio, reducePriceFactor,
                  smallMoneyPackPassiveMultiplier, smallMoneyPackTapMultiplier,
                  bigMoneyPackPassiveMultiplier, bigMoneyPackTapMultiplier)

    // Leaves one row for every kind, in the order of their numbers.
    void FillMissingDefinitions();

    // Null when the asset is absent.
    static GiftDataSO* Data();
    static bool UseLocalGiftTimes();

    // The kinds.
    static GiftDefinition Get(GiftType type);
    static std::vector<GiftDefinition> GetAll();
    static float GetCooldownSeconds(GiftType type);
    static float GetEffectDurationSeconds(GiftType type);
    static std::string GetPopupDescription(GiftType type);
    static TextArguments GetPopupDescriptionFormatArgs(GiftType type);

    // The pace of the offers.
    static int MaxVisibleSlots();
    static float RefillDelaySeconds();
    static float IdleTimeoutSeconds();
    static float AppearDelaySeconds();
    static float UnlockFromGameplaySeconds();
    static float Day1PlayUnlockSeconds() { return UnlockFromGameplaySeconds(); }
    static float UnlockDelayAfterTutorial2Seconds() { return UnlockFromGameplaySeconds(); }
    static float IntroStepSeconds();
    static float Day2IdleTimeoutSeconds();
    static float Day2RefillDelaySeconds();
    static float DismissHoldDay1And2Seconds();
    static float DismissHoldDay3PlusSeconds();
    static float BlinkRemainingRatio();

    // What they are worth.
    static engine::Decimal ReducePriceFactor();
    static engine::Decimal SmallMoneyPackPassiveMultiplier();
    static engine::Decimal SmallMoneyPackTapMultiplier();
    static engine::Decimal BigMoneyPackPassiveMultiplier();
    static engine::Decimal BigMoneyPackTapMultiplier();
};
