/*
 * Checks, looks up, edits and compares the content of a Json value, which is held in one variant.
 * The typed readers rest on Get, which turns a mismatch into a JsonError that names both types.
 * The operators [] do not throw for something absent but lead to one shared null, so lookups can
 * be chained. Set, Append and Remove change the value in place, so a pointer or reference into its
 * items or members may not survive them.
 */
#include "engine/values/Json.h"

#include "engine/values/JsonWriter.h"
#include "engine/values/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>

namespace engine {

namespace {

const Json& NullValue() {
    static const Json Null;
    return Null;
}

} // namespace

// By way of its text, so that 0.1f is written as 0.1.
Json::Json(float number) : _value(TryParseDouble(FormatNumber(number)).value_or(number)) {}

template <class T>
const T& Json::Get(std::string_view expected) const {
    // The names stand in the order of the variant's alternatives, because index() picks one of
    // them. "a number" is there twice, for the integer and for the double.
    constexpr std::array TypeNames{"null",   "a truth value", "a number", "a number",
                                   "a text", "a list",        "an object"};
    if (!Holds<T>()) {
        throw JsonError(
            fmt::format("expected {} but found {}", expected, TypeNames[_value.index()]));
    }
    return std::get<T>(_value);
}

std::string Json::ToString(JsonStyle style) const {
    JsonWriter writer(style);
    writer.Value(*this);
    return writer.TakeText();
}

bool Json::AsBool() const {
    return Get<bool>("a truth value");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) {
        throw JsonError(fmt::format("{} does not fit 32 bits", number));
    }
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) {
        return std::get<std::int64_t>(_value);
    }
    const double number = AsDouble();
    // Casting a double outside the range is undefined, so it is checked first. The upper bound is
    // exclusive because 2^63 is one more than the largest integer, and the negated test refuses
    // NaN too.
    if (!(number >= -0x1p63 && number < 0x1p63)) {
        throw JsonError(fmt::format("{} does not fit 64 bits", number));
    }
    return static_cast<std::int64_t>(number);
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Get<double>("a number");
}

const std::string& Json::AsString() const {
    return Get<std::string>("a text");
}

const Json::Array& Json::Items() const {
    return Get<Array>("a list");
}

const Json::Object& Json::Members() const {
    return Get<Object>("an object");
}

const Json* Json::Find(std::string_view key) const {
    if (IsObject()) {
        for (const Member& member : Members() | std::views::reverse) {
            if (member.first == key) {
                return &member.second;
            }
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member != nullptr ? *member : NullValue();
}

const Json& Json::operator[](std::size_t index) const {
    return IsArray() && index < Size() ? Items()[index] : NullValue();
}

std::size_t Json::Size() const {
    if (IsArray()) {
        return Items().size();
    }
    return IsObject() ? Members().size() : 0;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) {
        _value = Object();
    }
    // Replaces in place, so the member keeps its position. For a value that is neither null nor an
    // object, Find gives nothing and Members() then throws JsonError.
    if (const Json* member = Find(key)) {
        const_cast<Json&>(*member) = std::move(value);
    } else {
        const_cast<Object&>(Members()).emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Append(Json item) {
    if (IsNull()) {
        _value = Array();
    }
    const_cast<Array&>(Items()).push_back(std::move(item));
    return *this;
}

void Json::Remove(std::string_view key) {
    if (Object* members = std::get_if<Object>(&_value)) {
        // Duplicates all go, or Find would then uncover an earlier one.
        std::erase_if(*members, [key](const Member& member) { return member.first == key; });
    }
}

bool Json::operator==(const Json& other) const {
    // An integer and a double compare as doubles, so 1 equals 1.0, also inside lists and objects.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsDouble() == other.AsDouble();
    }
    return _value == other._value;
}

} // namespace engine
