#pragma once

#include "engine/values/Fields.h"
#include "platform/Store.h"

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// The simulated store's orders, kept in "store.json". A change that cannot be written throws
// engine::FileError and is not made.
class OrderBook final {
public:
    struct Entry {
        std::string id;
        std::string productId;
        bool isConsumable = false;
        platform::OrderState state = platform::OrderState::Pending;
        ENGINE_FIELDS(id, productId, isConsumable, state)
    };

    OrderBook();

    const std::vector<Entry>& Entries() const { return _kept.orders; }
    const Entry* FindByProduct(std::string_view productId) const;

    Entry Add(const platform::ProductDefinition& product, platform::OrderState state);
    // A consumable is used up by this, and leaves the book.
    void Confirm(std::string_view productId);
    // Their payments have arrived.
    void ReleaseDeferred();

private:
    struct Kept {
        int issuedCount = 0;
        std::vector<Entry> orders;
        ENGINE_FIELDS(issuedCount, orders)
    };

    void Commit(Kept changed);

    Kept _kept;
};

} // namespace desktop
