#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A text is not JSON, or a value in it is not of the type that was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Indented };

// One JSON value of any type. Objects keep their members in order.
// For records with known fields, see JsonMapping.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    static constexpr int MaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool truth) : _value(truth) {}
    Json(std::integral auto number) : _value(static_cast<std::int64_t>(number)) {}
    Json(float number);
    Json(double number) : _value(number) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(Array items) : _value(std::move(items)) {}
    Json(Object members) : _value(std::move(members)) {}

    // Throws JsonError, which gives the line and column.
    static Json Parse(std::string_view text);
    std::string ToString(JsonStyle style = JsonStyle::Compact) const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    // Written without a point or an exponent, and within 64 bits.
    bool IsInteger() const { return Holds<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Object>(); }

    // Each throws JsonError for a value of another type. The integer forms drop a fraction.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    // The last member of that name; none when there is no such member or this is not an object.
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // These give null for what is not there, so that they can be chained.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    // The number of items or members; 0 for anything else.
    std::size_t Size() const;

    // A null value first becomes an empty object or array. Set replaces a member of that name.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json item);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T& Get(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

} // namespace engine
