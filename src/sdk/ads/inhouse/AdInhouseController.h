#pragma once

#include "engine/scene/Object.h"
#include "sdk/ads/IAdsInterface.h"
#include "sdk/ads/inhouse/AdInhousePresenter.h"

namespace tvk {

// Our own cross-promotion in a scene: it downloads and keeps the creatives, and puts the
// full-screen ones on screen. A second one removes itself.
class AdInhouseController final : public engine::Component,
                                  public IAdsInterface,
                                  public IAdInhouseView {
public:
    using OpenCallback = engine::Callback<const OptionalCreative&>;

    static inline engine::Event<const TVKAdsData&> OnAdClickEvent;
    static inline engine::Event<const TVKAdsData&> OnAdOpenedEvent;
    static inline engine::Event<const TVKAdsData&> OnAdCloseEvent;
    static inline engine::Event<const TVKAdsData&, const std::exception&> OnAdOpenFailEvent;
    static inline engine::Event<const std::exception&> OnAdLoadFailEvent;

    // Each puts a TVKVideoAds or a TVKInterstitialAds on its root.
    engine::Template landscapeVideoView;
    engine::Template portraitVideoView;
    engine::Template landscapeInterstitialView;
    engine::Template portraitInterstitialView;
    // The preference under which the creatives are listed.
    std::string keyData = "tvk_ads_inhouse";

    static AdInhouseController* Instance() { return instance.Get(); }
    AdInhousePresenter& GetPresenter();
    OptionalCreative GetAdsData(TVKAdsType type) { return GetPresenter().GetAdsData(type); }

    // Full-screen ads.
    void LoadRewardedVideo() override { GetPresenter().LoadAds(VideoTypeForScreen()); }
    bool IsVideoRewardAdsReady() override { return GetPresenter().IsVideoRewardAdsReady(); }
    void ShowVideoAds(engine::Callback<> onUserEarnedReward, engine::Callback<> onAdClosed,
                      engine::Callback<> onShowFail) override;
    bool IsInterstitialAdsReady() override { return GetPresenter().IsInterstitialAdsReady(); }
    void LoadInterstitial() override { GetPresenter().LoadAds(InterstitialTypeForScreen()); }
    void ShowInterstitial(engine::Callback<> onAdClosed, engine::Callback<> onShowFail) override;

    // Ads that the caller draws. The callback runs at once, also when there is no creative.
    void LoadIconAd() { GetPresenter().LoadAds(TVKAdsType::Icon); }
    void LoadBannerAd() { GetPresenter().LoadAds(TVKAdsType::Banner); }
    bool IsBannerAdsReady() { return GetPresenter().IsBannerAdsReady(); }
    void OnShowIconAd(OpenCallback onOpenAd) { HandOver(TVKAdsType::Icon, onOpenAd); }
    void OnShowBannderAd(OpenCallback onOpenAd) { HandOver(TVKAdsType::Banner, onOpenAd); }
    void OnShowSquareAd(OpenCallback onOpenAd) { HandOver(TVKAdsType::Square, onOpenAd); }

    // For the views. A click opens the creative's link.
    void OnClickAd(const TVKAdsData& creative);
    void OnCLoseAd(const TVKAdsData& creative) { GetPresenter().HandleAdClosed(creative); }

    // For the presenter.
    void SaveTVKAdsData(const std::string& text) override;
    std::string LoadTVKAdsData() override;
    void StartDownload(const AdsItem& item, const std::filesystem::path& folderPath,
                       engine::Callback<const AdsItem&> onComplete) override;
    void RemoveOldFiles(const std::filesystem::path& folderPath, int limit) override;
    bool IsNetworkEnabled() override;
    void SpawnVideoAds(const TVKAdsData& creative, engine::Callback<> onUserEarnedReward,
                       engine::Callback<> onAdClosed) override;
    void SpawnInterstitial(const TVKAdsData& creative, engine::Callback<> onAdClosed) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void GetConfig();
    void HandOver(TVKAdsType type, const OpenCallback& onOpenAd);

    static inline engine::Ref<AdInhouseController> instance;

    std::unique_ptr<AdInhouseModel> _model;
    std::unique_ptr<AdInhousePresenter> _presenter;
};

} // namespace tvk
