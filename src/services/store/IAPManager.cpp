/*
 * Brings the store up and runs purchases from the buy call to the caller's callback. Setting up
 * goes from InitializeIap through OnConnected and FetchCatalog to OnProductsFetched, which caches
 * prices, announces readiness and asks for existing orders. The Buy methods end in BuyProduct,
 * which turns a request away at once or keeps the callbacks and lets StartPurchase call the store.
 * The order handlers then match store events to the pending fields, mark a grant and close the
 * purchase through EndPurchase. The pending fields describe a single purchase, so they must be
 * filled before the store is called and emptied before a callback runs.
 */
#include "services/store/IAPManager.h"

#include "core/closet/ClosetService.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "platform/Store.h"
#include "services/ads/AdsManager.h"
#include "services/store/OldPriceLabel.h"
#include "services/store/OrderContents.h"
#include "services/store/TvkIapTracking.h"

using engine::Callback;
using engine::IsBlank;
using engine::Log;
using engine::Trim;
using platform::Product;
using platform::ProductKind;

namespace {

bool IsTicketPackIndex(int packIndex) {
    return packIndex >= 0 && packIndex < std::ssize(IAPManager::TicketPackIds);
}

// Turns the "..." placeholder back into no value, so a cached price that never arrived isn't taken
// for a real one.
std::optional<std::string> UnlessFallback(const std::string& price) {
    return price != IAPManager::FallbackPriceLabel ? std::optional(price) : std::nullopt;
}

} // namespace

void IAPManager::RegisterInstance() {
    Singleton::RegisterInstance();
    // An instance that the base class did not register must not connect, or its handlers would
    // answer the same store events as the registered one.
    if (IsRegistered()) {
        InitializeIap();
    }
}

void IAPManager::ReleaseInstance() {
    // There is no controller if InitializeIap never ran, and UnregisterStoreCallbacks dereferences
    // it unchecked. The handlers point at this object, so they go before the instance is released.
    if (storeController) {
        UnregisterStoreCallbacks();
    }
    Singleton::ReleaseInstance();
}

void IAPManager::InitializeIap() {
    if (isInitializing || isInitialized) {
        return;
    }
    isInitializing = true;
    storeController = platform::Service<platform::Store>::Get();
    try {
        // The handlers are added before connecting, so that no event raised during or after
        // Connect is missed. An exception here ends in the same place as an error reported by the
        // store.
        RegisterStoreCallbacks();
        storeController->Connect({this, &IAPManager::OnConnected});
    } catch (const std::exception& error) {
        FailInitialization(error.what());
    }
}

void IAPManager::OnConnected(const std::optional<std::string>& error) {
    if (error) {
        FailInitialization(*error);
        return;
    }
    // The try block in InitializeIap does not cover a callback that runs after it has returned, so
    // a fault while asking for the catalogue is caught here.
    try {
        FetchCatalog();
    } catch (const std::exception& fault) {
        FailInitialization(fault.what());
    }
}

void IAPManager::FailInitialization(std::string_view error) {
    Log::Error("[IAP] Initialize failed. {}", error);
    // Lowering the flag lets InitializeIap pass its guard again. isInitialized is not touched, so
    // before the first catalogue a purchase is still answered with "store_not_ready".
    isInitializing = false;
}

void IAPManager::RegisterStoreCallbacks() {
    platform::Store& store = *storeController;
    store.onProductsFetched.Add({this, &IAPManager::OnProductsFetched});
    store.onProductsFetchFailed.Add({this, &IAPManager::OnProductsFetchFailed});
    store.onPurchasePending.Add({this, &IAPManager::OnPurchasePending});
    store.onPurchaseConfirmed.Add({this, &IAPManager::OnPurchaseConfirmed});
    store.onPurchaseFailed.Add({this, &IAPManager::OnPurchaseFailed});
    store.onPurchasesFetched.Add({this, &IAPManager::OnPurchasesFetched});
    store.onPurchasesFetchFailed.Add({this, &IAPManager::OnPurchasesFetchFailed});
    store.onDisconnected.Add({this, &IAPManager::OnStoreDisconnected});
}

// Mirrors RegisterStoreCallbacks pair by pair. A handler added there needs its removal here, or
// the store keeps a pointer to a released object.
void IAPManager::UnregisterStoreCallbacks() {
    platform::Store& store = *storeController;
    store.onProductsFetched.Remove({this, &IAPManager::OnProductsFetched});
    store.onProductsFetchFailed.Remove({this, &IAPManager::OnProductsFetchFailed});
    store.onPurchasePending.Remove({this, &IAPManager::OnPurchasePending});
    store.onPurchaseConfirmed.Remove({this, &IAPManager::OnPurchaseConfirmed});
    store.onPurchaseFailed.Remove({this, &IAPManager::OnPurchaseFailed});
    store.onPurchasesFetched.Remove({this, &IAPManager::OnPurchasesFetched});
    store.onPurchasesFetchFailed.Remove({this, &IAPManager::OnPurchasesFetchFailed});
    store.onDisconnected.Remove({this, &IAPManager::OnStoreDisconnected});
}

void IAPManager::FetchCatalog() {
    std::vector<platform::ProductDefinition> definitions{
        {RemoveAdsProductId(), ProductKind::NonConsumable},
        {std::string(RemoveAdsTicketProductId), ProductKind::NonConsumable},
    };
    for (const std::string_view packId : TicketPackIds) {
        // Ticket packs are consumable because they can be bought again and again. Ad removal and
        // outfits are owned once, and so is the bundle, although it also carries tickets.
        definitions.push_back({std::string(packId), ProductKind::Consumable});
    }
    // The list is kept as a member because recognising, naming and granting outfit orders all
    // depend on it. It is filled before the request, so it is ready when products and orders come
    // back.
    closetOutfitProductIds = ClosetService::CollectIapProductIds();
    for (const std::string& outfitId : closetOutfitProductIds) {
        definitions.push_back({outfitId, ProductKind::NonConsumable});
    }
    storeController->FetchProducts(definitions);
}

void IAPManager::OnProductsFetched(const std::vector<Product>& products) {
    isInitializing = false;
    // The order matters: FindProduct gives null until isInitialized is set, so refreshing first
    // would cache only "...". Listeners to OnStoreReady then find the prices in place. Fetching
    // purchases comes last and leads to OnPurchasesFetched.
    isInitialized = true;
    RefreshCachedPrice();
    OnStoreReady.Raise();
    storeController->FetchPurchases();
    Log::Info("[IAP] Products fetched. count={0}", products.size());
}

void IAPManager::OnProductsFetchFailed(const std::string& reason) {
    isInitializing = false;
    Log::Warning("[IAP] Products fetch failed: {}", reason);
}

void IAPManager::OnStoreDisconnected(const std::string& description) {
    Log::Warning("[IAP] Store disconnected: {0}", description);
}

// The configured id is a public field and may be blank or padded: " remove_ads " becomes
// "remove_ads", and a blank one falls back to the default.
std::string IAPManager::RemoveAdsProductId() const {
    return std::string(IsBlank(removeAdsProductId) ? DefaultRemoveAdsProductId
                                                   : Trim(removeAdsProductId));
}

// Null until the catalogue has arrived, as well as for an id that the store does not find, so
// callers must check the result.
const Product* IAPManager::FindProduct(std::string_view productId) const {
    return isInitialized && storeController ? storeController->FindProduct(productId) : nullptr;
}

// The index is shared by TicketPackIds, TicketPackNames and TicketPackAmounts, which must keep the
// same order: "pack_3" gives 2, hence "Pack 3" and 35 tickets. Exact comparison is enough for ids
// from FindOrderProductId, which returns the entries of TicketPackIds themselves.
std::optional<std::size_t> IAPManager::FindTicketPackIndex(std::string_view productId) {
    const auto pack = std::ranges::find(TicketPackIds, productId);
    if (pack == TicketPackIds.end()) {
        return std::nullopt;
    }
    return pack - TicketPackIds.begin();
}

bool IAPManager::IsClosetOutfitProduct(std::string_view productId) const {
    return std::ranges::any_of(closetOutfitProductIds,
                               [productId](const auto& id) { return IdsEqual(id, productId); });
}

std::string IAPManager::GetTrackingProductName(std::string_view productId) const {
    if (IdsEqual(productId, RemoveAdsTicketProductId)) {
        return TvkIapTracking::RemoveAdsTicketProductName;
    }
    if (const std::optional<std::size_t> packIndex = FindTicketPackIndex(productId)) {
        return TicketPackNames[*packIndex];
    }
    // Outfits are tracked under their own id. Whatever matched nothing above, plain ad removal
    // included, takes the ad removal name.
    return IsClosetOutfitProduct(productId) ? std::string(Trim(productId))
                                            : TvkIapTracking::RemoveAdsProductName;
}

void IAPManager::RefreshCachedPrice() {
    const std::string price = GetStoreLocalizedPrice(RemoveAdsProductId());
    // The exchange stores the new price and hands back the old one, so the event is raised only on
    // a change and its listeners already read the new value from the getter. Going from "..." to a
    // real price raises it; fetching the same price again does not.
    if (std::exchange(cachedRemoveAdsPrice, price) != price) {
        OnRemoveAdsPriceChanged.Raise(price);
    }
    const std::string ticketPrice = GetStoreLocalizedPrice(RemoveAdsTicketProductId);
    if (std::exchange(cachedRemoveAdsTicketPrice, ticketPrice) != ticketPrice) {
        OnRemoveAdsTicketPriceChanged.Raise(ticketPrice);
    }
}

std::string IAPManager::GetStoreLocalizedPrice(std::string_view productId) const {
    return TryGetProductLocalizedPrice(productId).value_or(std::string(FallbackPriceLabel));
}

std::optional<std::string> IAPManager::TryGetRemoveAdsLocalizedPrice() const {
    return UnlessFallback(cachedRemoveAdsPrice);
}

std::optional<std::string> IAPManager::TryGetRemoveAdsTicketLocalizedPrice() const {
    return UnlessFallback(cachedRemoveAdsTicketPrice);
}

std::optional<std::string> IAPManager::TryGetTicketPackLocalizedPrice(int packIndex) const {
    // The range check comes before the array access; valid indexes run from 0 to 5.
    return IsTicketPackIndex(packIndex) ? TryGetProductLocalizedPrice(TicketPackIds[packIndex])
                                        : std::nullopt;
}

std::optional<std::string>
IAPManager::TryGetProductLocalizedPrice(std::string_view productId) const {
    const Product* product = FindProduct(Trim(productId));
    // A product can be known without details or with a blank price text, and both count as having
    // no price.
    if (!product || !product->details || IsBlank(product->details->localizedPriceText)) {
        return std::nullopt;
    }
    return product->details->localizedPriceText;
}

std::optional<std::string> IAPManager::TryGetRemoveAdsOldPriceLabel(float multiplier) const {
    return TryGetOldPriceLabel(RemoveAdsProductId(), multiplier);
}

std::optional<std::string> IAPManager::TryGetRemoveAdsTicketOldPriceLabel(float multiplier) const {
    return TryGetOldPriceLabel(RemoveAdsTicketProductId, multiplier);
}

std::optional<std::string> IAPManager::TryGetOldPriceLabel(std::string_view productId,
                                                           float multiplier) const {
    const Product* product = FindProduct(productId);
    if (!product || !product->details || product->details->price <= 0) {
        return std::nullopt;
    }
    const auto& [text, price, currency] = *product->details;
    // The multiplier is raised to at least 1, so the old price is never below the current one: a
    // price of 3 with 2.0 gives 6, while 0.5 leaves it at 3.
    const engine::Decimal scaled = price * engine::Decimal(std::max(multiplier, 1.0f));
    return FormatScaledLocalizedPrice(text, price, scaled, currency);
}

void IAPManager::BuyRemoveAds(Callback<> onSuccess, FailCallback onFail) {
    BuyProduct(RemoveAdsProductId(), std::move(onSuccess), std::move(onFail));
}

void IAPManager::BuyRemoveAdsTicket(Callback<> onSuccess, FailCallback onFail) {
    BuyProduct(std::string(RemoveAdsTicketProductId), std::move(onSuccess), std::move(onFail));
}

void IAPManager::BuyTicketPack(int packIndex, Callback<> onSuccess, FailCallback onFail) {
    // A bad index is answered before any pending field is touched, so it cannot disturb a purchase
    // that is already running.
    if (!IsTicketPackIndex(packIndex)) {
        onFail("invalid_pack");
        return;
    }
    BuyProduct(std::string(TicketPackIds[packIndex]), std::move(onSuccess), std::move(onFail));
}

void IAPManager::BuyClosetOutfit(std::string_view productId, Callback<> onSuccess,
                                 FailCallback onFail) {
    if (IsBlank(productId)) {
        onFail("invalid_product");
        return;
    }
    BuyProduct(std::string(Trim(productId)), std::move(onSuccess), std::move(onFail));
}

void IAPManager::BuyProduct(const std::string& productId, Callback<> onSuccess,
                            FailCallback onFail) {
    // An owner of ad removal gets success at once, even with the store offline or another purchase
    // running. The bundle is not covered, so an owner can still buy it for its tickets.
    if (IdsEqual(productId, RemoveAdsProductId()) && StaticVariables::IsRemoveAds()) {
        onSuccess();
    } else if (isPurchaseInFlight) {
        onFail("purchase_in_flight");
    } else if (!isInitialized || !storeController) {
        onFail("store_not_ready");
    } else if (const Product* product = FindProduct(productId)) {
        // The callbacks are stored only once every refusal is ruled out. Storing them earlier
        // would let a refused request replace those of the purchase in flight.
        pendingBuySuccess = std::move(onSuccess);
        pendingBuyFail = std::move(onFail);
        StartPurchase(*product);
    } else {
        onFail("product_not_found");
    }
}

void IAPManager::StartPurchase(const Product& product) {
    // All pending fields are set before the store is called, because the order handlers recognise
    // their purchase through them and may run before Purchase returns.
    pendingProductId = product.definition.id;
    pendingPurchaseGranted = false;
    isPurchaseInFlight = true;
    if (AdsManager::Exists()) {
        AdsManager::Instance()->NotifyPurchaseStarted();
    }
    pendingTvkOrderId = TvkIapTracking::BeginPurchase(GetTrackingProductName(pendingProductId));
    try {
        storeController->Purchase(product);
    } catch (const std::exception& error) {
        Log::Fault(typeid(IAPManager), error);
        // An exception leaves no store event to wait for, so the purchase is closed here.
        // EndPurchase still reports success if a grant was marked during the call.
        EndPurchase(TvkIapTracking::TvkStatusUnknown, "purchase_exception");
    }
}

bool IAPManager::IsBuying(std::string_view productId) const {
    return isPurchaseInFlight && IdsEqual(pendingProductId, productId);
}

// Only records the grant; the caller's callback waits for EndPurchase. Taking the tracking id out
// of its slot makes sure that one purchase is logged once, as a success or as a failure.
void IAPManager::MarkPendingGranted(const platform::Order& order) {
    pendingPurchaseGranted = true;
    if (const auto orderId = std::exchange(pendingTvkOrderId, std::nullopt)) {
        TvkIapTracking::LogSuccess(*orderId, TvkIapTracking::TryGetStoreOrderId(order),
                                   GetTrackingProductName(pendingProductId));
    }
}

// Does nothing when the outcome was logged earlier, as with a duplicate that OnPurchasePending
// reports before the confirmation closes the purchase.
void IAPManager::ReportPendingFailure(int status) {
    if (const auto orderId = std::exchange(pendingTvkOrderId, std::nullopt)) {
        TvkIapTracking::LogFail(*orderId, GetTrackingProductName(pendingProductId), status);
    }
}

void IAPManager::EndPurchase(int failureStatus, const std::string& failureReason) {
    // The flag drops before any callback, so a callback can start the next purchase. The failure
    // is tracked before InvokePendingFail, which clears the product id that the tracking name is
    // made from.
    isPurchaseInFlight = false;
    if (pendingPurchaseGranted) {
        InvokePendingSuccess();
    } else {
        ReportPendingFailure(failureStatus);
        InvokePendingFail(failureReason);
    }
}

void IAPManager::InvokePendingSuccess() {
    // The callback is copied and the fields are cleared before it runs. Clearing afterwards would
    // wipe the state of a new purchase started inside it.
    const Callback<> onSuccess = pendingBuySuccess;
    ClearPendingBuyCallbacks();
    onSuccess();
}

void IAPManager::InvokePendingFail(const std::string& reason) {
    const FailCallback onFail = pendingBuyFail;
    ClearPendingBuyCallbacks();
    onFail(reason);
}

// The tracking id needs no clearing here, since MarkPendingGranted or ReportPendingFailure has
// emptied it on either way through EndPurchase.
void IAPManager::ClearPendingBuyCallbacks() {
    pendingBuySuccess = {};
    pendingBuyFail = {};
    pendingProductId.clear();
    pendingPurchaseGranted = false;
}

void IAPManager::RestorePurchases(Callback<bool> onComplete) {
    if (!isInitialized || !storeController) {
        onComplete(false);
        return;
    }
    const auto onRestored = [this, onComplete](const std::optional<std::string>& error) {
        if (error) {
            Log::Warning("[IAP] Restore failed: {}", *error);
        } else {
            // The goods come back through OnPurchasesFetched, which does the granting. A result of
            // true says that the restore request succeeded, not that this fetch has finished or
            // found anything.
            storeController->FetchPurchases();
        }
        onComplete(!error);
    };
    storeController->RestoreTransactions({this, onRestored});
}
