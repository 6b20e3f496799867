/*
 * Stands between the app and the ad controller: it gathers unit ids and tuning, waits for AdMob,
 * then makes one controller and passes loads, shows and readiness queries to it. OnCreated fills
 * the ids and the config; the first frame starts BootOnceAdmobIsUp, which hands both over and
 * starts the automatic loads. Until then loads do nothing, shows fail at once and nothing is
 * ready. Config that comes later is merged, cached in Prefs and passed on. A block on loading is
 * kept in Prefs for each format.
 */
#include "sdk/ads/admob/AdmobAdsRouter.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/time/WallClock.h"
#include "engine/values/NumberText.h"
#include "sdk/ads/admob/AdmobAdsRouterSettingsHelper.h"
#include "sdk/ads/admob/AdmobAdsRouterTracking.h"
#include "sdk/ads/admob/AdmobLibrary.h"
#include "sdk/ads/admob/AdmobStartUp.h"
#include "sdk/ads/admob/MultipleAdUnitIdAdmobAdsController.h"
#include "sdk/ads/admob/OneAdUnitIdAdmobAdsController.h"
#include "sdk/client/TVKClientBase.h"
#include "sdk/client/TVKInitialization.h"

namespace tvk {
namespace {

using engine::Callback;
using engine::Log;
using engine::Prefs;
using engine::TimeSpan;
using engine::WallClock;
using Counters = AdmobAdsRouterTracking;
using Slots = AdmobAdsRouterSettingsHelper;

constexpr const char* CachedConfigKey = "Prefs_AdmobAdsRouter_AdmobConfig";
constexpr const char* DisableRewardKey = "Prefs_AdmobAdsRouter_DisableLoadRewardUntilUtcTicks";
constexpr const char* DisableInterKey = "Prefs_AdmobAdsRouter_DisableLoadInterUntilUtcTicks";

// Stores the end of the block and not its length, so it runs on while the app is closed. A span of
// zero or less lifts the block instead, which the Clear methods use.
void SaveLocalLoadDisable(const char* prefKey, TimeSpan blockDuration) {
    if (blockDuration.Ticks() > 0) {
        // A span beyond the DateTime range is cut to it before the addition, which bounds the sum.
        const std::int64_t span = std::min(blockDuration.Ticks(), engine::DateTime::MaxTicks);
        Prefs::SetString(prefKey, std::to_string(WallClock::UtcNow().Ticks() + span));
    } else {
        Prefs::Delete(prefKey);
    }
    Prefs::Flush();
}

bool IsLocalLoadDisableActive(const char* prefKey) {
    if (!Prefs::Has(prefKey)) {
        return false;
    }
    const std::optional<std::int64_t> until = engine::TryParseInt64(Prefs::GetString(prefKey, ""));
    // The end itself is outside the block: with 1000 stored, tick 999 is blocked and 1000 is not.
    // Text that does not parse counts as no block, and is deleted below like an expired one.
    if (until && WallClock::UtcNow().Ticks() < *until) {
        return true;
    }
    SaveLocalLoadDisable(prefKey, {});
    return false;
}

template <class Controller>
Controller* AddController(engine::Object& parent, const char* name) {
    Controller& controller = parent.AddChild(name).template Add<Controller>();
    Log::Info("AdmobAdsRouter - Created {}", name);
    return &controller;
}

} // namespace

void AdmobAdsRouter::LoadRewardedVideo() {
    if (RequireController() && !IsRewardLoadLocallyDisabled()) {
        _controller->LoadRewardedVideo();
    }
}

bool AdmobAdsRouter::IsVideoRewardAdsReady() {
    // Asks _controller directly, since RequireController would count an early poll as an issue.
    return _controller && _controller->IsVideoRewardAdsReady();
}

void AdmobAdsRouter::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed,
                                  Callback<> onShowFail) {
    if (!RequireController()) {
        // Without a controller the caller gets onShowFail during this very call, and onAdClosed is
        // not called.
        onShowFail();
        return;
    }
    // Cleared before the show, so that a mark left by an earlier ad does not pass for a click on
    // this one.
    isRewardedClick = false;
    _controller->ShowVideoAds(onUserEarnedReward, onAdClosed, onShowFail);
}

bool AdmobAdsRouter::IsInterstitialAdsReady() {
    return _controller && _controller->IsInterstitialAdsReady();
}

void AdmobAdsRouter::LoadInterstitial() {
    if (RequireController() && !IsInterLoadLocallyDisabled()) {
        _controller->LoadInterstitial();
    }
}

void AdmobAdsRouter::ShowInterstitial(Callback<> onAdClosed, Callback<> onShowFail) {
    if (!RequireController()) {
        onShowFail();
        return;
    }
    isInterstitialClick = false;
    _controller->ShowInterstitial(onAdClosed, onShowFail);
}

bool AdmobAdsRouter::IsAutoLoadRewardVideo() const {
    // A value in the config wins even when it is false: scene true and config false give false.
    // With none in the config, the scene's true stands.
    return _admobConfig.isAutoLoadRewardVideo.value_or(_autoLoadRewardVideo);
}

bool AdmobAdsRouter::IsAutoLoadInterstitial() const {
    return _admobConfig.isAutoLoadInterstitial.value_or(_autoLoadInterstitial);
}

void AdmobAdsRouter::ReleaseMarkAdClick() {
    isInterstitialClick = false;
    isRewardedClick = false;
}

std::string AdmobAdsRouter::PrimaryRewardAdUnitId() const {
    return _rewardAdUnitIds.empty() ? "" : _rewardAdUnitIds.front();
}

std::string AdmobAdsRouter::PrimaryInterstitialAdUnitId() const {
    return _interAdUnitIds.empty() ? "" : _interAdUnitIds.front();
}

bool AdmobAdsRouter::IsRewardSlotReady(const std::string& slotName) const {
    // The id is looked up in the settings at each call. RewardHigh is not ready while the
    // RewardAll slot is empty, as the lookup then yields nothing.
    const std::optional<std::string> id = Slots::TryGetRewardSlotAdUnitId(slotName);
    return _controller && id && _controller->IsRewardAdUnitIdReady(*id);
}

bool AdmobAdsRouter::IsInterSlotReady(const std::string& slotName) const {
    const std::optional<std::string> id = Slots::TryGetInterSlotAdUnitId(slotName);
    return _controller && id && _controller->IsInterstitialAdUnitIdReady(*id);
}

void AdmobAdsRouter::SaveLocalDisableLoadReward(TimeSpan blockDuration) {
    SaveLocalLoadDisable(DisableRewardKey, blockDuration);
}

void AdmobAdsRouter::SaveLocalDisableLoadInter(TimeSpan blockDuration) {
    SaveLocalLoadDisable(DisableInterKey, blockDuration);
}

bool AdmobAdsRouter::IsRewardLoadLocallyDisabled() {
    return IsLocalLoadDisableActive(DisableRewardKey);
}

bool AdmobAdsRouter::IsInterLoadLocallyDisabled() {
    return IsLocalLoadDisableActive(DisableInterKey);
}

void AdmobAdsRouter::ClearLocalDisableLoadRewardAndInter() {
    ClearLocalDisableLoadReward();
    ClearLocalDisableLoadInter();
}

// Cached config goes in first and the current one, if there is one, is merged after it; the cache
// serves alone until then. Missing settings are counted but do not stop the set-up: both id lists
// just come out empty.
void AdmobAdsRouter::OnCreated() {
    admob::RaiseEventsOnMainThread();
    if (!TVKInitialization::TvkSettings()) {
        Counters::TVKSettingsNull();
    }
    Slots::ResolveFromTvkSettings(_rewardAdUnitIds, _interAdUnitIds);
    LoadCachedConfig();
    if (const auto& config = TVKClientBase::GetCurrentConfig()) {
        LoadConfigData(config->data);
    }
    TVKClientBase::OnGetConfig.Add({this, &AdmobAdsRouter::OnTvkConfigReceived});
}

void AdmobAdsRouter::OnDestroyed() {
    TVKClientBase::OnGetConfig.Remove({this, &AdmobAdsRouter::OnTvkConfigReceived});
}

void AdmobAdsRouter::LoadCachedConfig() {
    const std::string cached = Prefs::GetString(CachedConfigKey, "");
    if (cached.empty()) {
        return;
    }
    try {
        // FromJson throws before the assignment, so a bad cache leaves _admobConfig as it was.
        _admobConfig = MergeAdmobConfig(_admobConfig, engine::FromJson<AdmobConfig>(cached));
    } catch (const engine::JsonError& error) {
        Log::Warning("AdmobAdsRouter - Failed to parse cached admobConfig: {}", error.what());
    }
}

void AdmobAdsRouter::LoadConfigData(const std::optional<std::string>& configData) {
    try {
        if (const std::optional<std::string> section = AdmobConfig::FindSection(configData)) {
            _admobConfig = MergeAdmobConfig(_admobConfig, engine::FromJson<AdmobConfig>(*section));
            // Reached only once the section has parsed, so an unreadable one leaves the previous
            // cache in place. The section is kept as received, not as the merged result.
            Prefs::SetString(CachedConfigKey, *section);
            Prefs::Flush();
        }
    } catch (const engine::JsonError& error) {
        Counters::ConfigParseException();
        Log::Error("AdmobAdsRouter - Cannot read admobConfig: {}", error.what());
    }
}

void AdmobAdsRouter::OnTvkConfigReceived(ConfigResponse& response) {
    LoadConfigData(response.data);
    // Before boot there is no controller; the merged config then waits in _admobConfig until boot
    // passes it on.
    if (_controller) {
        _controller->SetAdmobConfig(_admobConfig);
    }
}

engine::Task AdmobAdsRouter::BootOnceAdmobIsUp() {
    // If AdMob never comes up, this wait does not end and no controller is made.
    co_await engine::Until([] { return TVKAdmobInitialization::IsInitSuccess(); });
    CreateController();
    _controller->SetHostRouter(this);
    // Filled by position, so the order must match the fields of TrackingSources.
    _controller->SetTrackingSources(
        {Safely(&AdmobAdsRouter::GetTargetLevel), Safely(&AdmobAdsRouter::GetGroup),
         Safely(&AdmobAdsRouter::GetSubGroup), Safely(&AdmobAdsRouter::GetUserType)});
    // Config and ids must be in before the loads below, since a request takes its time-out from
    // the config.
    _controller->SetAdmobConfig(_admobConfig);
    ReportMissingUnits();
    _controller->SetRewardAdUnitIds(_rewardAdUnitIds);
    _controller->SetInterstitialAdUnitIds(_interAdUnitIds);

    if (IsAutoLoadRewardVideo() && !_rewardAdUnitIds.empty() && !IsRewardLoadLocallyDisabled()) {
        _controller->LoadRewardedVideo();
    }
    if (IsAutoLoadInterstitial() && !_interAdUnitIds.empty() && !IsInterLoadLocallyDisabled()) {
        _controller->LoadInterstitial();
    }
    OnAdmobAdsRouterReady();
}

void AdmobAdsRouter::CreateController() {
    // The ids are already free of repeats: one unit in all three reward slots gives one id, and so
    // the single-unit controller. Three reward ids and one interstitial id give the multiple one,
    // which then serves both formats.
    if (_rewardAdUnitIds.size() > 1 || _interAdUnitIds.size() > 1) {
        _controller = AddController<MultipleAdUnitIdAdmobAdsController>(
            Owner(), "MultipleAdUnitIdAdmobAdsController");
    } else {
        _controller =
            AddController<OneAdUnitIdAdmobAdsController>(Owner(), "OneAdUnitIdAdmobAdsController");
    }
}

void AdmobAdsRouter::ReportMissingUnits() const {
    if (_rewardAdUnitIds.empty()) {
        Counters::RewardAdUnitIdEmpty();
        Log::Error("AdmobAdsRouter - RewardAdUnitId is empty");
    }
    if (_interAdUnitIds.empty()) {
        Counters::InterAdUnitIdEmpty();
        Log::Error("AdmobAdsRouter - InterstitialAdUnitId is empty");
    }
}

// A source that throws is logged, and reads as empty.
TextSource AdmobAdsRouter::Safely(std::string (AdmobAdsRouter::*source)()) {
    // The method runs when the returned source is called and not now, so a report gets the
    // player's values of that moment.
    return {this, [this, source] {
                std::string text;
                engine::Guarded(typeid(*this), [&] { text = (this->*source)(); });
                return text;
            }};
}

bool AdmobAdsRouter::RequireController() const {
    if (!_controller) {
        Counters::ControllerNull();
    }
    return static_cast<bool>(_controller);
}

} // namespace tvk
