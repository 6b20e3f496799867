#pragma once

#include "engine/values/Decimal.h"
#include "foundation/singletons/Singleton.h"
#include "platform/Attribution.h"

#include <string>
#include <string_view>

// Starts the attribution library, tells it of purchases, and passes on to the backend what it
// learns of where the install came from.
class AppsFlyerController final : public Singleton<AppsFlyerController>,
                                  public platform::ConversionDataReceiver {
public:
    std::string devKey;
    std::string appId;

    static void PurchaseEvent(std::string_view productId, engine::Decimal localizedPrice,
                              std::string_view isoCurrencyCode);
    // The game's share of a price, with two decimals.
    static std::string GetAppsflyerRevenue(engine::Decimal amount);
    // Plain events are switched off: only purchases and ads are attributed.
    static void SendEvent(std::string_view /*eventName*/) {}

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void OnFirstFrame() override;
};
