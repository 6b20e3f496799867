#pragma once

#include "platform/Store.h"

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// A product as the simulated store shows it.
struct StoreListing {
    std::string title;
    std::string icon;
    platform::ProductDetails details;
};

// Nothing for a product that is not on sale.
std::optional<StoreListing> FindStoreListing(std::string_view productId);

} // namespace desktop
