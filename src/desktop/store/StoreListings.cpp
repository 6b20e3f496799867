#include "desktop/store/StoreListings.h"

#include "desktop/Settings.h"

#include <fmt/core.h>

#include <array>

using engine::Decimal;

namespace desktop {

namespace {

struct UsualListing {
    std::string_view productId;
    const char* title;
    const char* icon;
    int cents;
};

constexpr auto UsualListings = std::to_array<UsualListing>({
    {"remove_ads", "Remove ads", "ui/no_ads", 499},
    {"remove_ads_ticket", "Remove ads + 15 tickets", "ui/no_ads", 699},
    {"pack_1", "5 tickets", "ui/ticket_pack_1", 99},
    {"pack_2", "15 tickets", "ui/ticket_pack_2", 249},
    {"pack_3", "35 tickets", "ui/ticket_pack_3", 499},
    {"pack_4", "80 tickets", "ui/ticket_pack_4", 999},
    {"pack_5", "140 tickets", "ui/ticket_pack_5", 1599},
    {"pack_6", "300 tickets", "ui/ticket_pack_6", 2999},
    {"outfit_fairy", "Fairy outfit", "outfits/avatar_21", 199},
    {"outfit_neon_dj", "Neon DJ outfit", "outfits/avatar_24", 299},
    {"outfit_angel", "Angel outfit", "outfits/avatar_28", 399},
});

} // namespace

std::optional<StoreListing> FindStoreListing(std::string_view productId) {
    const std::string setting = fmt::format("store.listings.{}", productId);
    const auto usual = std::ranges::find(UsualListings, productId, &UsualListing::productId);
    const bool isUsual = usual != UsualListings.end();
    if (!Settings::Flag(setting + ".onSale", isUsual || Settings::Json(setting + ".price"))) {
        return std::nullopt;
    }

    const Decimal usualPrice = Decimal::Scaled(isUsual ? usual->cents : 0, 2);
    const Decimal price(Settings::Number(setting + ".price", usualPrice.ToDouble()));
    const std::string usualText = fmt::format("${:.2f}", price.ToDouble());
    return StoreListing{.title = isUsual ? usual->title : std::string(productId),
                        .icon = isUsual ? usual->icon : "ui/shop",
                        .details = {Settings::Text(setting + ".text", usualText), price,
                                    Settings::Text(setting + ".currency", "USD")}};
}

} // namespace desktop
