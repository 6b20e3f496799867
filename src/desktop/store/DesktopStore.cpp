#include "desktop/store/DesktopStore.h"

#include "desktop/Journal.h"
#include "desktop/Settings.h"
#include "desktop/SystemScreen.h"
#include "desktop/store/PurchaseDialog.h"
#include "desktop/store/StoreListings.h"
#include "engine/system/Crypto.h"
#include "engine/system/Files.h"
#include "engine/tasks/MainThread.h"
#include "engine/values/Json.h"

using engine::Json;
using platform::Order;
using platform::OrderState;
using platform::Product;
using platform::ProductDefinition;
using Reason = platform::PurchaseFailureReason;

namespace desktop {

namespace {

constexpr char Sink[] = "store";

Order OrderFor(const std::string& productId, OrderState state) {
    Order order;
    order.state = state;
    order.items = {{productId, productId, productId, productId, productId}};
    return order;
}

Order ToOrder(const OrderBook::Entry& entry) {
    Order order = OrderFor(entry.productId, entry.state);
    Json receipt = Json::Object{{"productId", entry.productId}};
    if (Settings::Flag("store.orderIds", true)) {
        order.transactionId = entry.id;
        receipt.Set("orderId", entry.id);
        receipt.Set("purchaseToken", engine::Sha256Hex(entry.id));
    }
    order.receipt = receipt.ToString();
    return order;
}

Order AsFailed(Order order, Reason reason, std::string details) {
    order.state = OrderState::Failed;
    order.failureReason = reason;
    order.failureDetails = std::move(details);
    return order;
}

Reason ReasonOf(const Outcome& outcome, Reason usual) {
    return outcome.code ? static_cast<Reason>(*outcome.code) : usual;
}

std::string ReadReceipt(const Order& order, std::string_view field) {
    SucceedOrThrow("store.readIds");
    const Json receipt = order.receipt.empty() ? Json() : Json::Parse(order.receipt);
    return receipt[field].IsString() ? receipt[field].AsString() : std::string();
}

} // namespace

void DesktopStore::Connect(Completion onDone) {
    Journal::AddCall(Sink, "connect");
    Complete("store.connect", std::move(onDone));
    AnswerLater("store.connection", *this, [this](const Outcome& outcome) {
        if (!outcome.Succeeded()) {
            onDisconnected.Raise(outcome.error);
        }
    });
}

void DesktopStore::FetchProducts(const std::vector<ProductDefinition>& definitions) {
    Journal::AddCall(Sink, "fetchProducts", {{"count", std::to_string(definitions.size())}});
    AnswerLater("store.products", *this, [this, definitions](const Outcome& outcome) {
        if (!outcome.Succeeded()) {
            onProductsFetchFailed.Raise(outcome.error);
            return;
        }
        _products.clear();
        for (const ProductDefinition& definition : definitions) {
            if (const std::optional<StoreListing> listing = FindStoreListing(definition.id)) {
                _products.push_back({definition, definition.id, listing->details});
            }
        }
        onProductsFetched.Raise(_products);
    });
}

const Product* DesktopStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find_if(
        _products, [id](const Product& product) { return product.definition.id == id; });
    return found != _products.end() ? &*found : nullptr;
}

void DesktopStore::Purchase(const Product& product) {
    SucceedOrThrow("store.begin");
    const ProductDefinition& definition = product.definition;
    Journal::AddCall(Sink, "purchase", {{"product", definition.id}});

    const engine::Callback<bool> onAnswer{
        this, [this, definition](bool isBought) { OnDialogAnswered(definition, isBought); }};
    const std::optional<StoreListing> listing = FindStoreListing(definition.id);
    if (listing && Settings::Flag("store.dialog", true)) {
        ShowPurchaseDialog(*listing, onAnswer);
        return;
    }
    const auto buyUnasked = [onAnswer] {
        SystemScreen::InterruptGame();
        onAnswer(true);
    };
    engine::MainThread::Post({this, buyUnasked});
}

void DesktopStore::OnDialogAnswered(const ProductDefinition& product, bool isBought) {
    if (!isBought) {
        FailPurchase(product.id, Reason::UserCancelled, "The player cancelled.");
        return;
    }
    AnswerLater("store.purchase", *this,
                [this, product](const Outcome& outcome) { OnPaymentAnswered(product, outcome); });
}

void DesktopStore::OnPaymentAnswered(const ProductDefinition& product, const Outcome& outcome) {
    if (outcome.Succeeded()) {
        PlaceOrder(product);
    } else if (outcome.code.value_or(0) < 0) {
        onPurchaseFailed.Raise(nullptr);
    } else {
        FailPurchase(product.id, ReasonOf(outcome, Reason::PaymentDeclined), outcome.error);
    }
}

void DesktopStore::PlaceOrder(const ProductDefinition& product) {
    if (const OrderBook::Entry* earlier = _book.FindByProduct(product.id)) {
        const bool isOwned = earlier->state == OrderState::Confirmed;
        FailPurchase(product.id,
                     isOwned ? Reason::DuplicateTransaction : Reason::ExistingPurchasePending,
                     "There is an earlier order of this product.");
        return;
    }
    const bool isDeferred = Settings::Flag("store.deferred", false);
    Order order;
    try {
        order =
            ToOrder(_book.Add(product, isDeferred ? OrderState::Deferred : OrderState::Pending));
    } catch (const engine::FileError& error) {
        FailPurchase(product.id, Reason::PurchasingUnavailable, error.what());
        return;
    }
    if (isDeferred) {
        FailPurchase(product.id, Reason::ExistingPurchasePending, "The payment is deferred.");
    } else {
        onPurchasePending.Raise(order);
    }
}

void DesktopStore::FailPurchase(const std::string& productId, Reason reason, std::string details) {
    const Order order =
        AsFailed(OrderFor(productId, OrderState::Failed), reason, std::move(details));
    onPurchaseFailed.Raise(&order);
}

void DesktopStore::Confirm(const Order& order) {
    const std::string productId = order.items.value().at(0).productId;
    Journal::AddCall(Sink, "confirm", {{"product", productId}, {"id", order.transactionId}});
    AnswerLater("store.confirm", *this, [this, order, productId](const Outcome& outcome) {
        Order answer = order;
        answer.state = OrderState::Confirmed;
        if (!outcome.Succeeded()) {
            answer = AsFailed(order, ReasonOf(outcome, Reason::Unknown), outcome.error);
        } else {
            try {
                _book.Confirm(productId);
            } catch (const engine::FileError& error) {
                answer = AsFailed(order, Reason::Unknown, error.what());
            }
        }
        onPurchaseConfirmed.Raise(answer);
    });
}

void DesktopStore::FetchPurchases() {
    Journal::AddCall(Sink, "fetchPurchases");
    AnswerLater("store.purchases", *this, [this](const Outcome& outcome) {
        if (!outcome.Succeeded()) {
            onPurchasesFetchFailed.Raise(outcome.error);
            return;
        }
        if (!Settings::Flag("store.deferred", false)) {
            _book.ReleaseDeferred();
        }
        onPurchasesFetched.Raise(ListOrders());
    });
}

platform::FetchedOrders DesktopStore::ListOrders() const {
    platform::FetchedOrders orders;
    for (const OrderBook::Entry& entry : _book.Entries()) {
        if (entry.state == OrderState::Confirmed) {
            orders.confirmed.push_back(ToOrder(entry));
        } else if (entry.state == OrderState::Deferred) {
            orders.deferred.push_back(ToOrder(entry));
        } else {
            orders.pending.push_back(ToOrder(entry));
        }
    }
    return orders;
}

void DesktopStore::RestoreTransactions(Completion onDone) {
    Journal::AddCall(Sink, "restore");
    Complete("store.restore", std::move(onDone));
}

std::string DesktopStore::OrderIdOf(const Order& order) const {
    return ReadReceipt(order, "orderId");
}

std::string DesktopStore::PurchaseTokenOf(const Order& order) const {
    return ReadReceipt(order, "purchaseToken");
}

void DesktopStore::Complete(std::string_view operation, Completion onDone) {
    AnswerLater(operation, [onDone = std::move(onDone)](const Outcome& outcome) {
        onDone(outcome.Succeeded() ? std::nullopt : std::optional(outcome.error));
    });
}

} // namespace desktop
