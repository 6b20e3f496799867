/*
 * Turns the orders that the store reports into goods for the player. A pending order is delivered
 * first and confirmed afterwards, and the confirmation then closes the purchase in flight. Fetched
 * orders take two ways: confirmed ones only restore lasting goods, while pending ones go through
 * the same steps as a new purchase. An order can be seen more than once, so tickets are guarded by
 * saved transaction keys, while ad removal and outfits compare ownership before and after. Only a
 * new grant is tracked as revenue.
 */
#include "services/store/IAPManager.h"

#include "core/closet/ClosetService.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/tools/ZORDebug.h"
#include "platform/Store.h"
#include "services/ads/AdsManager.h"
#include "services/store/OrderContents.h"
#include "services/store/TvkIapTracking.h"
#include "services/tracking/TrackingManager.h"

#include <limits>

using engine::EnumName;
using engine::Log;
using platform::Order;
using platform::OrderState;
using Reason = platform::PurchaseFailureReason;

namespace {

constexpr char NotGrantedReason[] = "purchase_not_granted";

// Empty when the order has nothing to be recognised by.
std::string GetTicketTransactionKey(const Order& order) {
    // Trimming gives " T1 " and "T1" the same key, so padding cannot make one transaction look
    // like two. The store's order id stands in when there is no transaction id.
    return engine::IsBlank(order.transactionId) ? TvkIapTracking::TryGetStoreOrderId(order)
                                                : std::string(engine::Trim(order.transactionId));
}

bool HasGrantedTicketPurchase(const std::string& transactionKey) {
    const auto& keys = StaticVariables::UserData().grantedTicketPurchaseIds;
    return std::ranges::find(keys, transactionKey) != keys.end();
}

// True only when the flush reports success. An exception is logged and becomes false, so the
// caller has a single failure to undo.
bool TrySaveTickets(int balance) {
    try {
        StaticVariables::SetTicket(balance);
        StaticVariables::SaveData();
        return engine::Prefs::Flush();
    } catch (const std::exception& error) {
        Log::Fault(typeid(IAPManager), error);
        return false;
    }
}

// The key and the tickets reach the disk together or not at all.
bool TryGrantTicketPurchase(const std::string& transactionKey, int amount) {
    const int oldBalance = StaticVariables::Ticket();
    // Caps the balance so that the sum fits in an int. For 300 tickets the room is 2147483347, and
    // a balance above that ends at exactly 2147483647. A negative balance counts as 0, so -5 plus
    // 35 gives 35. The amount must not be negative, or the subtraction itself would overflow.
    const int room = std::numeric_limits<int>::max() - amount;
    auto& keys = StaticVariables::UserData().grantedTicketPurchaseIds;

    keys.push_back(transactionKey);
    if (TrySaveTickets(std::clamp(oldBalance, 0, room) + amount)) {
        return true;
    }
    // With the key left in the list, the order would look granted when it came back and its
    // tickets would be lost. The second save puts the old balance back and tries to overwrite
    // whatever the first one wrote; its result changes nothing for the caller.
    std::erase(keys, transactionKey);
    TrySaveTickets(oldBalance);
    return false;
}

} // namespace

void IAPManager::OnPurchasePending(const Order& order) {
    const std::optional<std::string> productId = FindOrderProductId(order);
    if (!productId) {
        Log::Error("[IAP] Unknown pending order: {}", DescribeOrderProducts(order));
        return;
    }
    // Read before delivery, because Deliver raises events. A listener that starts buying the same
    // pack must not have this earlier order counted as its own purchase.
    const bool isOwnPurchase = IsBuying(*productId);
    const Delivery delivery = Deliver(order, *productId);
    if (!delivery.obstacle.empty()) {
        Log::Error("{}{}; pending order retained.", delivery.obstacle, *productId);
        // No confirmation will come to end the purchase. What it bought is owed until the order
        // comes back, even when a part of it, such as a bundle's ad removal, is granted already.
        if (isOwnPurchase) {
            EndPurchase(TvkIapTracking::TvkStatusUnknown, NotGrantedReason);
        }
        return;
    }
    if (isOwnPurchase && delivery.isGranted) {
        // The mark outlives this call, so the player's purchase ends in success even if the
        // confirmation fails later.
        MarkPendingGranted(order);
    }

    if (delivery.isGranted) {
        TrackRevenue(order, *productId);
    } else if (isOwnPurchase) {
        // Nothing new was delivered, as when a ticket order's key is already saved. Tracking hears
        // of it now, while the caller's onFail waits for the confirmation.
        ReportPendingFailure(TvkIapTracking::MapToTvkFailStatus(Reason::DuplicateTransaction));
    }
    // Confirming comes last, because a confirmed order is no longer offered as pending and a
    // failed delivery could not be tried again. The purchase stays in flight until
    // OnPurchaseConfirmed.
    storeController->Confirm(order);
}

void IAPManager::OnPurchaseConfirmed(const Order& order) {
    const std::optional<std::string> productId = FindOrderProductId(order);
    // Delivers again for an order that was not granted while pending. Normally this finds nothing
    // to do: after "pack_1" gave its 5 tickets, the saved key makes isGranted false, so revenue is
    // not tracked twice, and the earlier mark still leads to success.
    if (productId && order.state == OrderState::Confirmed && Deliver(order, *productId).isGranted) {
        TrackRevenue(order, *productId);
        if (IsBuying(*productId)) {
            MarkPendingGranted(order);
        }
    }

    // An order without a known product is taken to belong to the purchase in flight. One for
    // another product, or one that comes when nothing is being bought, leaves the callbacks alone.
    if (!IsBuying(productId.value_or(pendingProductId))) {
        return;
    }
    if (order.state == OrderState::Failed) {
        const std::string reason = EnumName(order.failureReason);
        Log::Warning("[IAP] Confirm failed: {0} | {1}", reason, order.failureDetails);
        EndPurchase(TvkIapTracking::MapToTvkFailStatus(order.failureReason), reason);
    } else {
        EndPurchase(TvkIapTracking::TvkStatusUnknown, NotGrantedReason);
    }
}

void IAPManager::OnPurchaseFailed(const Order* order) {
    const std::optional<std::string> productId = order ? FindOrderProductId(*order) : std::nullopt;
    // The store may give no order at all. Such a failure still ends the purchase in flight, since
    // otherwise neither callback would run and later purchases would be refused.
    if (!IsBuying(productId.value_or(pendingProductId))) {
        return;
    }
    const Reason reason = order ? order->failureReason : Reason::Unknown;
    const std::string reasonText = order ? EnumName(reason) : "unknown";
    Log::Warning("[IAP] Purchase failed: {}", reasonText);
    EndPurchase(TvkIapTracking::MapToTvkFailStatus(reason), reasonText);
}

void IAPManager::OnPurchasesFetched(const platform::FetchedOrders& orders) {
    // Deferred orders are neither granted nor confirmed here; they are only checked for the log.
    TryGrantFromOrders(orders.confirmed);
    TryGrantAndConfirmPending(orders.pending);
    if (AnyContainsRemoveAdsProduct(orders.deferred)) {
        Log::Warning("[IAP] Remove Ads dang Deferred — chua GrantRemoveAds.");
    } else if (StaticVariables::IsRemoveAds()) {
        Log::Info(
            "[IAP] Local Remove Ads owned; store fetch khong thay order (OK neu da acknowledge).");
    }
}

void IAPManager::OnPurchasesFetchFailed(const std::string& description) {
    Log::Warning("[IAP] Purchases fetch failed: {0}", description);
    // A failed fetch takes nothing away: ad removal that is stored locally stays in force.
    if (StaticVariables::IsRemoveAds()) {
        Log::Info("[IAP] Fetch fail nhung local Remove Ads van giu (backup Pref).");
    }
}

void IAPManager::TryGrantFromOrders(const std::vector<Order>& orders) {
    for (const Order& order : orders) {
        // Checks every outfit against every order, because one order may hold several products and
        // FindOrderProductId would name only the first. Revenue is not tracked on this path.
        for (const std::string& outfitId : closetOutfitProductIds) {
            if (OrderContainsProduct(order, outfitId)) {
                GrantClosetOutfit(outfitId);
            }
        }
    }
    if (AnyContainsRemoveAdsProduct(orders)) {
        GrantRemoveAds();
    }
}

void IAPManager::TryGrantAndConfirmPending(const std::vector<Order>& orders) {
    for (const Order& order : orders) {
        // An order retained after a failed delivery gets its next attempt here, under the same
        // duplicate checks.
        OnPurchasePending(order);
    }
}

std::optional<std::string> IAPManager::FindOrderProductId(const Order& order) const {
    // The order of this list decides which product an order with several stands for: ad removal,
    // then the bundle, the packs and the outfits. The id returned is the one from this list, not
    // the order's own spelling.
    std::vector<std::string> ids{RemoveAdsProductId(), std::string(RemoveAdsTicketProductId)};
    ids.insert(ids.end(), TicketPackIds.begin(), TicketPackIds.end());
    ids.insert(ids.end(), closetOutfitProductIds.begin(), closetOutfitProductIds.end());
    const auto found = std::ranges::find_if(
        ids, [&order](const std::string& id) { return OrderContainsProduct(order, id); });
    return found != ids.end() ? std::optional(*found) : std::nullopt;
}

bool IAPManager::OrderContainsRemoveAdsProduct(const Order& order) const {
    return OrderContainsProduct(order, RemoveAdsProductId()) ||
           OrderContainsProduct(order, RemoveAdsTicketProductId);
}

bool IAPManager::AnyContainsRemoveAdsProduct(const std::vector<Order>& orders) const {
    return std::ranges::any_of(
        orders, [this](const Order& order) { return OrderContainsRemoveAdsProduct(order); });
}

IAPManager::Delivery IAPManager::Deliver(const Order& order, const std::string& productId) {
    if (IdsEqual(productId, RemoveAdsProductId())) {
        return {.isGranted = DeliverRemoveAds(order)};
    }
    if (IdsEqual(productId, RemoveAdsTicketProductId)) {
        Delivery delivery = DeliverTickets(order, RemoveAdsTicketAmount);
        // Ad removal is delivered even when the tickets fail, so isGranted and an obstacle can
        // both be set. The order then stays pending, and a later attempt adds the 15 tickets
        // without announcing ad removal again.
        delivery.isGranted |= DeliverRemoveAds(order);
        return delivery;
    }
    if (IsClosetOutfitProduct(productId)) {
        return {.isGranted = GrantClosetOutfit(productId)};
    }
    return DeliverTicketPack(order, productId);
}

IAPManager::Delivery IAPManager::DeliverTicketPack(const Order& order,
                                                   const std::string& productId) {
    const std::optional<std::size_t> packIndex = FindTicketPackIndex(productId);
    if (!packIndex) {
        return {.obstacle = "[IAP] Unhandled pending product "};
    }
    const Delivery delivery = DeliverTickets(order, TicketPackAmounts[*packIndex]);
    // The side effects belong to a new grant only; a repeated order must not reset the ad
    // countdown or log the pack again.
    if (delivery.isGranted) {
        if (AdsManager::Exists()) {
            AdsManager::Instance()->ResetAdBreakCountdownAfterTicketPurchase();
        }
        TrackingManager::LogIapBuyPack(productId, true);
        OnTicketPackPurchased.Raise();
    }
    return delivery;
}

IAPManager::Delivery IAPManager::DeliverTickets(const Order& order, int amount) {
    const std::string transactionKey = GetTicketTransactionKey(order);
    if (transactionKey.empty()) {
        // Without a key a repeat could not be recognised, so nothing is granted and the order
        // stays owed. An empty Delivery, as returned below for a known key, means that nothing is
        // owed and the order can be confirmed.
        return {.obstacle = "[IAP] Missing transaction key for "};
    }
    if (HasGrantedTicketPurchase(transactionKey)) {
        return {};
    }
    if (!TryGrantTicketPurchase(transactionKey, amount)) {
        return {.obstacle = "[IAP] Failed to persist ticket grant for "};
    }
    return {.isGranted = true};
}

bool IAPManager::DeliverRemoveAds(const Order& order) {
    // Read before GrantRemoveAds sets the flag; afterwards every order would look like a repeat.
    const bool isNew = !StaticVariables::IsRemoveAds();
    // Before an order is confirmed, even an owner's backup of the purchase is renewed.
    if (isNew || order.state == OrderState::Pending) {
        GrantRemoveAds();
    }
    return isNew;
}

void IAPManager::GrantRemoveAds() {
    const bool wasRemoved = StaticVariables::IsRemoveAds();
    ZORDebug::LogFormat("[IAP][Diag] GrantRemoveAds wasRemoved={0} → true "
                        "(kills Banner/Inter/AOA via IsNonRewardAdsDisabled)",
                        wasRemoved);
    // The flag is set before the ads manager refreshes, so that it works from the new state.
    // Repeated calls store and refresh again, but the event is raised only on the first change.
    StaticVariables::SetIsRemoveAds(true);
    if (AdsManager::Exists()) {
        AdsManager::Instance()->RefreshRemoveAdsState();
    }
    if (!wasRemoved) {
        OnRemoveAdsPurchased.Raise();
    }
}

bool IAPManager::GrantClosetOutfit(const std::string& productId) {
    const std::size_t unlockedBefore = StaticVariables::UserData().closetUnlockedIds.size();
    if (!ClosetService::GrantIapOutfit(productId)) {
        Log::Error("[IAP] Closet outfit product {} not found in ClosetDataSO.", productId);
        return false;
    }
    // The number of unlocked outfits tells a new unlock from one already owned: going from 4 to 5
    // is a grant, staying at 5 is not.
    return StaticVariables::UserData().closetUnlockedIds.size() > unlockedBefore;
}

void IAPManager::TrackRevenue(const Order& order, const std::string& productId) const {
    // Tracking needs the catalogue entry, so an order whose product is not found is passed over
    // without a log line.
    if (const platform::Product* product = FindProduct(productId)) {
        TvkIapTracking::VerifyAndTrackRevenue(*product, order, GetTrackingProductName(productId));
    }
}
