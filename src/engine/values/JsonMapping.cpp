/*
 * Turns JSON nodes into scalars, vectors and colours, and writes vectors and colours as lists of
 * numbers. The readers for truth values and numbers try a text as a quoted value first and
 * otherwise fall through to the accessors of Json, which throw JsonError for a type that does not
 * fit. That error then passes through ThrowInside, which adds where it happened.
 */
#include "engine/values/JsonMapping.h"

#include "engine/values/Color.h"
#include "engine/values/NumberText.h"
#include "engine/values/Vec2.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Reads a short list of numbers, or an object that names them. What is absent stays as it is.
template <std::size_t Count>
void ReadParts(const Json& node, std::string_view names, std::array<float*, Count> parts) {
    for (std::size_t index = 0; index < Count; ++index) {
        // Null counts as named: each lookup then gives null, which leaves its float alone. For a
        // node that is no object, null or list, Items() throws.
        const bool isNamed = node.IsObject() || node.IsNull();
        if (isNamed || index < node.Items().size()) {
            ReadJson(isNamed ? node[names.substr(index, 1)] : node[index], *parts[index]);
        }
    }
}

Color ParseHexColor(std::string_view text) {
    constexpr std::string_view Opaque = "#rrggbb";
    constexpr std::string_view WithAlpha = "#rrggbbaa";
    std::uint32_t bits = 0;
    // The length is checked apart from the digits, since from_chars would also take fewer of them.
    if (!text.starts_with('#') ||
        (text.size() != Opaque.size() && text.size() != WithAlpha.size()) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        throw JsonError(fmt::format("'{}' is not a colour", text));
    }
    // "#ff000080" gives the bits ff000080: the shift leaves ff0000 for the colour, and 0x80 / 255
    // is an alpha of about 0.5.
    return text.size() == Opaque.size()
               ? Color::Hex(bits)
               : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f);
}

} // namespace

namespace detail {

bool ReadBool(const Json& node) {
    if (node.IsNumber()) {
        return node.AsDouble() != 0;
    }
    const auto quoted = node.IsString() ? TryParseBool(node.AsString()) : std::nullopt;
    // A text that TryParseBool does not take goes on to AsBool, which throws.
    return quoted ? *quoted : node.AsBool();
}

std::int64_t ReadInteger(const Json& node) {
    const auto quoted = node.IsString() ? TryParseInt64(node.AsString()) : std::nullopt;
    return quoted ? *quoted : node.AsInt64();
}

double ReadNumber(const Json& node) {
    const auto quoted = node.IsString() ? TryParseDouble(node.AsString()) : std::nullopt;
    return quoted ? *quoted : node.AsDouble();
}

std::string ReadString(const Json& node) {
    if (node.IsNull()) {
        return {};
    }
    return node.IsNumber() || node.IsBool() ? node.ToString() : node.AsString();
}

void ThrowOutOfRange(std::int64_t number) {
    throw JsonError(fmt::format("{} is out of range", number));
}

void ThrowOutOfRange(double number) {
    // A JSON number such as 1e999 is already an infinity here, so there are no digits left to
    // show.
    throw JsonError(std::isinf(number) ? std::string("the number is out of range")
                                       : fmt::format("{} is out of range", number));
}

// Runs once for each level on the way out, so the places read from the outside in, as in "items:
// 2: size: expected a number but found a text".
void ThrowInside(std::string_view place, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", place, error.what()));
}

} // namespace detail

void JsonMapping<Vec2>::Write(JsonWriter& writer, const Vec2& value) {
    WriteJson(writer, std::vector{value.x, value.y});
}

void JsonMapping<Vec2>::Read(const Json& node, Vec2& value, const JsonContext&) {
    ReadParts(node, "xy", std::array{&value.x, &value.y});
}

void JsonMapping<Color>::Write(JsonWriter& writer, const Color& value) {
    WriteJson(writer, std::vector{value.r, value.g, value.b, value.a});
}

void JsonMapping<Color>::Read(const Json& node, Color& value, const JsonContext&) {
    if (node.IsString()) {
        value = ParseHexColor(node.AsString());
    } else {
        ReadParts(node, "rgba", std::array{&value.r, &value.g, &value.b, &value.a});
    }
}

} // namespace engine
