#pragma once

#include "foundation/ads/IAdsProvider.h"
#include "foundation/singletons/Singleton.h"

#include <memory>

namespace ZORTool::SDK {

// The toolkit's own small front for ads, over any provider. The game's ads go through AdsManager;
// this one works only for a scene that places it and calls it.
class AdFacade final : public Singleton<AdFacade> {
public:
    using Done = IAdsProvider::Done;
    using Provider = std::shared_ptr<IAdsProvider>;

    // For the stub that stands in while there is no provider.
    bool mockAdsWhenNoSdk = true;
    float mockRewardedDelay = 0.15f;

    bool logAds = true;
    // In real time.
    float interstitialCooldownSeconds = 60.0f;
    // Counted in initialisations.
    int minSessionsBeforeInterstitial = 0;

    // With the placement; a failure adds its reason.
    engine::Event<AdType, const std::string&> OnAdRequested;
    engine::Event<AdType, const std::string&> OnAdShown;
    engine::Event<AdType, const std::string&> OnAdSuccess;
    engine::Event<AdType, const std::string&> OnAdClosed;
    engine::Event<AdType, const std::string&, const std::string&> OnAdFailed;

    static bool IsAvailable() { return Exists(); }
    bool IsInitialized() const { return _isInitialized; }
    bool IsShowingAd() const { return _isShowingAd; }
    bool IsBannerVisible() const { return _bannerVisible; }
    bool IsUsingStubProvider() const;

    void InitSdk(Provider realProvider = nullptr);
    // Initialises again, with that provider.
    void SetProvider(Provider provider);

    bool IsRewardedReady();
    bool IsInterstitialReady();
    bool CanShowInterstitial();
    void Preload(AdType type);

    void ShowRewarded(std::string_view where, Done onSuccess, Done onFail = {});
    // `onClosed` also follows a refusal or a failure, unless another ad is on screen.
    void ShowInterstitial(std::string_view where, Done onClosed = {}, Done onFail = {});
    // `onClosed` follows in every case.
    void ShowAppOpen(std::string_view where, Done onClosed = {});
    void ShowBanner(std::string_view where);
    void HideBanner();
    // Hides the banner if ads have been removed or a gift keeps them away.
    void RefreshNoAdsState();

private:
    static constexpr double LongAgo = -9999.0;

    void RegisterInstance() override;

    Provider EnsureProvider();
    void OnProviderReady();
    void BeginShow(AdType type, const std::string& where);
    void FinishShow(AdType type, const std::string& where);
    void Fail(AdType type, const std::string& where, const std::string& reason, const Done& onFail);
    void FailShow(AdType type, const std::string& where, const Done& onFail);
    void Log(const std::string& line) const;

    Provider _provider;
    bool _isInitialized = false;
    bool _isShowingAd = false;
    bool _bannerVisible = false;
    double _lastInterstitialRealtime = LongAgo;
    int _sessionCount = 0;
};

} // namespace ZORTool::SDK

// Scenes know the facade by either name.
using ZORTool::SDK::AdFacade;
