#pragma once

#include "engine/scene/Event.h"
#include "foundation/singletons/Singleton.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Store;
struct FetchedOrders;
struct Order;
struct Product;
} // namespace platform

// The store service. It sells ad removal, tickets and outfits, one purchase at a time, grants each
// transaction at most once, and knows the prices for the shop screens.
class IAPManager final : public Singleton<IAPManager> {
public:
    // Takes a code such as "store_not_ready", or the name of the store's own reason.
    using FailCallback = engine::Callback<const std::string&>;

    static constexpr std::string_view DefaultRemoveAdsProductId = "remove_ads";
    static constexpr std::string_view RemoveAdsTicketProductId = "remove_ads_ticket";
    static constexpr int RemoveAdsTicketAmount = 15;
    static constexpr std::string_view FallbackPriceLabel = "...";

    static constexpr std::string_view Pack1 = "pack_1";
    static constexpr std::string_view Pack2 = "pack_2";
    static constexpr std::string_view Pack3 = "pack_3";
    static constexpr std::string_view Pack4 = "pack_4";
    static constexpr std::string_view Pack5 = "pack_5";
    static constexpr std::string_view Pack6 = "pack_6";
    static constexpr std::array TicketPackIds{Pack1, Pack2, Pack3, Pack4, Pack5, Pack6};
    static constexpr std::array TicketPackNames{"Pack 1", "Pack 2", "Pack 3",
                                                "Pack 4", "Pack 5", "Pack 6"};
    static constexpr std::array TicketPackAmounts{5, 15, 35, 80, 140, 300};

    std::string removeAdsProductId{DefaultRemoveAdsProductId};

    engine::Event<> OnStoreReady;
    engine::Event<const std::string&> OnRemoveAdsPriceChanged;
    engine::Event<const std::string&> OnRemoveAdsTicketPriceChanged;
    engine::Event<> OnRemoveAdsPurchased;
    engine::Event<> OnTicketPackPurchased;

    bool IsInitialized() const { return isInitialized; }
    bool IsPurchaseInFlight() const { return isPurchaseInFlight; }
    std::string RemoveAdsProductId() const;

    // Exactly one of the two callbacks runs, once; there is no time-out.
    void BuyRemoveAds(engine::Callback<> onSuccess, FailCallback onFail);
    void BuyRemoveAdsTicket(engine::Callback<> onSuccess, FailCallback onFail);
    void BuyTicketPack(int packIndex, engine::Callback<> onSuccess, FailCallback onFail);
    void BuyClosetOutfit(std::string_view productId, engine::Callback<> onSuccess,
                         FailCallback onFail);

    // Brings back ad removal and outfits, never tickets.
    void RestorePurchases(engine::Callback<bool> onComplete);

    // FallbackPriceLabel until the store has answered.
    const std::string& RemoveAdsLocalizedPrice() const { return cachedRemoveAdsPrice; }
    const std::string& RemoveAdsTicketLocalizedPrice() const { return cachedRemoveAdsTicketPrice; }

    // Where these give nothing, a screen shows FallbackPriceLabel.
    std::optional<std::string> TryGetRemoveAdsLocalizedPrice() const;
    std::optional<std::string> TryGetRemoveAdsTicketLocalizedPrice() const;
    std::optional<std::string> TryGetTicketPackLocalizedPrice(int packIndex) const;
    std::optional<std::string> TryGetProductLocalizedPrice(std::string_view productId) const;

    // The price times the multiplier, laid out as the store writes prices, to be struck through.
    std::optional<std::string> TryGetRemoveAdsOldPriceLabel(float multiplier) const;
    std::optional<std::string> TryGetRemoveAdsTicketOldPriceLabel(float multiplier) const;

private:
    // What came of granting an order.
    struct Delivery {
        // The player has something that they did not have before.
        bool isGranted = false;
        // Why a part of the order is still owed, as the start of an error line.
        std::string_view obstacle = {};
    };

    void RegisterInstance() override;
    void ReleaseInstance() override;

    // The connection and the catalogue.
    void InitializeIap();
    void OnConnected(const std::optional<std::string>& error);
    void FailInitialization(std::string_view error);
    void RegisterStoreCallbacks();
    void UnregisterStoreCallbacks();
    void FetchCatalog();
    void OnProductsFetched(const std::vector<platform::Product>& products);
    void OnProductsFetchFailed(const std::string& reason);
    void OnStoreDisconnected(const std::string& description);
    const platform::Product* FindProduct(std::string_view productId) const;
    static std::optional<std::size_t> FindTicketPackIndex(std::string_view productId);
    bool IsClosetOutfitProduct(std::string_view productId) const;
    std::string GetTrackingProductName(std::string_view productId) const;

    // Prices.
    void RefreshCachedPrice();
    std::string GetStoreLocalizedPrice(std::string_view productId) const;
    std::optional<std::string> TryGetOldPriceLabel(std::string_view productId,
                                                   float multiplier) const;

    // The purchase in flight.
    void BuyProduct(const std::string& productId, engine::Callback<> onSuccess,
                    FailCallback onFail);
    void StartPurchase(const platform::Product& product);
    bool IsBuying(std::string_view productId) const;
    void MarkPendingGranted(const platform::Order& order);
    void ReportPendingFailure(int status);
    // In success if anything was granted, whatever went wrong afterwards.
    void EndPurchase(int failureStatus, const std::string& failureReason);
    void InvokePendingSuccess();
    void InvokePendingFail(const std::string& reason);
    void ClearPendingBuyCallbacks();

    // Orders.
    void OnPurchasePending(const platform::Order& order);
    void OnPurchaseConfirmed(const platform::Order& order);
    void OnPurchaseFailed(const platform::Order* order);
    void OnPurchasesFetched(const platform::FetchedOrders& orders);
    void OnPurchasesFetchFailed(const std::string& description);
    void TryGrantFromOrders(const std::vector<platform::Order>& orders);
    void TryGrantAndConfirmPending(const std::vector<platform::Order>& orders);
    std::optional<std::string> FindOrderProductId(const platform::Order& order) const;
    bool OrderContainsRemoveAdsProduct(const platform::Order& order) const;
    bool AnyContainsRemoveAdsProduct(const std::vector<platform::Order>& orders) const;

    // Grants.
    Delivery Deliver(const platform::Order& order, const std::string& productId);
    Delivery DeliverTicketPack(const platform::Order& order, const std::string& productId);
    static Delivery DeliverTickets(const platform::Order& order, int amount);
    bool DeliverRemoveAds(const platform::Order& order);
    void GrantRemoveAds();
    static bool GrantClosetOutfit(const std::string& productId);
    void TrackRevenue(const platform::Order& order, const std::string& productId) const;

    engine::Ref<platform::Store> storeController;
    bool isInitializing = false;
    bool isInitialized = false;
    std::string cachedRemoveAdsPrice{FallbackPriceLabel};
    std::string cachedRemoveAdsTicketPrice{FallbackPriceLabel};
    std::vector<std::string> closetOutfitProductIds;

    bool isPurchaseInFlight = false;
    engine::Callback<> pendingBuySuccess;
    FailCallback pendingBuyFail;
    std::string pendingProductId;
    std::optional<std::string> pendingTvkOrderId;
    bool pendingPurchaseGranted = false;
};
