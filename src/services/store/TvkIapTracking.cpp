/*
 * Reports in-app purchases to analytics, attribution and the backend. An attempt gets an id at its
 * start, and the same id must come back with its success or failure so that the events can be
 * joined. A completed sale goes to attribution first and then, if its token has not been accepted
 * before, to the backend for a check. Accepted tokens are remembered in the preferences, so the
 * memory outlasts the process.
 */
#include "services/store/TvkIapTracking.h"

#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/values/Random.h"
#include "engine/values/Regex.h"
#include "sdk/analytics/TVKAnalytics.h"
#include "sdk/services/Inapp.h"
#include "services/tracking/AppsFlyerController.h"

#include <array>

using engine::IsBlank;
using engine::Log;
using engine::Prefs;
using platform::Order;
using platform::Store;

namespace {

// The fallback is returned as it stands, without trimming.
std::string TrimmedOr(std::string_view text, std::string_view fallback = {}) {
    return std::string(IsBlank(text) ? fallback : engine::Trim(text));
}

// A version 4 GUID.
std::string NewGuid() {
    // Keeps the topmost bits of the random value. The count must lie between 1 and 64, since a
    // shift by the full width is undefined.
    const auto bits = [](int count) { return engine::Random::Bits() >> (64 - count); };
    // The literal 4 in the format is the version digit, which leaves 12 random bits for the third
    // group. Setting 0x8000 over 14 random bits keeps the fourth group between 8000 and bfff, as
    // the GUID variant demands.
    const std::array parts{bits(32), bits(16), bits(12), bits(14) | 0x8000U, bits(48)};
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", parts[0], parts[1], parts[2],
                       parts[3], parts[4]);
}

void LogProgress(const std::string& orderId, const std::string& storeOrderId,
                 std::string_view productName, int status) {
    const std::string name = TrimmedOr(productName, TvkIapTracking::RemoveAdsProductName);
    try {
        std::vector<tvk::Parameter> parameters{{"orderId", orderId}};
        // The store's order id goes out with a success only; the other statuses ignore the
        // argument.
        if (status == TvkIapTracking::TvkStatusSuccess) {
            parameters.emplace_back("storeOrderId", storeOrderId);
        }
        parameters.emplace_back("productName", name);
        parameters.emplace_back("status", status);
        tvk::TVKAnalytics::LogEvent("iap_progress", parameters);
        Log::Info("[TvkIap] iap_progress status={0} orderId={1} product={2}", status, orderId,
                  name);
    } catch (const std::exception& error) {
        // Swallowed here, so that a failing report cannot break off the purchase that it
        // describes.
        Log::Warning("[TvkIap] iap_progress failed: {}", error.what());
    }
}

void TryLogAppsFlyer(const std::string& productId, const platform::ProductDetails& details) {
    // The attribution call drops such a price silently, so the check is made here too, where it
    // leaves a warning.
    if (details.price <= 0) {
        Log::Warning("[TvkIap] AppsFlyer skip: invalid price for {}.", productId);
        return;
    }
    const std::string currency = TrimmedOr(details.isoCurrencyCode, "USD");
    try {
        AppsFlyerController::PurchaseEvent(productId, details.price, currency);
        Log::Info("[TvkIap] AppsFlyer logged {} value={} {}", productId, details.price.ToString(),
                  currency);
    } catch (const std::exception& error) {
        Log::Warning("[TvkIap] AppsFlyer failed: {}", error.what());
    }
}

// Installs already hold keys made with this hash, so it cannot change.
std::string VerifiedKey(std::string_view purchaseToken) {
    constexpr std::uint32_t Seed = 5381;
    constexpr std::uint32_t SecondLaneFactor = 1566083941;

    // Units at even positions feed the first lane and those at odd positions the second. For the
    // token "A" the first lane becomes (5381 * 33) ^ 65 = 177636 and the second keeps its seed.
    // The arithmetic must stay unsigned and 32 bits wide, because the wrap-around is part of the
    // result, and the input must stay UTF-16 units, because bytes would give other keys for text
    // beyond ASCII.
    std::array lanes{Seed, Seed};
    std::size_t position = 0;
    for (const char16_t unit : engine::ToUtf16(purchaseToken)) {
        std::uint32_t& lane = lanes[position++ % lanes.size()];
        lane = (lane * 33) ^ unit;
    }
    return fmt::format("{}{:X}", TvkIapTracking::PrefLoggedTxPrefix,
                       lanes[0] + lanes[1] * SecondLaneFactor);
}

bool HasAlreadyVerified(std::string_view purchaseToken) {
    return Prefs::GetInt(VerifiedKey(purchaseToken)) == 1;
}

void MarkVerified(std::string_view purchaseToken) {
    // Flushed at once, so that the mark does not wait for some later save.
    Prefs::SetInt(VerifiedKey(purchaseToken), 1);
    Prefs::Flush();
}

std::string TryGetAbTestGroup() {
    try {
        // Without a remote config the group is empty, and the purchase is reported all the same.
        return RemoteConfig::Exists() ? TrimmedOr(RemoteConfig::Instance()->AbTestGroup) : "";
    } catch (const std::exception& error) {
        Log::Warning("[TvkIap] AbTestGroup read failed: {}", error.what());
        return {};
    }
}

void ReportToBackend(const std::string& storeProductId, const std::string& catalogId,
                     const std::string& purchaseToken, std::string_view productName) {
    const std::string targetLevel = engine::EnumName(StaticVariables::HouseTypeCurrent());
    const std::string group = TryGetAbTestGroup();
    // The log gets the length of the token, not the token itself.
    Log::Info("[TvkIap] Verify productId={3} catalogId={4} tokenLen={0} targetLevel={1} group={2}",
              engine::Utf16Length(purchaseToken), targetLevel, group, storeProductId, catalogId);

    // The callbacks hold copies, so they do not depend on the caller's strings when the answer
    // comes. Only a valid answer marks the token: after an invalid one or an exception, a later
    // call with the same purchase asks the backend again.
    const auto onValid = [storeProductId, purchaseToken] {
        Log::Info("[TvkIap] TVK Inapp valid: {}", storeProductId);
        MarkVerified(purchaseToken);
    };
    const auto onInvalid = [storeProductId] {
        Log::Warning("[TvkIap] TVK Inapp invalid: {}", storeProductId);
    };
    try {
        // A blank product name gives way to the catalog id.
        const std::string name(IsBlank(productName) ? catalogId : productName);
        const tvk::InappData data(targetLevel, storeProductId, purchaseToken, name, group);
        tvk::Inapp::Check(data, engine::Callback<>::Unowned(onValid),
                          engine::Callback<>::Unowned(onInvalid));
    } catch (const std::exception& error) {
        Log::Warning("[TvkIap] TVK Verify exception: {}", error.what());
    }
}

// Receipts differ from store to store, and need not be JSON as a whole.
std::string TryExtractJsonStringField(std::string_view text, std::string_view fieldName) {
    // The \Q and \E make the field name literal, whatever characters it holds. Blanks around the
    // colon are allowed, so "orderId" : "X1" gives X1. An empty value does not match and counts as
    // missing.
    const engine::Regex field(fmt::format(R"re("\Q{}\E"\s*:\s*"([^"]+)")re", fieldName));
    const std::optional<engine::RegexMatch> match = field.Match(text);
    return match ? (*match)[1] : std::string();
}

// What the store says, or failing that what the order's receipt does.
std::string ReadOrderField(const Order& order, std::string (Store::*ask)(const Order&) const,
                           std::string_view receiptField, std::string_view failureWarning) {
    std::string value;
    try {
        // With no store service, or when the question throws, the value stays empty and the
        // receipt is searched below.
        if (const Store* store = platform::Service<Store>::Get()) {
            value = (store->*ask)(order);
        }
    } catch (const std::exception& error) {
        Log::Warning("{}{}", failureWarning, error.what());
    }
    return TrimmedOr(IsBlank(value) ? TryExtractJsonStringField(order.receipt, receiptField)
                                    : value);
}

} // namespace

std::string TvkIapTracking::BeginPurchase(std::string_view productName) {
    std::string orderId = NewGuid();
    LogProgress(orderId, {}, productName, TvkStatusStart);
    return orderId;
}

void TvkIapTracking::LogSuccess(const std::string& orderId, const std::string& storeOrderId,
                                std::string_view productName) {
    if (IsBlank(orderId)) {
        Log::Warning("[TvkIap] LogSuccess skip: empty orderId.");
        return;
    }
    // A missing store order id is worth a warning but does not stop the event, since the attempt
    // would otherwise have a start and no end.
    if (IsBlank(storeOrderId)) {
        Log::Warning("[TvkIap] storeOrderId empty — vẫn log status=8.");
    }
    LogProgress(orderId, TrimmedOr(storeOrderId), productName, TvkStatusSuccess);
}

void TvkIapTracking::LogFail(const std::string& orderId, std::string_view productName, int status) {
    if (IsBlank(orderId)) {
        Log::Warning("[TvkIap] LogFail skip: empty orderId.");
        return;
    }
    // The empty store order id is not sent, because the clamped status is never the success one.
    LogProgress(orderId, {}, productName, ClampFailStatus(status));
}

void TvkIapTracking::LogFail(const std::string& orderId, std::string_view productName,
                             platform::PurchaseFailureReason reason) {
    LogFail(orderId, productName, MapToTvkFailStatus(reason));
}

int TvkIapTracking::MapToTvkFailStatus(platform::PurchaseFailureReason reason) {
    // The cast relies on the numeric values of the store's reasons, so a change in their order
    // changes what is reported.
    return ClampFailStatus(static_cast<int>(reason));
}

int TvkIapTracking::ClampFailStatus(int status) {
    // 0 to 6 pass unchanged and all else becomes 7. A stray -1 or 8 therefore cannot make a
    // failure look like a start or a success.
    return status >= 0 && status < TvkStatusUnknown ? status : TvkStatusUnknown;
}

void TvkIapTracking::VerifyAndTrackRevenue(const platform::Product& product, const Order& order,
                                           std::string_view productName) {
    if (!product.details) {
        Log::Warning("[TvkIap] Verify skip: product/metadata null.");
        return;
    }
    // The store's own id is preferred, with the catalog id standing in when it is blank.
    const std::string storeProductId = TrimmedOr(product.storeSpecificId, product.definition.id);
    if (IsBlank(storeProductId)) {
        Log::Warning("[TvkIap] Verify skip: empty productId.");
        return;
    }
    // Comes before the token checks, so a sale with a missing or already accepted token is still
    // attributed.
    TryLogAppsFlyer(storeProductId, *product.details);

    const std::optional<std::string> purchaseToken = TryGetPurchaseToken(order);
    if (!purchaseToken) {
        Log::Warning("[TvkIap] Verify skip: missing purchaseToken.");
    } else if (HasAlreadyVerified(*purchaseToken)) {
        Log::Info("[TvkIap] Verify skip duplicate tx: {}", storeProductId);
    } else {
        ReportToBackend(storeProductId, product.definition.id, *purchaseToken, productName);
    }
}

std::string TvkIapTracking::TryGetStoreOrderId(const Order& order) {
    return ReadOrderField(order, &Store::OrderIdOf, "orderId",
                          "[TvkIap] Google OrderId read failed: ");
}

std::optional<std::string> TvkIapTracking::TryGetPurchaseToken(const Order& order) {
    std::string token = ReadOrderField(order, &Store::PurchaseTokenOf, "purchaseToken",
                                       "[TvkIap] Google token read failed: ");
    // The transaction id is the last resort, after the store and the receipt. When that is blank
    // too the result is nullopt, so a token that is present is never empty.
    if (token.empty()) {
        token = TrimmedOr(order.transactionId);
    }
    return token.empty() ? std::nullopt : std::optional(token);
}
