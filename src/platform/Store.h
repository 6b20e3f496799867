#pragma once

#include "engine/scene/Event.h"
#include "engine/values/Decimal.h"
#include "engine/values/EnumNames.h"
#include "platform/Service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductKind { Consumable, NonConsumable };

// A product as the game asks for it.
struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
};

// What a product costs this player.
struct ProductDetails {
    std::string localizedPriceText;
    engine::Decimal price;
    std::string isoCurrencyCode;
};

// A product as the store knows it.
struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;
    std::optional<ProductDetails> details;
};

// One thing in an order. A store fills in whichever of these ids it has.
struct OrderItem {
    std::string listingId;
    std::string storeProductId;
    std::string productId;
    std::string storeSpecificId;
    std::string productListingId;
};

ENGINE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending,
            ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined,
            DuplicateTransaction, Unknown = 10);

// A pending order is paid for and waits for the game to confirm its delivery. A deferred one waits
// for the payment.
ENGINE_ENUM(OrderState, Pending, Confirmed, Deferred, Failed);

// A purchase, at some point of its way through the store.
struct Order {
    OrderState state = OrderState::Pending;
    std::optional<std::vector<OrderItem>> items;
    std::string transactionId;
    // The store's own record of the order, as it sent it.
    std::string receipt;

    // Of a failed order.
    PurchaseFailureReason failureReason = PurchaseFailureReason::Unknown;
    std::string failureDetails;
};

// The orders that the store holds for this player.
struct FetchedOrders {
    std::vector<Order> confirmed;
    std::vector<Order> pending;
    std::vector<Order> deferred;
};

// The phone's store. Requests are answered later, on the main thread, mostly through the events.
class Store : public engine::Referable {
public:
    // Takes the error, if there was one.
    using Completion = engine::Callback<const std::optional<std::string>&>;

    engine::Event<const std::vector<Product>&> onProductsFetched;
    engine::Event<const std::string&> onProductsFetchFailed;
    engine::Event<const Order&> onPurchasePending;
    // With a failed order when the confirmation failed.
    engine::Event<const Order&> onPurchaseConfirmed;
    // With null when the store cannot tell which order it was.
    engine::Event<const Order*> onPurchaseFailed;
    engine::Event<const FetchedOrders&> onPurchasesFetched;
    engine::Event<const std::string&> onPurchasesFetchFailed;
    engine::Event<const std::string&> onDisconnected;

    virtual void Connect(Completion onDone) = 0;
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    // Null for a product that was not fetched.
    virtual const Product* FindProduct(std::string_view id) const = 0;

    // Takes the player to the store's own screen and back. Throws when it cannot even begin.
    virtual void Purchase(const Product& product) = 0;
    // Until this is done, the order comes back with every fetch of the purchases.
    virtual void Confirm(const Order& order) = 0;
    virtual void FetchPurchases() = 0;
    virtual void RestoreTransactions(Completion onDone) = 0;

    // Empty when the store has none. Both may throw.
    virtual std::string OrderIdOf(const Order& order) const = 0;
    virtual std::string PurchaseTokenOf(const Order& order) const = 0;
};

} // namespace platform
