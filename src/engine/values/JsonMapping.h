#pragma once

#include "engine/values/Fields.h"
#include "engine/values/Json.h"
#include "engine/values/JsonWriter.h"

#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

// Values to and from JSON by their types. Records go by exact field name and are written in the
// order described; enumerations are numbers. In reading, unknown keys are ignored and absent keys
// keep their defaults; null empties a text, list, map, optional or pointer and leaves the rest.
namespace engine {

struct Color;
struct Vec2;

// Whatever the caller of FromJson hands to the mappings, such as the bundle that is being read.
using JsonContext = std::any;

// Specialise this to teach the mapping another type.
template <class T>
struct JsonMapping;

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    JsonMapping<T>::Write(writer, value);
}

// Reads over what `value` already holds. Throws JsonError, which names the field.
template <class T>
void ReadJson(const Json& node, T& value, const JsonContext& context = {}) {
    JsonMapping<T>::Read(node, value, context);
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
    JsonWriter writer(style);
    WriteJson(writer, value);
    return writer.TakeText();
}

template <class T>
T FromJsonNode(const Json& node, const JsonContext& context = {}) {
    T value{};
    ReadJson(node, value, context);
    return value;
}

template <class T>
T FromJson(std::string_view text, const JsonContext& context = {}) {
    return FromJsonNode<T>(Json::Parse(text), context);
}

namespace detail {

// Scalars are forgiving: a number may come in quotes, and a text may come as a number.
bool ReadBool(const Json& node);
std::int64_t ReadInteger(const Json& node);
double ReadNumber(const Json& node);
std::string ReadString(const Json& node);
[[noreturn]] void ThrowOutOfRange(std::int64_t number);
[[noreturn]] void ThrowOutOfRange(double number);

// Refuses what T would round to an infinity. An infinity spelt as a text is taken, as it is
// written so; a JSON number beyond the range of a double is not.
template <std::floating_point T>
T ReadFloating(const Json& node) {
    const double number = ReadNumber(node);
    const auto largest = static_cast<double>(std::numeric_limits<T>::max());
    const double lastStep =
        largest - static_cast<double>(std::nextafter(std::numeric_limits<T>::max(), T{0}));
    const double roundsToInfinity = largest + lastStep / 2;
    if (std::isinf(number) ? node.IsNumber() : std::abs(number) >= roundsToInfinity) {
        ThrowOutOfRange(number);
    }
    return static_cast<T>(number);
}
[[noreturn]] void ThrowInside(std::string_view place, const JsonError& error);

template <class T>
void ReadInside(std::string_view place, const Json& node, T& value, const JsonContext& context) {
    try {
        ReadJson(node, value, context);
    } catch (const JsonError& error) {
        ThrowInside(place, error);
    }
}

template <class T>
concept JsonList = !std::same_as<T, std::string> && requires(T & list) {
    list.emplace_back();
};

template <class T>
concept JsonMap = std::same_as<typename T::key_type, std::string> && requires {
    typename T::mapped_type;
};

// For an optional or a smart pointer, which is null when it is empty.
template <class Holder, class T>
struct NullableMapping {
    static void Write(JsonWriter& writer, const Holder& holder) {
        if (holder) {
            WriteJson(writer, *holder);
        } else {
            writer.Null();
        }
    }
    static void Read(const Json& node, Holder& holder, const JsonContext& context) {
        if (node.IsNull()) {
            holder.reset();
        } else if constexpr (std::same_as<Holder, std::optional<T>>) {
            holder = FromJsonNode<T>(node, context);
        } else {
            holder = std::make_unique<T>(FromJsonNode<T>(node, context));
        }
    }
};

} // namespace detail

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct JsonMapping<T> {
    static void Write(JsonWriter& writer, T value) {
        if constexpr (std::same_as<T, bool>) {
            writer.Bool(value);
        } else if constexpr (std::floating_point<T>) {
            writer.Number(value);
        } else {
            writer.Integer(static_cast<std::int64_t>(value));
        }
    }
    static void Read(const Json& node, T& value, const JsonContext&) {
        if (node.IsNull()) {
            return;
        }
        if constexpr (std::same_as<T, bool>) {
            value = detail::ReadBool(node);
        } else if constexpr (std::floating_point<T>) {
            value = detail::ReadFloating<T>(node);
        } else {
            const std::int64_t number = detail::ReadInteger(node);
            if (static_cast<std::int64_t>(static_cast<T>(number)) != number) {
                detail::ThrowOutOfRange(number);
            }
            value = static_cast<T>(number);
        }
    }
};

template <>
struct JsonMapping<std::string> {
    static void Write(JsonWriter& writer, const std::string& text) { writer.String(text); }
    static void Read(const Json& node, std::string& text, const JsonContext&) {
        text = detail::ReadString(node);
    }
};

template <>
struct JsonMapping<Json> {
    static void Write(JsonWriter& writer, const Json& value) { writer.Value(value); }
    static void Read(const Json& node, Json& value, const JsonContext&) { value = node; }
};

// Written as [x, y]; {"x", "y"} is read too.
template <>
struct JsonMapping<Vec2> {
    static void Write(JsonWriter& writer, const Vec2& value);
    static void Read(const Json& node, Vec2& value, const JsonContext&);
};

// Written as [r, g, b, a] from 0 to 1; "#rrggbb", "#rrggbbaa" and {"r", "g", "b", "a"} are read
// too.
template <>
struct JsonMapping<Color> {
    static void Write(JsonWriter& writer, const Color& value);
    static void Read(const Json& node, Color& value, const JsonContext&);
};

template <class T>
struct JsonMapping<std::optional<T>> : detail::NullableMapping<std::optional<T>, T> {};
template <class T>
struct JsonMapping<std::unique_ptr<T>> : detail::NullableMapping<std::unique_ptr<T>, T> {};
template <class T>
struct JsonMapping<std::shared_ptr<T>>
    : detail::NullableMapping<std::shared_ptr<T>, std::remove_const_t<T>> {};

// A vector; or a deque or list, whose entries keep their addresses as it grows. A null among plain
// records is left out; a list of optionals or pointers keeps it.
template <detail::JsonList List>
struct JsonMapping<List> {
    using Item = typename List::value_type;

    static void Write(JsonWriter& writer, const List& list) {
        writer.BeginArray();
        for (const Item& item : list) {
            WriteJson(writer, item);
        }
        writer.EndArray();
    }
    static void Read(const Json& node, List& list, const JsonContext& context) {
        list.clear();
        if (node.IsNull()) {
            return;
        }
        for (const Json& itemNode : node.Items()) {
            if (Record<Item> && itemNode.IsNull()) {
                continue;
            }
            Item item{};
            detail::ReadInside(std::to_string(list.size()), itemNode, item, context);
            list.push_back(std::move(item));
        }
    }
};

template <detail::JsonMap Map>
struct JsonMapping<Map> {
    static void Write(JsonWriter& writer, const Map& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.Key(key);
            WriteJson(writer, value);
        }
        writer.EndObject();
    }
    static void Read(const Json& node, Map& map, const JsonContext& context) {
        map.clear();
        if (node.IsNull()) {
            return;
        }
        for (const auto& [key, valueNode] : node.Members()) {
            detail::ReadInside(key, valueNode, map[key], context);
        }
    }
};

template <Record T>
struct JsonMapping<T> {
    static void Write(JsonWriter& writer, const T& record) {
        writer.BeginObject();
        ForEachField(record, [&](std::string_view name, const auto& field) {
            writer.Key(name);
            WriteJson(writer, field);
        });
        writer.EndObject();
    }
    static void Read(const Json& node, T& record, const JsonContext& context) {
        if (node.IsNull() || node.Members().empty()) {
            return;
        }
        ForEachField(record, [&](std::string_view name, auto& field) {
            if (const Json* fieldNode = node.Find(name)) {
                detail::ReadInside(name, *fieldNode, field, context);
            }
        });
    }
};

} // namespace engine
