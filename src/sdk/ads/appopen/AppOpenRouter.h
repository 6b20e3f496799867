#pragma once

#include "engine/scene/Component.h"
#include "sdk/ads/admob/AdmobConfig.h"
#include "sdk/ads/appopen/AdmobAppOpen.h"
#include "sdk/ads/appopen/AdmobInterstitialAppOpen.h"
#include "sdk/analytics/AdEnums.h"

namespace tvk {

struct ConfigResponse;

// Shows an ad at launch, where an interstitial is preferred, and an app-open ad whenever the app
// comes back. A subclass says when an ad may show.
class AppOpenRouter : public engine::Component {
public:
    // The host's loading bar: it moves to the target in so many seconds, and then calls back.
    using ApplyProgress =
        engine::Callback<float /*target*/, float /*seconds*/, engine::Callback<> /*onDone*/>;

    static constexpr float DefaultAoaLoadingDelaySeconds = 6.0f;
    static constexpr float AoaLoadingRushWhenReadySeconds = 0.1f;
    static constexpr float AoaLoadingFastWhenCannotShowSeconds = 0.1f;

    // Covers the app while an app-open ad is up. It may be left empty.
    engine::Ref<engine::Object> popupOverlayOpenAds;

    // The launch. Either way the callback runs exactly once: after the ad, or without one. The bar
    // is rushed to its end as soon as an ad is ready.
    void BeginOpenAppAdLoadingFlow(float loadingProgressEnd, ApplyProgress applyProgress,
                                   engine::Callback<> onShowFirstFinished);
    void ShowFirst(engine::Callback<> executeFinishCallBack);
    void CancelOpenAppAdLoadingWait() { _openAppAdLoadingWaitTask.Stop(); }

    // After a short delay. When no ad is ready, one is loaded instead and nothing is called.
    void ShowAppOpenAd(engine::Callback<> executeFinishCallBack = {});
    void PreLoadAd() { StartTask(PreloadOnceAdmobIsUp()); }

    // The answer is kept, and decides whether the next launch loads ahead.
    void SetCanShowAOA(bool value);
    bool CanShowAOA();

    bool IsReady() const { return IsInterstitialAdReady() || IsAppOpenAdReady(); }
    bool IsClosed() const { return _isClosed; }
    bool IsNewUser() const { return _isNewUser; }
    void CheckIsNewUser();

    // Read once, from the first configuration that the SDK has.
    const std::optional<AdmobConfig>& GetAdmobConfig() const { return _admobConfig; }
    engine::Task LoadTVKConfig();

protected:
    using Unit = const std::string&;

    void OnCreated() override { GetAdSettingTVK(); }
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // At the start for a new player, and after the launch's ad for any other.
    virtual void InitOtherMediationSdk() {}
    virtual bool GetCanShow() = 0;
    virtual void OnAppStateChanged(platform::AppState state);
    virtual float DelayShowAppOpenAdSeconds() { return 0.1f; }
    // Whether a show was attempted.
    virtual bool ExecuteShowAppOpenAd();

    virtual void OnAdImpressionRecorded(AdType /*adType*/, Unit /*adUnitId*/) {}
    virtual void OnAdFullScreenContentFailed(AdType adType, Unit adUnitId,
                                             const platform::AdError& error);
    virtual void OnAdFullScreenContentClosed(AdType adType, Unit adUnitId);
    virtual void OnAdFullScreenContentOpened(AdType adType, Unit adUnitId);
    virtual void OnAdClicked(AdType adType, Unit adUnitId);
    virtual void OnAdPaid(AdType adType, Unit adUnitId,
                          const std::optional<platform::AdValue>& adValue);

    // What impression reports say about the player.
    virtual std::string GetTargetLevel() = 0;
    virtual std::string GetGroup() = 0;
    virtual std::string GetSubGroup() = 0;
    virtual std::string GetUserType() = 0;

    // For a player who comes back from another ad that they tapped.
    virtual bool IsRewardOrInterClicked() = 0;
    virtual bool AllowShowAOAWhenClickAds() = 0;
    virtual void ReleaseMarkAdClick() = 0;

private:
    void GetAdSettingTVK();
    void SetupAppOpenAd(const std::string& adUnitId);
    void SetupInterstitial(const std::vector<std::string>& adUnitIds);
    void LoadTVKConfig(const ConfigResponse& config);
    engine::Task PreloadOnceAdmobIsUp();

    bool IsInterstitialAdReady() const;
    bool IsAppOpenAdReady() const { return _admobAppOpen && _admobAppOpen->IsReady(); }
    engine::Task CoWaitUntilOpenAppAdReadyThenRush(ApplyProgress applyProgress,
                                                   engine::Callback<> completeAndShowFirst,
                                                   float loadingProgressEnd);
    engine::Task ShowAppOpenAdAfterDelay(engine::Callback<> executeFinishCallBack);
    void EndAppOpenShow();
    void RunPendingCompletion();
    void SetOverlayShown(bool isShown) const;

    std::unique_ptr<AdmobAppOpen> _admobAppOpen;
    std::unique_ptr<AdmobInterstitialAppOpen> _admobInterstitialAppOpen;
    std::optional<AdmobConfig> _admobConfig;
    // While the loading bar runs, coming back to the app shows no ad.
    bool isFirst = false;
    bool _isNewUser = true;
    bool _isClosed = true;
    engine::TaskHandle _openAppAdLoadingWaitTask;
    engine::Callback<> _onAdClosed;
};

} // namespace tvk
