/*
 * Turns what happens to an ad into events for Firebase, AppsFlyer and the backend. There are two
 * entry points, one for whether an ad could be shown and one for an impression, and both branch on
 * the kind of ad and then, where it matters, on the placement. Show results go to Firebase, while
 * an impression may reach several sinks and, for some kinds, adds an event limited to one per UTC
 * day. The once-only and daily limits rest on the preferences and so survive a restart.
 */
#include "services/tracking/TrackingManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "platform/Attribution.h"
#include "sdk/analytics/TVKAnalytics.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsType.h"
#include "services/ads/RewardedAdPlacements.h"
#include "services/tracking/TrackingKeys.h"

using engine::Prefs;
using tvk::AdType;

namespace {

struct RewardedShowEvent {
    std::string_view placement;
    std::string_view eventName;
};

// Maps each rewarded placement to its show event. A placement without a row has no event name, so
// a new rewarded placement needs one here for its show results to be reported.
constexpr auto RewardedShowEvents = std::to_array<RewardedShowEvent>({
    {RewardedAdPlacements::AutoClick, TrackingEvents::RewardAutoClick},
    {RewardedAdPlacements::X2Coin, TrackingEvents::RewardDoubleCoin},
    {RewardedAdPlacements::SkipUpgradeTimeItem, TrackingEvents::RewardSkipItem},
    {RewardedAdPlacements::SkipUpgradeTimeCloth, TrackingEvents::RewardSkipOutfit},
    {RewardedAdPlacements::X2RankUp, TrackingEvents::RewardRankUp},
    {RewardedAdPlacements::X2Donate, TrackingEvents::RewardDonate},
    {RewardedAdPlacements::Afk, TrackingEvents::RewardAfk},
    {RewardedAdPlacements::Gift1, TrackingEvents::RewardGift1},
    {RewardedAdPlacements::Gift2, TrackingEvents::RewardGift2},
    {RewardedAdPlacements::Gift3, TrackingEvents::RewardGift3},
    {RewardedAdPlacements::Gift4, TrackingEvents::RewardGift4},
    {RewardedAdPlacements::Gift5, TrackingEvents::RewardGift5},
    {RewardedAdPlacements::Gift6, TrackingEvents::RewardGift6},
    {RewardedAdPlacements::Gift7, TrackingEvents::RewardGift7},
});

// The one place that spells the two outcomes, so every show result uses the same key and values.
TrackingManager::Parameters::value_type AdsStatus(bool success) {
    return {"ads_status", success ? "success" : "fail"};
}

void LogAdView(std::string_view targetLevel, AdType adType, std::string_view adWhere) {
    tvk::TVKAnalytics::AdsLog(std::string(targetLevel), adType, std::string(adWhere), "", "",
                              tvk::AdActionType::view);
}

} // namespace

// Interstitial and rewarded results go out through LogWithSnapshot. The other kinds carry only the
// status, plus the placement for an endcard.
void TrackingManager::LogFirebaseAdShowResult(AdsType adsType, std::string_view adWhere,
                                              bool success) {
    switch (adsType) {
    // The placement tells a start-up ad from one shown later; any placement but the splash one
    // counts as foreground.
    case AdsType::AppOpen:
        LogFirebaseAdsStateEvent(adWhere == ads::SplashAppOpenPlacement
                                     ? TrackingEvents::AoaLoading
                                     : TrackingEvents::AoaForeground,
                                 success);
        break;
    case AdsType::Interstitial:
    case AdsType::InterSplash:
        LogFirebaseAdsShowEvent(TrackingEvents::ShowInter, success);
        break;
    case AdsType::Rewarded:
        LogFirebaseAdsShowEvent(GetRewardedShowEvent(adWhere), success);
        break;
    case AdsType::Banner:
        LogFirebaseAdsStateEvent(TrackingEvents::ShowBanner, success);
        break;
    case AdsType::Native:
        LogFirebaseNativeShowResult(adWhere, success);
        break;
    }
}

// Only three placements are reported. A native ad anywhere else sends nothing from here.
void TrackingManager::LogFirebaseNativeShowResult(std::string_view adWhere, bool success) {
    if (adWhere == ads::SplashNativePlacement) {
        LogFirebaseAdsStateEvent(TrackingEvents::NativeLoading, success);
    } else if (adWhere == ads::ForegroundNativePlacement) {
        LogFirebaseAdsStateEvent(TrackingEvents::NativeForeground, success);
    } else if (adWhere == ads::EndcardPlacement) {
        DispatchTrackedEvent(TrackingEvents::NativeEndcard,
                             {{"ad_where", std::string(adWhere)}, AdsStatus(success)});
    }
}

void TrackingManager::LogFirebaseAdsStateEvent(std::string_view eventName, bool success) {
    DispatchTrackedEvent(eventName, {AdsStatus(success)});
}

void TrackingManager::LogFirebaseAdsShowEvent(std::string_view eventName, bool success) {
    LogWithSnapshot(eventName, {AdsStatus(success)});
}

std::string_view TrackingManager::GetRewardedShowEvent(std::string_view adWhere) {
    const auto row = std::ranges::find(RewardedShowEvents, adWhere, &RewardedShowEvent::placement);
    // No match gives an empty name, and a blank name sends nothing.
    return row != RewardedShowEvents.end() ? row->eventName : std::string_view();
}

// The sinks differ by kind. App-open ads have no daily event, only interstitial and rewarded ads
// reach AppsFlyer, and native ads take a path of their own.
void TrackingManager::LogAdImpression(AdsType adsType, std::string_view adWhere) {
    switch (adsType) {
    case AdsType::AppOpen:
        DispatchTrackedEvent(TrackingEvents::AoaImpression);
        TVK_AdsLog(AdType::appOpenAd, adWhere);
        break;
    case AdsType::Interstitial:
    case AdsType::InterSplash:
        DispatchTrackedEvent(TrackingEvents::InterImpression);
        // Comes on top of the event above, which is sent for each impression; this one passes only
        // the first time in a UTC day.
        LogFirebaseAdsImpressionOncePerDay(TrackingEvents::InterImpressionDay,
                                           TrackingKeys::InterImpressionDay);
        // Two AppsFlyer events for one impression: at the placement "home" they are
        // af_inters_displayed and then af_inters_home. A rewarded impression sends only the
        // displayed one.
        Appsflyer_AdsLog(AdType::interstitial, adWhere, true);
        Appsflyer_AdsLog(AdType::interstitial, adWhere, false);
        TVK_AdsLog(AdType::interstitial, adWhere);
        break;
    case AdsType::Rewarded:
        DispatchTrackedEvent(TrackingEvents::RewardImpression);
        LogFirebaseAdsImpressionOncePerDay(TrackingEvents::RewardImpressionDay,
                                           TrackingKeys::RewardImpressionDay);
        Appsflyer_AdsLog(AdType::videoReward, adWhere, true);
        TVK_AdsLog(AdType::videoReward, adWhere);
        break;
    case AdsType::Banner:
        DispatchTrackedEvent(TrackingEvents::BannerImpression);
        LogFirebaseAdsImpressionOncePerDay(TrackingEvents::BannerImpressionDay,
                                           TrackingKeys::BannerImpressionDay);
        TVK_AdsLog(AdType::banner, adWhere);
        break;
    case AdsType::Native:
        LogNativeImpression(adWhere, ads::GetTrackingLevel());
        break;
    }
}

void TrackingManager::LogFirebaseAdsImpressionOncePerDay(std::string_view eventName,
                                                         std::string_view key) {
    // The day changes at midnight UTC, not at the player's midnight. Impressions at 23:50 and
    // 00:10 UTC both send the event, though locally they may fall on the same day.
    const std::string today = engine::WallClock::UtcNow().ToString("yyyy-MM-dd");
    if (Prefs::GetString(key) == today) {
        return;
    }
    // Saved before the dispatch, so a second impression on the same day stops at the check above
    // even if the event is still queued for Firebase.
    Prefs::SetString(key, today);
    Prefs::Flush();
    DispatchTrackedEvent(eventName);
}

void TrackingManager::LogNativeImpression(std::string_view adWhere, std::string_view targetLevel) {
    // The view is logged for any placement, with the level the caller supplies; the counter below
    // is limited to two placements.
    LogAdView(targetLevel, AdType::native, adWhere);
    if (adWhere == ads::SplashNativePlacement || adWhere == ads::ForegroundNativePlacement) {
        SafeLogCounter(TrackingEvents::NativeImpression, {{"ad_where", std::string(adWhere)}});
    }
}

void TrackingManager::TVK_AdsLog(AdType adType, std::string_view adWhere) {
    // Rewarded views are always logged. The other kinds are logged only while non-reward ads are
    // enabled.
    if (adType == AdType::videoReward || !AdsManager::IsNonRewardAdsDisabled()) {
        LogAdView(ads::GetTrackingLevel(), adType, adWhere);
    }
}

void TrackingManager::Appsflyer_AdsLog(AdType adType, std::string_view adWhere, bool isDisplayed) {
    const bool isRewarded = adType == AdType::videoReward;
    auto* attribution = platform::Service<platform::Attribution>::Get();
    // Ends quietly if there is no attribution service or the ad is neither rewarded nor an
    // interstitial.
    if (!attribution || (!isRewarded && adType != AdType::interstitial)) {
        return;
    }
    if (isDisplayed) {
        // The placement plays no part in this event, so it is sent even if adWhere is blank.
        attribution->SendEvent(isRewarded ? "af_rewarded_displayed" : "af_inters_displayed", {});
    } else if (!engine::IsBlank(adWhere)) {
        const std::string prefix = isRewarded ? "af_rewarded_" : "af_inters_";
        // Spaces around the placement are trimmed so that they do not end up in the event name: "
        // home " for a rewarded ad gives af_rewarded_home.
        attribution->SendEvent(prefix + std::string(engine::Trim(adWhere)), {});
    }
}

// Limited by the mark in the preferences and not by a session count, so a later session sends the
// event if no earlier one did.
void TrackingManager::LogAdsShowFirstAdBreakFirstSession() {
    if (TryMarkOnce(TrackingKeys::FirstAdBreak)) {
        DispatchTrackedEvent(TrackingEvents::FirstAdBreak);
    }
}

void TrackingManager::LogAdsShowFirstInterSuccessFirstSession() {
    // The mark is taken before the dispatch and has its own key, so this event and the first ad
    // break do not block each other.
    if (TryMarkOnce(TrackingKeys::FirstInterSuccess)) {
        DispatchTrackedEvent(TrackingEvents::FirstInterSuccess);
    }
}
