#pragma once

#include "engine/values/Fields.h"

#include <map>
#include <optional>
#include <string>

namespace tvk {

struct AdmobAdsRouterAdUnitConfig {
    int loadFailMax = 2;
    ENGINE_FIELDS(loadFailMax)
};

// The tuning of the AdMob routers: the section "admobConfig" of the remote configuration. Times
// are in seconds, and a limit of zero or less is none.
struct AdmobConfig {
    // The section's JSON in a configuration's data, if it has one. Throws engine::JsonError.
    static std::optional<std::string> FindSection(const std::optional<std::string>& configData);

    bool canShowInterAppOpen = true;
    float aoaLoadingDelay = 6.0f;
    bool enableShowRewardInter = true;
    std::optional<bool> isAutoLoadRewardVideo;
    std::optional<bool> isAutoLoadInterstitial;
    // The base of the back-off.
    int retryDelay = 2;
    int retryMaxReward = 10;
    int retryMaxInter = 10;
    int delayLoadAfterHiddenSeconds = 0;
    int timeoutLoadRewardSeconds = 0;
    int timeoutLoadInterSeconds = 0;

    // Carried for the app; the routers do not read them.
    bool admobPriority = false;
    int delaySecondWaitMaxReward = 30;
    int delaySecondWaitMaxInter = 30;
    std::optional<std::map<std::string, AdmobAdsRouterAdUnitConfig>> adUnitConfig;

    ENGINE_FIELDS(canShowInterAppOpen, aoaLoadingDelay, enableShowRewardInter, admobPriority,
                  delaySecondWaitMaxReward, delaySecondWaitMaxInter, isAutoLoadRewardVideo,
                  isAutoLoadInterstitial, retryDelay, retryMaxReward, retryMaxInter,
                  delayLoadAfterHiddenSeconds, timeoutLoadRewardSeconds, timeoutLoadInterSeconds,
                  adUnitConfig)
};

// The incoming tuning, with those optional fields of the current one that it lacks.
AdmobConfig MergeAdmobConfig(const AdmobConfig& current, AdmobConfig incoming);

} // namespace tvk
