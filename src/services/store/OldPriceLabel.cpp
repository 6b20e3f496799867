/*
 * Rewrites a store's price text so that it shows another amount. The numbers found in the text are
 * compared with several spellings of the known price, and the one that matches gives way to the
 * new amount. When there is nothing to replace, the label is built from the currency and the
 * amount instead.
 */
#include "services/store/OldPriceLabel.h"

#include "engine/system/Device.h"
#include "engine/values/LocalNumbers.h"
#include "engine/values/NumberText.h"
#include "engine/values/Regex.h"

#include <fmt/core.h>

#include <array>

using engine::Decimal;
using engine::FormatNumber;
using engine::RegexMatch;

namespace {

constexpr std::string_view ShortForm = "0.##";

// One way in which a store may have written the price, and the new amount to go with it.
struct Spelling {
    std::string price;
    std::string scaled;
};

// The order is the order of preference. The local pairs follow the device language: where it has a
// decimal comma, 5 and 10 give "5,00" and "10,00".
std::array<Spelling, 4> Spellings(Decimal price, Decimal scaled) {
    const auto local = [](Decimal amount, std::string_view format) {
        return engine::FormatLocalNumber(amount, format, engine::Device::Facts().language);
    };
    return {{
        {FormatNumber(price, "0.00"), FormatNumber(scaled, ShortForm)},
        {FormatNumber(price, ShortForm), FormatNumber(scaled, ShortForm)},
        {local(price, "N2"), local(scaled, "N2")},
        {local(price, ShortForm), local(scaled, ShortForm)},
    }};
}

std::optional<std::string> TryReplaceAmountInLocalizedPrice(std::string_view text, Decimal price,
                                                            Decimal scaled) {
    // With all its decimals and groups: the 5 of "5,00 €" is not a number of its own.
    static const engine::Regex WholeNumber(R"(\d+(?:[.,'’]\d+|\p{Zs}\d{3}(?!\d))*)");

    const std::vector<RegexMatch> numbers = WholeNumber.Matches(text);
    if (numbers.empty()) {
        return std::nullopt;
    }
    const auto replace = [text](const RegexMatch& number, const std::string& amount) {
        return std::string(text).replace(number.position, number.length, amount);
    };
    // Spellings are the outer loop, so a preferred spelling late in the text beats a lesser one
    // before it. With price 4.99 and scaled 9.98, "$4.99" becomes "$9.98".
    for (const Spelling& spelling : Spellings(price, scaled)) {
        for (const RegexMatch& number : numbers) {
            if (number[0] == spelling.price) {
                return replace(number, spelling.scaled);
            }
        }
    }
    // No spelling fits, so the first number gives way, whatever its value.
    return replace(numbers.front(), FormatNumber(scaled, ShortForm));
}

} // namespace

std::string FormatScaledLocalizedPrice(std::string_view text, Decimal price, Decimal scaled,
                                       std::string_view currency) {
    // A price of zero or less is not looked for, and the text then goes unused.
    if (price > 0) {
        if (const auto label = TryReplaceAmountInLocalizedPrice(text, price, scaled)) {
            return *label;
        }
    }
    const std::string amount = FormatNumber(scaled, ShortForm);
    return engine::IsBlank(currency) ? amount : fmt::format("{} {}", currency, amount);
}
