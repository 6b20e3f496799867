/*
 * Formats a decimal with the language-neutral formatter first, then swaps its points and commas
 * for the marks that ICU lists for the language.
 */
#include "engine/values/LocalNumbers.h"

#include "engine/values/NumberText.h"

#include <unicode/dcfmtsym.h>

namespace engine {

std::string FormatLocalNumber(Decimal value, std::string_view format, const std::string& language) {
    using Symbols = icu::DecimalFormatSymbols;

    std::string invariant = FormatNumber(value, format);
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(icu::Locale(language.c_str()), status);
    if (U_FAILURE(status)) {
        return invariant;
    }

    std::string local;
    // A single pass over the finished text keeps a mark just written from being swapped again: in
    // German "1,234.5" becomes "1.234,5".
    for (const char character : invariant) {
        if (character == '.') {
            symbols.getSymbol(Symbols::kDecimalSeparatorSymbol).toUTF8String(local);
        } else if (character == ',') {
            symbols.getSymbol(Symbols::kGroupingSeparatorSymbol).toUTF8String(local);
        } else {
            local += character;
        }
    }
    return local;
}

} // namespace engine
