#pragma once

#include "engine/values/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Writes JSON straight into a text, value by value, and places the commas itself.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style = JsonStyle::Compact) : _style(style) {}

    void BeginObject() { Open('{'); }
    void Key(std::string_view name);
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    void Null();
    void Bool(bool truth);
    void Integer(std::int64_t number);
    // A whole value keeps its point ("12.0"). NaN and the infinities are written as texts.
    void Number(float number);
    void Number(double number);
    void String(std::string_view text);
    void Value(const Json& value);
    // A value that is already JSON in this writer's style, such as one written earlier.
    void Raw(std::string_view json);

    // Room for a text of this length, as when the same document is written again.
    void Reserve(std::size_t length) { _text.reserve(length); }

    std::string TakeText() { return std::move(_text); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();
    void BreakLine();
    void Quote(std::string_view text);
    void Floating(std::floating_point auto number);

    std::string _text;
    JsonStyle _style;
    int _depth = 0;
    bool _isFirstInScope = true;
    bool _followsKey = false;
};

} // namespace engine
