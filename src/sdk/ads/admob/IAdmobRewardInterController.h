#pragma once

#include "sdk/ads/IAdsInterface.h"
#include "sdk/ads/admob/AdmobConfig.h"
#include "sdk/revenue/TrackingSources.h"

#include <vector>

namespace tvk {

class AdmobAdsRouter;

// What does the AdMob router's work.
class IAdmobRewardInterController : public IAdsInterface {
public:
    // In the order of their priority.
    virtual void SetRewardAdUnitIds(const std::vector<std::string>& adUnitIds) = 0;
    virtual void SetInterstitialAdUnitIds(const std::vector<std::string>& adUnitIds) = 0;
    virtual bool IsRewardAdUnitIdReady(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialAdUnitIdReady(const std::string& adUnitId) = 0;

    virtual void SetAdmobConfig(const AdmobConfig& config) = 0;
    virtual void SetHostRouter(AdmobAdsRouter* host) = 0;
    // A source that is left empty stays as it was.
    virtual void SetTrackingSources(const TrackingSources& sources) = 0;
};

} // namespace tvk
