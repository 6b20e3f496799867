#pragma once

#include "engine/scene/Event.h"
#include "engine/values/Color.h"
#include "platform/AdError.h"
#include "platform/Service.h"

#include <optional>
#include <string>

namespace platform {

// What the mediation knows of an ad that has earned something.
struct MediationAdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    // In US dollars.
    double revenue = 0.0;
};

// What happens to ads of every format. Each event begins with the ad unit.
class MediatedAds {
public:
    engine::Event<const std::string&> onLoaded;
    engine::Event<const std::string&, const AdError&> onLoadFailed;
    engine::Event<const std::string&> onClicked;
    engine::Event<const std::string&, const std::optional<MediationAdInfo>&> onRevenuePaid;

    virtual ~MediatedAds() = default;
};

// Interstitials, or rewarded ads. A show uses up the loaded ad.
class MediatedFullScreenAds : public MediatedAds {
public:
    engine::Event<const std::string&> onDisplayed;
    engine::Event<const std::string&, const AdError&> onDisplayFailed;
    engine::Event<const std::string&> onHidden;
    // Rewarded ads only. It may come before or after the ad is hidden.
    engine::Event<const std::string&> onRewardReceived;

    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    // May throw.
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;
};

// A banner loads when it is created, and earns each time that it refreshes itself on screen.
class MediatedBanners : public MediatedAds {
public:
    enum class Position { BottomCentre, TopCentre };

    struct Layout {
        Position position = Position::BottomCentre;
        bool isAdaptive = false;
    };

    virtual void Create(const std::string& adUnitId, const Layout& layout) = 0;
    virtual void SetPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    // May throw.
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;
    virtual void Destroy(const std::string& adUnitId) = 0;
};

// The ad mediation (AppLovin MAX). Its events come on the main thread, in a later frame.
class AdMediation {
public:
    // With the device's country code, which may be empty.
    engine::Event<const std::string&> onInitialized;

    virtual ~AdMediation() = default;

    // May throw.
    virtual void Initialize() = 0;

    virtual MediatedFullScreenAds& Interstitials() = 0;
    virtual MediatedFullScreenAds& RewardedAds() = 0;
    virtual MediatedBanners& Banners() = 0;
};

} // namespace platform
