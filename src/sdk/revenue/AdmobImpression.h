#pragma once

#include "platform/AdMob.h"
#include "sdk/revenue/TrackingSources.h"

namespace tvk {

// What reports call a kind of AdMob ad.
struct AdmobAdKind {
    std::string_view adUnitName;
    std::string_view format;
};

namespace admob_kind {

inline constexpr AdmobAdKind AppOpen{"App Open Ads", "app_open"};
inline constexpr AdmobAdKind Banner{"Banner", "banner"};
inline constexpr AdmobAdKind CollapsibleBanner{"Collapsible Banner", "collapsible_banner"};
inline constexpr AdmobAdKind Banner300x250{"Banner 300x250", "banner300x250"};
inline constexpr AdmobAdKind Interstitial{"Interstitial", "interstitial"};
inline constexpr AdmobAdKind Rewarded{"Rewarded", "rewarded"};
inline constexpr AdmobAdKind RewardedInterstitial{"Interstitial Reward", "interstitial_reward"};
inline constexpr AdmobAdKind Native{"Native Ad", "native_ad"};

} // namespace admob_kind

using PaidValue = std::optional<platform::AdValue>;

// One paid AdMob impression, and the steps of which the AdMob trackers make their reports.
struct AdmobImpression {
    AdmobAdKind kind;
    std::string adSource;
    std::string adUnitId;
    double revenue = 0.0;
    std::string currencyCode;

    // Nothing when the ad does not know which network filled it.
    static std::optional<std::string> TryGetSource(const platform::AdMobAd* ad);

    void LogFirebaseImpression() const;
    void LogAppsflyerRevenue(const std::string& placement) const;
    void LogTVKImpression(const TrackingSources& sources) const;
};

} // namespace tvk
