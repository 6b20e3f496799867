#pragma once

#include "sdk/ads/appopen/AppOpenWrapper.h"

#include <vector>

namespace tvk {

// Interstitials in the place of an app-open ad. The units of its waterfall load side by side, and
// the first that is ready is shown. It reports all but clicks itself, and loads only when asked.
class AdmobInterstitialAppOpen final : public AppOpenWrapper {
public:
    using Ids = std::vector<std::string>;
    template <class... Args>
    using UnitCallback = engine::Callback<const std::string& /*adUnitId*/, Args...>;

    // Each is called just before the plain event of its name.
    struct UnitCallbacks {
        UnitCallback<const std::optional<platform::AdValue>&> onAdPaid;
        UnitCallback<> onAdClicked;
        UnitCallback<> onAdImpressionRecorded;
        UnitCallback<> onAdFullScreenContentOpened;
        UnitCallback<> onAdFullScreenContentClosed;
        UnitCallback<const platform::AdError&> onAdFullScreenContentFailed;
    };

    explicit AdmobInterstitialAppOpen(const std::string& adUnitId);
    explicit AdmobInterstitialAppOpen(const Ids& adUnitIds);
    ~AdmobInterstitialAppOpen() override;

    // For an app without a router: one for the whole run, made once.
    static void Init(const std::string& adUnitId) { Init(Ids{adUnitId}); }
    static void Init(const Ids& adUnitIds);
    static AdmobInterstitialAppOpen* Instance();

    void LoadAd() override;
    void TryLoadAdForUnit(const std::string& adUnitId);
    bool IsReady() const override { return GetFirstReadyAdUnitId().has_value(); }
    std::optional<std::string> GetFirstReadyAdUnitId() const;
    // The one on screen, else the first that is ready, else null.
    const platform::InterstitialAd* GetInterstitialAd() const;

    // The callback runs when the ad has closed or failed.
    void ShowAd(engine::Callback<> executeFinishCallBack) override;

    // An ad that is on screen is destroyed when it ends.
    void RemoveLoadedInterstitial(const std::string& adUnitId);
    void DestroyAd() override;

    void SetUnitCallbacks(UnitCallbacks callbacks) { _withUnit = std::move(callbacks); }

    // Passes over those that are empty or listed.
    static void AppendNormalizedIds(const Ids& source, Ids& target);

private:
    using Ad = platform::InterstitialAd;

    static constexpr const char* LogTag = "[InterAppOpen]";

    bool IsUnitReady(const std::string& adUnitId) const;
    void OnLoadEnded(const std::string& adUnitId, std::shared_ptr<Ad> ad,
                     const std::optional<platform::AdError>& error);
    void RegisterEvents(const std::string& adUnitId, Ad& ad);
    void OnPaid(const std::string& adUnitId, const std::optional<platform::AdValue>& value) const;
    void EndShow(const std::string& adUnitId, Ad& ad);
    void LogSkippedShow() const;

    static inline engine::Callback<> _onAdClosed;

    Ids _adUnitIds;
    std::map<std::string, std::shared_ptr<Ad>> _interstitialByUnitId;
    std::shared_ptr<Ad> _showingAd;
    UnitCallbacks _withUnit;
};

} // namespace tvk
