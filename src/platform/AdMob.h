#pragma once

#include "engine/scene/Event.h"
#include "engine/values/EnumNames.h"
#include "platform/AdError.h"
#include "platform/Service.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What an impression earned.
struct AdValue {
    static constexpr double MicrosPerUnit = 1'000'000.0;

    std::int64_t micros = 0;
    std::string currencyCode;
};

// The network that filled a request.
class AdAdapterInfo {
public:
    virtual ~AdAdapterInfo() = default;

    // May throw.
    virtual std::string SourceName() const = 0;
};

// How a request was answered.
struct AdResponseInfo {
    std::string description;
    // May be null.
    std::shared_ptr<const AdAdapterInfo> loadedAdapter;
};

// One loaded ad. It outlives the event that it is raising, so a listener may destroy and drop it.
class AdMobAd {
public:
    engine::Event<const std::optional<AdValue>&> onPaid;
    engine::Event<> onImpression;
    engine::Event<> onClicked;

    virtual ~AdMobAd() = default;

    virtual std::optional<AdResponseInfo> ResponseInfo() const = 0;
    // It can no longer be shown. A show that has begun still reports its end.
    virtual void Destroy() = 0;
};

// Good for one show, which either opens and closes, or fails.
class AdMobFullScreenAd : public AdMobAd {
public:
    engine::Event<> onOpened;
    engine::Event<> onClosed;
    engine::Event<const AdError&> onDisplayFailed;

    virtual bool CanShow() const = 0;
};

// Each Show may throw.
class AppOpenAd : public AdMobFullScreenAd {
public:
    virtual void Show() = 0;
};

class InterstitialAd : public AdMobFullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public AdMobFullScreenAd {
public:
    // The reward may come before or after the close.
    virtual void Show(engine::Callback<> onReward) = 0;
};

// Kinds that nothing here loads, but whose revenue the trackers can report.
class RewardedInterstitialAd : public AdMobFullScreenAd {};
class BannerView : public AdMobAd {};
class NativeAd : public AdMobAd {};

// Whether each of the library's adapters came up, by name.
struct AdMobInitializationStatus {
    std::map<std::string, bool> adapterIsReady;
};

ENGINE_ENUM(AppState, Background, Foreground);

// Google Mobile Ads. Answers come in a later frame.
class AdMob {
public:
    // Gets the ad or an error. Be ready for both, and for neither.
    template <class Ad>
    using LoadCallback = engine::Callback<std::shared_ptr<Ad>, const std::optional<AdError>&>;

    // Units that serve test ads. A build for phones puts the network's published ones here.
    static constexpr std::string_view SampleAppOpenUnit = "sample-app-open";
    static constexpr std::string_view SampleNativeUnit = "sample-native";

    engine::Event<AppState> onAppStateChanged;

    virtual ~AdMob() = default;

    virtual void RaiseEventsOnMainThread() = 0;
    // May be called more than once; every caller is answered.
    virtual void Initialize(engine::Callback<const AdMobInitializationStatus&> onDone) = 0;

    // Each sends an empty request.
    virtual void LoadAppOpen(const std::string& adUnitId, LoadCallback<AppOpenAd> onDone) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId,
                                  LoadCallback<InterstitialAd> onDone) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, LoadCallback<RewardedAd> onDone) = 0;
};

} // namespace platform
