#pragma once

#include "services/ads/AdSupport.h"
#include "services/ads/AdsManager.h"

// One full-screen show, from its request to its end.
struct AdsManager::FullScreenShowContext {
    int TransactionId = 0;
    AdsType RequestedType = AdsType::AppOpen;
    std::string Placement;
    // The ad has reported that it is on screen.
    bool HasOpened = false;
    // The show call has been made, and has not failed.
    bool HasStartedAd = false;
    // The banner is kept away for this show.
    bool IsAppOpenPresentation = false;
    bool IsSplashAppOpen = false;
    bool FirebaseShowResultLogged = false;
    bool RewardGranted = false;
    bool RewardedCloseReceived = false;
    // Final: whatever is reported later is ignored.
    bool IsCompleted = false;
    bool BypassFrequencyCap = false;
    bool UsesNativeAppOpen = false;
    bool InterstitialCloseReceived = false;

    bool NativeIsEndcard = false;
    bool NativePresentationActive = false;
    bool NativeHasOpened = false;
    bool NativeResultLogged = false;
    bool NativeImpressionLogged = false;
    NativeSlotPtr NativeSlot;

    engine::TaskHandle InterstitialStartTask;
    engine::TaskHandle NativeStartWatchTask;
    engine::Callback<> OnRewardEarned;
    engine::Callback<> OnClosed;
    engine::Callback<> OnFailed;
    engine::TaskHandle RewardCallbackWaitTask;

    std::string_view NativePlacement() const {
        if (NativeIsEndcard) {
            return ads::EndcardPlacement;
        }
        return IsSplashAppOpen ? ads::SplashNativePlacement : ads::ForegroundNativePlacement;
    }
};
