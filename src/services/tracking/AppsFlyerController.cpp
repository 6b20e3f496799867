/*
 * Connects the game to the attribution library. The first frame hooks up the response logging and
 * starts the library with this object as the receiver of conversion data. Purchases go out as
 * events carrying the game's share of the price, and conversion results are logged and handed on
 * to the backend analytics.
 */
#include "services/tracking/AppsFlyerController.h"

#include "engine/values/NumberText.h"
#include "sdk/analytics/TVKAppflyers.h"

using engine::Decimal;
using engine::IsBlank;
using AttributionService = platform::Service<platform::Attribution>;

namespace {

// This is 0.8, so a price of 4.99 gives 3.992 and is reported as "3.99".
constexpr Decimal RevenueShare = Decimal::Scaled(8, 1);

void LibraryLog(std::string_view tag, std::string_view text) {
    if (auto* attribution = AttributionService::Get()) {
        attribution->Log(tag, text);
    }
}

void LogResponse(int statusCode) {
    LibraryLog("AppsFlyerOnRequestResponse", " status code " + std::to_string(statusCode));
}

} // namespace

void AppsFlyerController::OnFirstFrame() {
    if (auto* attribution = AttributionService::Get()) {
        // The handlers are added before the library starts, so that the first responses are logged
        // too. Both events share one handler, and their log lines look alike.
        attribution->onInAppResponse.Add(&LogResponse);
        attribution->onRequestResponse.Add(&LogResponse);
        // The key and the app id are read here, so they must be set before the first frame.
        attribution->Initialize(devKey, appId, this);
        attribution->Start();
    }
}

void AppsFlyerController::PurchaseEvent(std::string_view productId, Decimal localizedPrice,
                                        std::string_view isoCurrencyCode) {
    auto* attribution = AttributionService::Get();
    // Without the library, a product id or a positive price, nothing is sent and the caller is not
    // told.
    if (!attribution || IsBlank(productId) || localizedPrice <= 0) {
        return;
    }
    const platform::Attribution::Values values{
        {"af_revenue", GetAppsflyerRevenue(localizedPrice)},
        {"af_content_id", std::string(productId)},
        {"af_currency", std::string(IsBlank(isoCurrencyCode) ? "USD" : isoCurrencyCode)},
        {"af_quantity", "1"},
    };
    attribution->SendEvent("af_purchase", values);
}

std::string AppsFlyerController::GetAppsflyerRevenue(Decimal amount) {
    return engine::FormatNumber(amount * RevenueShare, "0.00");
}

void AppsFlyerController::onConversionDataSuccess(const std::string& conversionData) {
    LibraryLog("onConversionDataSuccess", conversionData);
    tvk::TVKAppflyers::LogConversionDataSuccess(conversionData);
}

void AppsFlyerController::onConversionDataFail(const std::string& error) {
    LibraryLog("onConversionDataFail", error);
    tvk::TVKAppflyers::LogConversionDataFail(error);
}

// This callback and the next one are only logged; nothing is passed on to the backend.
void AppsFlyerController::onAppOpenAttribution(const std::string& attributionData) {
    LibraryLog("onAppOpenAttribution: This method was replaced by UDL. This is a fake call.",
               attributionData);
}

void AppsFlyerController::onAppOpenAttributionFailure(const std::string& error) {
    LibraryLog("onAppOpenAttributionFailure: This method was replaced by UDL. This is a fake call.",
               error);
}
