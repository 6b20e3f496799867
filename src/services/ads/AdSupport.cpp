/*
 * Holds the helpers that the ad code shares: access to the ad libraries, conditions read from
 * remote values and the launch count, retry timing, and calls guarded against exceptions. Where a
 * helper first asks whether a manager exists, its absence gives false or no action, so callers
 * need not check.
 */
#include "services/ads/AdSupport.h"

#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/values/Text.h"
#include "foundation/tools/ZORDebug.h"
#include "foundation/ui/UIManager.h"
#include "platform/AdMediation.h"
#include "platform/AdMob.h"
#include "services/rating/RatePromptManager.h"

#include <cmath>

namespace ads {

namespace {

constexpr std::string_view NativeTier = "B";

// Turns a missing service into an exception, which lets callers use a reference without a null
// check. The name serves only the message.
template <class Interface>
Interface& Require(const char* name) {
    if (auto* service = platform::Service<Interface>::Get()) {
        return *service;
    }
    throw std::runtime_error(fmt::format("{} is not available on this device", name));
}

} // namespace

platform::AdMediation& Mediation() {
    return Require<platform::AdMediation>("The ad mediation");
}

platform::AdMob& AdMob() {
    return Require<platform::AdMob>("AdMob");
}

bool IsTuningFinal() {
    return RemoteConfig::Exists() && RemoteConfig::Instance()->IsSessionConfigReady();
}

bool IsAppOpenSwitchedOn() {
    return RemoteConfig::Exists() && RemoteConfig::Values().OnOffAOA;
}

bool IsNativeAppOpenTier() {
    return RemoteConfig::Values().NativeAOATier == NativeTier;
}

bool IsEndcardTier() {
    return RemoteConfig::Values().ShowNativeAfterInters == NativeTier;
}

bool HasReachedLaunch(int firstAllowedLaunch) {
    // A first launch of 0 or less counts as 1.
    return StaticVariables::AppLaunchCount() >= std::max(1, firstAllowedLaunch);
}

double SecondsSince(double instant) {
    return engine::Time::Real() - instant;
}

float RetryDelay(int attempt, float baseDelay, float maxDelay) {
    // With a base of 2 and a maximum of 60, attempts 0, 1 and 2 wait 2, 4 and 8 seconds, and
    // attempt 5 is cut from 64 to 60. The cap also absorbs the infinity that a very high attempt
    // gives.
    return std::min(std::ldexp(baseDelay, attempt), maxDelay);
}

void OpenPopup(PopupId id) {
    if (UIManager::Exists()) {
        UIManager::Instance()->ShowPopup(id);
    }
}

bool IsSplashLoaded() {
    return engine::Scenes::Find("Splash") != nullptr;
}

void NotifyRatingOfClosedAd() {
    if (RatePromptManager::Exists()) {
        RatePromptManager::Instance()->NotifyInterOrRewardedClosed();
    }
}

std::string GetTrackingLevel() {
    return std::string(engine::EnumName(StaticVariables::HouseTypeCurrent()));
}

std::string NormalizePlacement(std::string_view placement, std::string_view fallback) {
    // A placement of " shop " becomes "shop", while a blank one gives the fallback untrimmed.
    return std::string(engine::IsBlank(placement) ? fallback : engine::Trim(placement));
}

void InvokeSafely(const engine::Callback<>& callback) {
    try {
        // What derives from std::exception ends in the log, and the caller carries on as if the
        // callback had returned.
        callback();
    } catch (const std::exception& error) {
        ZORDebug::LogException(error);
    }
}

} // namespace ads
