#pragma once

#include "engine/scene/Event.h"
#include "sdk/ads/TVKAdsType.h"

#include <exception>
#include <string>

namespace tvk {

// Carries requests from the facade to its coordinator, and the modules' notices to anyone.
class AdsEvents final {
public:
    using Callback = engine::Callback<>;
    using Text = const std::string&;

    static inline engine::Event<Callback /*onUserEarnedReward*/, Callback /*onAdClosed*/,
                                Callback /*onShowFail*/>
        OnVideoAdRequested;
    static inline engine::Event<Callback /*onShowCompleted*/, Callback /*onAdClosed*/,
                                Callback /*onShowFail*/>
        OnInterstitialRequested;
    static inline engine::Event<Text /*moduleName*/, TVKAdsType> OnAdShown;
    static inline engine::Event<Text /*moduleName*/, TVKAdsType, const std::exception&> OnAdFailed;
    static inline engine::Event<TVKAdsType, Text /*id*/> OnAdClicked;
    static inline engine::Event<TVKAdsType> OnAdClosed;

    // A listener's exception is counted and logged on its way to the caller.
    static void RaiseVideoAdRequested(Callback onUserEarnedReward, Callback onAdClosed,
                                      Callback onShowFail);
    static void RaiseInterstitialRequested(Callback onShowCompleted, Callback onAdClosed,
                                           Callback onShowFail);

    static void RaiseAdShown(Text moduleName, TVKAdsType type) {
        OnAdShown.Raise(moduleName, type);
    }
    static void RaiseAdFailed(Text moduleName, TVKAdsType type, const std::exception& error) {
        OnAdFailed.Raise(moduleName, type, error);
    }
    static void RaiseAdClicked(TVKAdsType type, Text id) { OnAdClicked.Raise(type, id); }
    static void RaiseAdClosed(TVKAdsType type) { OnAdClosed.Raise(type); }
};

} // namespace tvk
