#include "desktop/store/OrderBook.h"

#include "desktop/KeptFile.h"
#include "engine/time/WallClock.h"

using platform::OrderState;

namespace desktop {

namespace {

constexpr std::string_view File = "store.json";

} // namespace

OrderBook::OrderBook() : _kept(ReadKeptFile<Kept>(File)) {}

const OrderBook::Entry* OrderBook::FindByProduct(std::string_view productId) const {
    const auto found = std::ranges::find(_kept.orders, productId, &Entry::productId);
    return found != _kept.orders.end() ? &*found : nullptr;
}

OrderBook::Entry OrderBook::Add(const platform::ProductDefinition& product, OrderState state) {
    Kept changed = _kept;
    // The time keeps ids apart even if the book is lost while the game's save is not.
    const std::int64_t now = engine::WallClock::UtcNow().ToUnixMilliseconds();
    changed.orders.push_back({.id = fmt::format("SIM.{}-{}", now, ++changed.issuedCount),
                              .productId = product.id,
                              .isConsumable = product.kind == platform::ProductKind::Consumable,
                              .state = state});
    Commit(std::move(changed));
    return _kept.orders.back();
}

void OrderBook::Confirm(std::string_view productId) {
    Kept changed = _kept;
    const auto order = std::ranges::find(changed.orders, productId, &Entry::productId);
    if (order == changed.orders.end()) {
        return;
    }
    order->state = OrderState::Confirmed;
    if (order->isConsumable) {
        changed.orders.erase(order);
    }
    Commit(std::move(changed));
}

void OrderBook::ReleaseDeferred() {
    if (std::ranges::count(_kept.orders, OrderState::Deferred, &Entry::state) == 0) {
        return;
    }
    Kept changed = _kept;
    for (Entry& order : changed.orders) {
        if (order.state == OrderState::Deferred) {
            order.state = OrderState::Pending;
        }
    }
    Commit(std::move(changed));
}

void OrderBook::Commit(Kept changed) {
    WriteKeptFile(File, changed);
    _kept = std::move(changed);
}

} // namespace desktop
