#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/EnumNames.h"
#include "engine/values/FormatError.h"
#include "engine/values/NumberText.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One value for Format: a text, a number, an instant, a truth value or an enumerator.
class FormatArgument {
public:
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(const char* text) : _value(std::string(text)) {}
    FormatArgument(char letter) : _value(std::string(1, letter)) {}
    FormatArgument(bool truth) : _value(std::string(truth ? "True" : "False")) {}
    FormatArgument(std::integral auto number) : _value(BigInteger(number)) {}
    FormatArgument(float number) : _value(std::in_place_type<float>, number) {}
    FormatArgument(double number) : _value(std::in_place_type<double>, number) {}
    FormatArgument(BigInteger number) : _value(std::move(number)) {}
    FormatArgument(Decimal number) : _value(number) {}
    FormatArgument(DateTime instant) : _value(instant) {}
    FormatArgument(NamedEnum auto value) : _value(EnumName(value)) {}

    // `format` is what follows the colon: see FormatNumber and DateTime::ToString.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::string, BigInteger, float, double, Decimal, DateTime> _value;
};

// Fills a pattern that comes from data, such as a translation: "{0}", "{1:00}", "{0,5:0.##}", and
// "{{" for a brace. Throws FormatError for a malformed pattern or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

} // namespace engine
