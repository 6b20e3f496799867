#pragma once

#include "engine/scene/Event.h"
#include "sdk/ads/inhouse/AdInhouseModel.h"

namespace tvk {

// What the in-house presenter needs of the device and the screen.
class IAdInhouseView {
public:
    virtual ~IAdInhouseView() = default;

    virtual void SaveTVKAdsData(const std::string& text) = 0;
    virtual std::string LoadTVKAdsData() = 0;
    // A download that fails does not complete.
    virtual void StartDownload(const AdsItem& item, const std::filesystem::path& folderPath,
                               engine::Callback<const AdsItem&> onComplete) = 0;
    // A folder that has reached the limit is emptied whole.
    virtual void RemoveOldFiles(const std::filesystem::path& folderPath, int limit) = 0;
    virtual bool IsNetworkEnabled() = 0;
    virtual void SpawnVideoAds(const TVKAdsData& creative, engine::Callback<> onUserEarnedReward,
                               engine::Callback<> onAdClosed) = 0;
    virtual void SpawnInterstitial(const TVKAdsData& creative, engine::Callback<> onAdClosed) = 0;
};

// What the coordinator asks of the in-house module. A show tells whether it started.
class IAdInhousePresenter {
public:
    using Callback = engine::Callback<>;

    virtual ~IAdInhousePresenter() = default;

    virtual void Initialize() = 0;
    virtual bool IsVideoRewardAdsReady() = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    // The type has no creative until the new one is in place.
    virtual void LoadAds(TVKAdsType type) = 0;
    virtual bool ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed,
                              Callback onShowFail) = 0;
    virtual bool ShowVideoAds(TVKAdsType type, Callback onUserEarnedReward, Callback onAdClosed,
                              Callback onShowFail) = 0;
    virtual bool ShowInterstitial(Callback onAdClosed, Callback onShowFail) = 0;
    virtual bool ShowInterstitial(TVKAdsType type, Callback onAdClosed, Callback onShowFail) = 0;
    // For an icon, a banner or a square, which the caller draws.
    virtual bool ShowIconAd(TVKAdsType type) = 0;
    virtual OptionalCreative GetAdsData(TVKAdsType type) = 0;
    virtual void RaiseAdFailed(TVKAdsType type, const std::exception& error) = 0;
    virtual void HandleConfigLoaded(const TVKAds::AdsConfig& config) = 0;
};

// Keeps a creative of each type in stock. Each show is reported, and fetches the next.
class AdInhousePresenter final : public engine::Referable, public IAdInhousePresenter {
public:
    engine::Event<const TVKAdsData&> OnAdClickEvent;
    engine::Event<const TVKAdsData&> OnAdOpenedEvent;
    engine::Event<const TVKAdsData&> OnAdCloseEvent;
    engine::Event<const TVKAdsData&, const std::exception&> OnAdOpenFailEvent;
    engine::Event<const std::exception&> OnAdLoadFailEvent;

    // Both must outlive it.
    AdInhousePresenter(IAdInhouseView& view, AdInhouseModel& model) : _view(view), _model(model) {}

    void Initialize() override;
    void HandleConfigLoaded(const TVKAds::AdsConfig& config) override;

    // Nothing is ready without a network, though it could be shown.
    bool IsVideoRewardAdsReady() override { return IsReady(TVKAdsType::VideoAdPortrait); }
    bool IsInterstitialAdsReady() override { return IsReady(TVKAdsType::AdFullPortrait); }
    bool IsBannerAdsReady() { return IsReady(TVKAdsType::Banner); }
    OptionalCreative GetAdsData(TVKAdsType type) override { return _model.GetAdsData(type); }

    // Creatives are loaded by type.
    void LoadRewardedVideo() override {}
    void LoadInterstitial() override {}
    void LoadAds(TVKAdsType type) override;

    bool ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed,
                      Callback onShowFail) override;
    bool ShowVideoAds(TVKAdsType type, Callback onUserEarnedReward, Callback onAdClosed,
                      Callback onShowFail) override;
    bool ShowInterstitial(Callback onAdClosed, Callback onShowFail) override;
    bool ShowInterstitial(TVKAdsType type, Callback onAdClosed, Callback onShowFail) override;
    bool ShowIconAd(TVKAdsType type) override;

    void HandleAdClicked(const TVKAdsData& creative) const { OnAdClickEvent.Raise(creative); }
    void HandleAdClosed(const TVKAdsData& creative) const { OnAdCloseEvent.Raise(creative); }
    void RaiseAdFailed(TVKAdsType type, const std::exception& error) override;

private:
    bool IsReady(TVKAdsType type) { return _view.IsNetworkEnabled() && GetAdsData(type); }

    void Fetch(const Campaign& campaign, const AdsItem& item);
    void Store(const Campaign& campaign, const AdsItem& item);
    void SaveData() { _view.SaveTVKAdsData(_model.SerializeData()); }

    bool Show(TVKAdsType type, const CreativeCallback& spawn, const char* issueCounter,
              const Callback& onShowFail);
    void HandleLoadFail(TVKAdsType type);
    void HandleShowFail(const TVKAdsData& creative, const std::exception& error);

    IAdInhouseView& _view;
    AdInhouseModel& _model;
};

} // namespace tvk
