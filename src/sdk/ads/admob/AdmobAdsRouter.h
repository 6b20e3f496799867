#pragma once

#include "engine/scene/Component.h"
#include "engine/values/TimeSpan.h"
#include "sdk/ads/admob/IAdmobRewardInterController.h"

namespace tvk {

struct ConfigResponse;

// Rewarded and interstitial ads from the AdMob units of the settings asset. Once AdMob is up it
// makes a controller that suits their number, and hands all work to that.
class AdmobAdsRouter : public engine::Component, public IAdsInterface {
public:
    void LoadRewardedVideo() override;
    bool IsVideoRewardAdsReady() override;
    void ShowVideoAds(engine::Callback<> onUserEarnedReward, engine::Callback<> onAdClosed,
                      engine::Callback<> onShowFail) override;
    bool IsInterstitialAdsReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial(engine::Callback<> onAdClosed, engine::Callback<> onShowFail) override;

    // Whether to load as soon as the controller is made. The tuning may overrule the scene.
    bool IsAutoLoadRewardVideo() const;
    bool IsAutoLoadInterstitial() const;
    void SetAutoLoadRewardVideo(bool isOn) { _autoLoadRewardVideo = isOn; }
    void SetAutoLoadInterstitial(bool isOn) { _autoLoadInterstitial = isOn; }
    const AdmobConfig& GetAdmobConfig() const { return _admobConfig; }

    // Lets an app-open router keep quiet when the player comes back from an ad that they tapped.
    bool IsRewardOrInterClicked() const { return isInterstitialClick || isRewardedClick; }
    void NotifyRewardedClicked() { isRewardedClick = true; }
    void NotifyInterstitialClicked() { isInterstitialClick = true; }
    void ReleaseMarkAdClick();

    // Empty when the format has no unit.
    std::string PrimaryRewardAdUnitId() const;
    std::string PrimaryInterstitialAdUnitId() const;
    std::string GetDefaultRewardVideoAdUnitId() const { return PrimaryRewardAdUnitId(); }
    std::string GetDefaultInterstitialAdUnitId() const { return PrimaryInterstitialAdUnitId(); }

    bool IsRewardSlotReady(const std::string& slotName) const;
    bool IsInterSlotReady(const std::string& slotName) const;
    bool IsRewardHighReady() const { return IsRewardSlotReady("RewardHigh"); }
    bool IsRewardMediumReady() const { return IsRewardSlotReady("RewardMedium"); }
    bool IsRewardAllReady() const { return IsRewardSlotReady("RewardAll"); }
    bool IsInterHighReady() const { return IsInterSlotReady("InterHigh"); }
    bool IsInterMediumReady() const { return IsInterSlotReady("InterMedium"); }
    bool IsInterAllReady() const { return IsInterSlotReady("InterstitialBackfill"); }

    // A span of wall-clock time, kept across runs, in which the router starts no load of a format.
    static void SaveLocalDisableLoadReward(engine::TimeSpan blockDuration);
    static void SaveLocalDisableLoadInter(engine::TimeSpan blockDuration);
    static bool IsRewardLoadLocallyDisabled();
    static bool IsInterLoadLocallyDisabled();
    static void ClearLocalDisableLoadReward() { SaveLocalDisableLoadReward({}); }
    static void ClearLocalDisableLoadInter() { SaveLocalDisableLoadInter({}); }
    static void ClearLocalDisableLoadRewardAndInter();

protected:
    void OnCreated() override;
    void OnFirstFrame() override { StartTask(BootOnceAdmobIsUp()); }
    void OnDestroyed() override;

    // Once, when the controller has been made.
    virtual void OnAdmobAdsRouterReady() {}

    // What impression reports say about the player.
    virtual std::string GetTargetLevel() = 0;
    virtual std::string GetGroup() = 0;
    virtual std::string GetSubGroup() = 0;
    virtual std::string GetUserType() = 0;

    bool isInterstitialClick = false;
    bool isRewardedClick = false;

private:
    void LoadCachedConfig();
    void LoadConfigData(const std::optional<std::string>& configData);
    void OnTvkConfigReceived(ConfigResponse& response);

    engine::Task BootOnceAdmobIsUp();
    void CreateController();
    void ReportMissingUnits() const;
    TextSource Safely(std::string (AdmobAdsRouter::*source)());
    // Counts its absence.
    bool RequireController() const;

    bool _autoLoadRewardVideo = true;
    bool _autoLoadInterstitial = true;
    engine::Ref<IAdmobRewardInterController> _controller;
    std::vector<std::string> _rewardAdUnitIds;
    std::vector<std::string> _interAdUnitIds;
    AdmobConfig _admobConfig;
};

// The router for an app whose impression reports say nothing about the player.
class TvkAdmobAdsRouter final : public AdmobAdsRouter {
private:
    std::string GetTargetLevel() override { return {}; }
    std::string GetGroup() override { return {}; }
    std::string GetSubGroup() override { return {}; }
    std::string GetUserType() override { return {}; }
};

} // namespace tvk
