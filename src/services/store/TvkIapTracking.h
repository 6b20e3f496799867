#pragma once

#include "platform/Store.h"

#include <optional>
#include <string>
#include <string_view>

// Reports purchases: each attempt's progress, and each sale to the backend and to attribution.
// It only reports. No answer grants or takes back anything, and no failure reaches the caller.
class TvkIapTracking final {
public:
    static constexpr char RemoveAdsProductName[] = "remove_ads";
    static constexpr char RemoveAdsTicketProductName[] = "remove_ads_ticket";
    static constexpr char PrefLoggedTxPrefix[] = "ko19_iap_tvk_tx_";

    // The statuses from 0 to 6 are the store's failure reasons.
    static constexpr int TvkStatusStart = -1;
    static constexpr int TvkStatusUnknown = 7;
    static constexpr int TvkStatusSuccess = 8;

    TvkIapTracking() = delete;

    // Gives the id under which the rest of this attempt is reported.
    static std::string BeginPurchase(std::string_view productName);
    static void LogSuccess(const std::string& orderId, const std::string& storeOrderId,
                           std::string_view productName);
    static void LogFail(const std::string& orderId, std::string_view productName, int status);
    static void LogFail(const std::string& orderId, std::string_view productName,
                        platform::PurchaseFailureReason reason);
    static int MapToTvkFailStatus(platform::PurchaseFailureReason reason);
    static int ClampFailStatus(int status);

    // Attribution hears of every call; the backend only until it has accepted the purchase.
    static void VerifyAndTrackRevenue(const platform::Product& product,
                                      const platform::Order& order, std::string_view productName);

    // Empty when unknown.
    static std::string TryGetStoreOrderId(const platform::Order& order);
    static std::optional<std::string> TryGetPurchaseToken(const platform::Order& order);
};
