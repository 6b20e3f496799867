#pragma once

#include "data/remote/RemoteConfig.h"
#include "engine/scene/Delegate.h"
#include "foundation/ui/PopupId.h"
#include "ui/ScreenNames.h"

#include <string>
#include <string_view>

namespace platform {
class AdMediation;
class AdMob;
} // namespace platform

// What the files of the ad service share.
namespace ads {

// Placements, as the analytics know them.
inline constexpr std::string_view RewardedPlacement = "rewarded";
inline constexpr std::string_view BannerPlacement = "gameplay";
inline constexpr std::string_view SplashAppOpenPlacement = "splash_backfill";
inline constexpr std::string_view ForegroundAppOpenPlacement = "foreground";
inline constexpr std::string_view SplashNativePlacement = "native_loading";
inline constexpr std::string_view ForegroundNativePlacement = "native_foreground";
inline constexpr std::string_view EndcardPlacement = "native_after_inter";

// Each throws on a device that lacks the library.
platform::AdMediation& Mediation();
platform::AdMob& AdMob();

// What the remote values decide.
bool IsTuningFinal();
// False without a table.
bool IsAppOpenSwitchedOn();
bool IsNativeAppOpenTier();
bool IsEndcardTier();
// Whether this launch has reached the first one in which a kind of ad may show.
bool HasReachedLaunch(int firstAllowedLaunch);

// Real seconds since an instant; infinite for one that never was.
double SecondsSince(double instant);
// The delay doubles with each attempt, from the base at attempt 0.
float RetryDelay(int attempt, float baseDelay, float maxDelay);

// Nothing happens without a popup manager.
void OpenPopup(PopupId id);
bool IsSplashLoaded();
void NotifyRatingOfClosedAd();

// The name of the current house, which revenue reports give as the player's level.
std::string GetTrackingLevel();
std::string NormalizePlacement(std::string_view placement, std::string_view fallback);

// A caller's fault must not break the flow of an ad.
void InvokeSafely(const engine::Callback<>& callback);

// Runs the second even when the first throws, so that no fault leaves the game held by an ad.
void RunThenAlways(auto&& work, auto&& followUp) {
    try {
        work();
    } catch (...) {
        followUp();
        throw;
    }
    followUp();
}

} // namespace ads
