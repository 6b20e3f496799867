#pragma once

#include "engine/values/EnumNames.h"
#include "engine/values/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace tvk {

// How the attribution service Adjust is set up.
struct AdjustInfo {
    AdjustInfo() = default;
    AdjustInfo(std::string_view appTokenKey, std::string environment, std::string_view sdkVersion);

    std::string appTokenKey;
    std::string environment;
    std::string sdkVersion;
    ENGINE_FIELDS(appTokenKey, environment, sdkVersion)
};

// How IronSource mediation is set up.
struct IronSourceInfo {
    IronSourceInfo() = default;
    IronSourceInfo(std::string_view appKey, std::string_view sdkVersion);

    std::string appKey;
    std::string sdkVersion;
    ENGINE_FIELDS(appKey, sdkVersion)
};

// How MAX mediation is set up.
struct MAXInfo {
    ENGINE_NESTED_ENUM(MAXAdFormat, Banner = 1, Interstitial = 2, MREC = 3, Native = 4,
                       Rewarded = 5, CollapsibleBanner = 6, AppOpen = 7);

    // An ad unit, and the name that the game asks for it by.
    struct MAXAdUnit {
        MAXAdUnit() = default;
        MAXAdUnit(std::string_view adUnitId, MAXAdFormat adFormat);

        std::string adName;
        std::string adUnitId;
        MAXAdFormat adFormat{};
        ENGINE_FIELDS(adName, adUnitId, adFormat)
    };

    // The adapter versions of one mediated network.
    struct MAXNeworkInfo {
        std::string network;
        std::string androidVersion;
        std::string iosVersion;
        ENGINE_FIELDS(network, androidVersion, iosVersion)
    };

    MAXInfo() = default;
    MAXInfo(std::string_view sdkKey, std::string_view sdkVersion, std::vector<MAXAdUnit> adUnits);

    std::string sdkKey;
    std::string sdkVersion;
    std::vector<MAXAdUnit> adUnits;
    ENGINE_FIELDS(sdkKey, sdkVersion, adUnits)
};

// How AdMob is set up.
struct AdmobInfo {
    enum class AdmobAdFormat {
        AppOpen = 1,
        Banner = 2,
        Interstitial = 3,
        NativeAd = 4,
        Rewarded = 5,
        RewardedIntersitial = 6,
        CollapsibleBanner = 7,
        Banner300x250 = 8,
    };

    // An ad unit, and the name that the game asks for it by.
    struct AdmobAdUnit {
        AdmobAdUnit() = default;
        AdmobAdUnit(std::string_view adUnitId, AdmobAdFormat adFormat);

        std::string adName;
        std::string adUnitId;
        AdmobAdFormat adFormat{};
        ENGINE_FIELDS(adName, adUnitId, adFormat)
    };

    AdmobInfo() = default;
    AdmobInfo(std::string_view admobAppId, std::vector<AdmobAdUnit> adUnits);

    std::string admobAppId;
    std::vector<AdmobAdUnit> adUnits;
    ENGINE_FIELDS(admobAppId, adUnits)
};

// How the Facebook SDK is set up.
struct FacebookInfo {
    std::string appId;
    std::string clientToken;
    ENGINE_FIELDS(appId, clientToken)
};

// All of the above in one report.
struct AppInfo {
    void SetAdjustInfo(AdjustInfo info) { adjustInfo = std::move(info); }
    void SetIronSourceInfo(IronSourceInfo info) { ironSourceInfo = std::move(info); }
    void SetMAXInfo(MAXInfo info) { maxInfo = std::move(info); }
    void SetAdmobInfo(AdmobInfo info) { admobInfo = std::move(info); }
    void SetFacebookInfo(FacebookInfo info) { facebookInfo = std::move(info); }

    AdjustInfo adjustInfo;
    IronSourceInfo ironSourceInfo;
    MAXInfo maxInfo;
    AdmobInfo admobInfo;
    FacebookInfo facebookInfo;
    std::string packageName;
    ENGINE_FIELDS(adjustInfo, ironSourceInfo, maxInfo, admobInfo, facebookInfo, packageName)
};

} // namespace tvk
