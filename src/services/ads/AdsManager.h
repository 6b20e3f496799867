#pragma once

#include "foundation/singletons/Singleton.h"

// The ad service: it loads and shows every kind of ad, one full-screen ad at a time.
class AdsManager final : public Singleton<AdsManager> {
public:
    // Ads are removed, or the no-ads gift is running. Rewarded ads are never affected.
    static bool IsNonRewardAdsDisabled();

    // The mediation is initialised.
    bool IsAdsPrivacyFlowCompleted() const;
    // Real time; 0 before the session is configured.
    float GetSessionElapsedSeconds() const;

    // The coming return to the foreground is the store's, not the player's.
    void NotifyPurchaseStarted();
    void RefreshRemoveAdsState();
    void ResetAdBreakCountdownAfterTicketPurchase();
};
