/*
 * Supplies the answers that the app-open router asks of an app, two of them from public fields and
 * the rest as constants.
 */
#pragma once

#include "sdk/ads/appopen/AppOpenRouter.h"

namespace tvk {

// An app-open router with fixed answers, which logs what it does.
class SampleAppOpenRouterController final : public AppOpenRouter {
public:
    // Read each time the router asks, so a change while running counts from the next question on.
    bool canShowAppOpen = true;
    float showDelaySeconds = 0.1f;

private:
    bool GetCanShow() override { return canShowAppOpen; }
    float DelayShowAppOpenAdSeconds() override { return showDelaySeconds; }
    bool ExecuteShowAppOpenAd() override;
    void OnAdFullScreenContentClosed(AdType adType, Unit adUnitId) override;
    void OnAdFullScreenContentFailed(AdType adType, Unit adUnitId,
                                     const platform::AdError& error) override;

    // The level is a real text, "0", while the group and subgroup stay empty.
    std::string GetTargetLevel() override { return "0"; }
    std::string GetGroup() override { return {}; }
    std::string GetSubGroup() override { return {}; }
    std::string GetUserType() override { return "default"; }

    // No click is ever reported, so ReleaseMarkAdClick has no mark to clear.
    bool IsRewardOrInterClicked() override { return false; }
    bool AllowShowAOAWhenClickAds() override { return true; }
    void ReleaseMarkAdClick() override {}
};

} // namespace tvk
