#pragma once

#include "desktop/Outcome.h"
#include "desktop/store/OrderBook.h"
#include "platform/Store.h"

namespace desktop {

// Stands in for the phone's store: it charges nothing, keeps its orders across runs, and journals
// under "store". Its settings:
//
//     store.connect, .products, .confirm, .purchases, .restore    the outcomes of those requests
//     store.purchase       the payment; `code` is the failure reason, and -1 names no order
//     store.begin          "fail" makes a purchase throw
//     store.connection     "fail" reports a lost connection
//     store.readIds        "fail" makes reading an order's id or token throw
//     store.dialog         false buys without asking
//     store.deferred       true holds payments back, until a fetch finds it false
//     store.orderIds       false leaves all ids and tokens out of the orders
//     store.listings.ID    {"price": 1.99, "text": "1,99 €", "currency": "EUR", "onSale": true}
class DesktopStore final : public platform::Store {
public:
    void Connect(Completion onDone) override;
    void FetchProducts(const std::vector<platform::ProductDefinition>& definitions) override;
    const platform::Product* FindProduct(std::string_view id) const override;
    void Purchase(const platform::Product& product) override;
    void Confirm(const platform::Order& order) override;
    void FetchPurchases() override;
    void RestoreTransactions(Completion onDone) override;
    std::string OrderIdOf(const platform::Order& order) const override;
    std::string PurchaseTokenOf(const platform::Order& order) const override;

private:
    void Complete(std::string_view operation, Completion onDone);
    void OnDialogAnswered(const platform::ProductDefinition& product, bool isBought);
    void OnPaymentAnswered(const platform::ProductDefinition& product, const Outcome& outcome);
    void PlaceOrder(const platform::ProductDefinition& product);
    void FailPurchase(const std::string& productId, platform::PurchaseFailureReason reason,
                      std::string details);
    platform::FetchedOrders ListOrders() const;

    std::vector<platform::Product> _products;
    OrderBook _book;
};

} // namespace desktop
