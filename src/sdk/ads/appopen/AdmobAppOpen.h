#pragma once

#include "sdk/ads/appopen/AppOpenWrapper.h"

namespace tvk {

// AdMob's own app-open ad, for one ad unit. It reports its loads; its shows are its owner's to
// report. The next ad is loaded as soon as one has paid or has failed to show.
class AdmobAppOpen final : public AppOpenWrapper {
public:
    explicit AdmobAppOpen(std::string adUnitId)
        : AppOpenWrapper("app_open_can_show"), _adUnitId(std::move(adUnitId)) {}
    ~AdmobAppOpen() override;

    // For an app without a router: one for the whole run, made once.
    static void Init(const std::string& adUnitId);
    static AdmobAppOpen* Instance();

    void LoadAd() override;
    bool IsReady() const override { return _appOpenAd && _appOpenAd->CanShow(); }
    // The callback marks the end of the attempt, not of the ad.
    void ShowAd(engine::Callback<> executeFinishCallBack) override;
    bool IsShowing() const { return _showingAd != nullptr; }
    // An ad that is on screen is destroyed when it ends.
    void DestroyAd() override;

    // The one on screen, else the one that is held, else null.
    const platform::AppOpenAd* GetAppOpenAd() const;

private:
    void OnLoadEnded(std::shared_ptr<platform::AppOpenAd> ad,
                     const std::optional<platform::AdError>& error);
    void RegisterEvents(platform::AppOpenAd& ad);
    void EndShow(platform::AppOpenAd& ad);

    std::string _adUnitId;
    std::shared_ptr<platform::AppOpenAd> _appOpenAd;
    std::shared_ptr<platform::AppOpenAd> _showingAd;
    bool _isLoading = false;
};

} // namespace tvk
