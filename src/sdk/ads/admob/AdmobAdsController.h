#pragma once

#include "engine/scene/Component.h"
#include "sdk/ads/admob/AdmobFormat.h"
#include "sdk/ads/admob/IAdmobRewardInterController.h"

namespace tvk {

// How the loading of one ad unit stands.
struct AdmobAdLoadStatus {
    std::string adUnitId;
    // Failures in a row.
    int loadFailCount = 0;
    // Requests ever started.
    int loadAttempt = 0;
    bool isLoading = false;
    bool loaded = false;
    bool disabled = false;
    engine::TaskHandle timeoutTask = {};
    engine::TaskHandle retryTask = {};
};

// What the two controllers share: the ads that they hold, the request with its time-out, and the
// reports on an ad's life. They differ in when they load, and in what they do when an ad ends.
// All waits are in game time.
class AdmobAdsController : public engine::Component, public IAdmobRewardInterController {
public:
    AdmobAdsController(const AdmobAdsController&) = delete;

    bool IsRewardAdUnitIdReady(const std::string& adUnitId) override;
    bool IsInterstitialAdUnitIdReady(const std::string& adUnitId) override;
    void SetAdmobConfig(const AdmobConfig& config) override { _admobConfig = config; }
    void SetHostRouter(AdmobAdsRouter* host) override;
    void SetTrackingSources(const TrackingSources& sources) override;

    bool IsVideoRewardAdsReady() override { return IsAnyReady(AdmobFormat::Reward); }
    bool IsInterstitialAdsReady() override { return IsAnyReady(AdmobFormat::Interstitial); }
    void LoadRewardedVideo() override { Load(AdmobFormat::Reward); }
    void LoadInterstitial() override { Load(AdmobFormat::Interstitial); }

protected:
    using Ad = AdmobFormat::Ad;

    static constexpr int LongestRetrySeconds = 60;

    // One ad unit of one format, and its ad from a successful load until it is destroyed.
    struct AdUnit {
        const std::string& Id() const { return status.adUnitId; }
        bool CanShow() const;
        // One that is on screen is only let go, and destroyed when its show ends.
        void DestroyAd();
        void EndShow(Ad& shown);

        const AdmobFormat& format;
        AdmobAdLoadStatus status;
        std::shared_ptr<Ad> ad = nullptr;
        std::shared_ptr<Ad> showingAd = nullptr;
    };

    // Those of the last show that started.
    struct ShowCallbacks {
        engine::Callback<> onUserEarnedReward;
        engine::Callback<> onAdClosed;
        engine::Callback<> onShowFail;
    };

    explicit AdmobAdsController(const char* logTag) : LogTag(logTag) {}

    const AdmobConfig& Cfg() const { return _admobConfig; }

    // Without the empty ones.
    void SetIds(const AdmobFormat& format, std::vector<std::string> adUnitIds);
    const std::vector<std::string>& Ids(const AdmobFormat& format) { return _ids[format.adType]; }
    // Made at first use. It lives as long as the controller does.
    AdUnit& UnitOf(const AdmobFormat& format, const std::string& adUnitId);

    // Nothing is ready while the tuning has ads switched off.
    bool IsReady(const AdmobFormat& format, const std::string& adUnitId);
    bool IsAnyReady(const AdmobFormat& format);

    void Request(AdUnit& unit);
    void LogLoadSuccess(const AdUnit& unit) const;
    void Hold(AdUnit& unit, std::shared_ptr<Ad> ad);
    // False when the library throws.
    bool TryShow(AdUnit& unit, engine::Callback<> onReward);

    const char* const LogTag;

private:
    void OnDestroyed() override;

    virtual void Load(const AdmobFormat& format) = 0;
    // There may be neither an ad nor an error.
    virtual void OnLoadEnded(AdUnit& unit, std::shared_ptr<Ad> ad,
                             const std::optional<platform::AdError>& error) = 0;
    // By now the unit may hold a later ad.
    virtual void OnClosed(AdUnit& unit, const Ad& ad) = 0;
    virtual void OnDisplayFailed(AdUnit& unit) = 0;

    engine::Task CoLoadTimeout(AdUnit& unit, int attempt, int timeoutSeconds);
    void RegisterCallbacks(AdUnit& unit);
    void OnPaid(const AdUnit& unit, const Ad& ad, const platform::AdValue& value) const;
    void OnClicked(const AdUnit& unit) const;

    AdmobConfig _admobConfig;
    engine::Ref<AdmobAdsRouter> _host;
    TrackingSources _sources{.getTargetLevel = [] { return std::string(); }};
    std::map<AdType, std::vector<std::string>> _ids;
    std::map<std::pair<AdType, std::string>, AdUnit> _units;
};

} // namespace tvk
