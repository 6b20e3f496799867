#pragma once

#include "engine/scene/Event.h"
#include "engine/values/EnumNames.h"
#include "platform/Service.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Hears where the install came from. The data is a JSON text; every call is on the main thread.
class ConversionDataReceiver {
public:
    virtual ~ConversionDataReceiver() = default;

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

ENGINE_ENUM(MediationNetwork, GoogleAdMob, ApplovinMax);

// What one ad impression earned.
struct AdRevenue {
    std::string networkName;
    MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
    std::string currencyCode;
    double revenue = 0.0;
};

// The attribution library (AppsFlyer). It takes events whether or not it has been started.
class Attribution {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    // The status codes with which its server answered the start and each event.
    engine::Event<int> onRequestResponse;
    engine::Event<int> onInAppResponse;

    virtual ~Attribution() = default;

    virtual void Initialize(std::string_view devKey, std::string_view appId,
                            engine::Ref<ConversionDataReceiver> receiver) = 0;
    virtual void Start() = 0;

    // These two may throw.
    virtual void SendEvent(std::string_view name, const Values& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const Values& additionalParameters) = 0;

    // Writes to the library's own log.
    virtual void Log(std::string_view tag, std::string_view text) = 0;
};

} // namespace platform
