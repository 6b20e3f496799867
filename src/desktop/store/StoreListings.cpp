#include "desktop/store/StoreListings.h"

#include "desktop/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/values/JsonMapping.h"

#include <fmt/core.h>

using engine::Decimal;

namespace desktop {

namespace {

struct UsualListing {
    std::string productId;
    std::string title;
    std::string icon;
    int cents = 0;

    ENGINE_FIELDS(productId, title, icon, cents)
};

const std::vector<UsualListing>& UsualListings() {
    static const auto listings =
        engine::Assets::Require<std::vector<UsualListing>>("Resources/StoreListings.json");
    return *listings;
}

} // namespace

std::optional<StoreListing> FindStoreListing(std::string_view productId) {
    const std::string setting = fmt::format("store.listings.{}", productId);
    const auto usual = std::ranges::find(UsualListings(), productId, &UsualListing::productId);
    const bool isUsual = usual != UsualListings().end();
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
