/*
 * Matches the items of a store order against a product id, and describes those items for the log.
 * Both ways in accept an order whose item list is absent.
 */
#include "services/store/OrderContents.h"

#include "engine/values/Text.h"

#include <fmt/core.h>

using platform::OrderItem;

namespace {

bool CartItemMatchesProduct(const OrderItem& item, std::string_view productId) {
    // One matching id is enough, whichever of the five it is.
    return IdsEqual(item.listingId, productId) || IdsEqual(item.storeProductId, productId) ||
           IdsEqual(item.productId, productId) || IdsEqual(item.storeSpecificId, productId) ||
           IdsEqual(item.productListingId, productId);
}

std::string_view OrNull(std::string_view id) {
    return id.empty() ? "null" : id;
}

} // namespace

bool IdsEqual(std::string_view left, std::string_view right) {
    // " Remove_Ads " equals "remove_ads", but two empty ids do not match, so an id that an item
    // leaves unset cannot match by being unset.
    return !left.empty() && engine::EqualsIgnoreCase(engine::Trim(left), engine::Trim(right));
}

bool OrderContainsProduct(const platform::Order& order, std::string_view productId) {
    // The list is tested before it is read; an absent one contains nothing.
    return order.items && std::ranges::any_of(*order.items, [productId](const OrderItem& item) {
               return CartItemMatchesProduct(item, productId);
           });
}

std::string DescribeOrderProducts(const platform::Order& order) {
    // An absent list and an empty one read differently in the log.
    if (!order.items) {
        return "(null cart)";
    }
    std::vector<std::string> descriptions;
    for (const OrderItem& item : *order.items) {
        descriptions.push_back(fmt::format("listing={} uSku={} id={} storeId={}",
                                           OrNull(item.listingId), OrNull(item.storeProductId),
                                           OrNull(item.productId), OrNull(item.storeSpecificId)));
    }
    return descriptions.empty() ? "(empty)" : engine::Join(descriptions, "; ");
}
