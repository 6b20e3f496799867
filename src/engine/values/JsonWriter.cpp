#include "engine/values/JsonWriter.h"

#include "engine/values/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int IndentWidth = 4;

bool NeedsEscape(char letter) {
    return static_cast<unsigned char>(letter) < ' ' || letter == '"' || letter == '\\';
}

std::string Escape(char letter) {
    constexpr std::string_view Meanings = "\"\\\n\r\t";
    constexpr std::string_view Escapes = "\"\\nrt";
    const std::size_t index = Meanings.find(letter);
    return index != std::string_view::npos ? std::string{'\\', Escapes[index]}
                                           : fmt::format("\\u{:04x}", static_cast<int>(letter));
}

} // namespace

void JsonWriter::Key(std::string_view name) {
    BeginValue();
    Quote(name);
    _text += ':';
    if (_style == JsonStyle::Indented) {
        _text += ' ';
    }
    _followsKey = true;
}

void JsonWriter::Null() {
    BeginValue();
    _text += "null";
}

void JsonWriter::Bool(bool truth) {
    BeginValue();
    _text += truth ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t number) {
    BeginValue();
    const fmt::format_int digits(number);
    _text.append(digits.data(), digits.size());
}

void JsonWriter::Floating(std::floating_point auto number) {
    const std::string digits = FormatNumber(number);
    if (!std::isfinite(number)) {
        String(digits);
        return;
    }
    BeginValue();
    _text += digits;
    if (digits.find_first_of(".e") == std::string::npos) {
        _text += ".0";
    }
}

void JsonWriter::Number(float number) {
    Floating(number);
}

void JsonWriter::Number(double number) {
    Floating(number);
}

void JsonWriter::String(std::string_view text) {
    BeginValue();
    Quote(text);
}

void JsonWriter::Raw(std::string_view json) {
    BeginValue();
    _text += json;
}

void JsonWriter::Value(const Json& value) {
    if (value.IsObject()) {
        BeginObject();
        for (const auto& [key, member] : value.Members()) {
            Key(key);
            Value(member);
        }
        EndObject();
    } else if (value.IsArray()) {
        BeginArray();
        for (const Json& item : value.Items()) {
            Value(item);
        }
        EndArray();
    } else if (value.IsString()) {
        String(value.AsString());
    } else if (value.IsInteger()) {
        Integer(value.AsInt64());
    } else if (value.IsNumber()) {
        Number(value.AsDouble());
    } else if (value.IsBool()) {
        Bool(value.AsBool());
    } else {
        Null();
    }
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    _text += bracket;
    ++_depth;
    _isFirstInScope = true;
}

void JsonWriter::Close(char bracket) {
    --_depth;
    if (!_isFirstInScope) {
        BreakLine();
    }
    _text += bracket;
    _isFirstInScope = false;
}

void JsonWriter::BeginValue() {
    if (std::exchange(_followsKey, false) || _depth == 0) {
        return;
    }
    if (!std::exchange(_isFirstInScope, false)) {
        _text += ',';
    }
    BreakLine();
}

void JsonWriter::BreakLine() {
    if (_style == JsonStyle::Indented) {
        _text += '\n';
        _text.append(static_cast<std::size_t>(_depth) * IndentWidth, ' ');
    }
}

void JsonWriter::Quote(std::string_view text) {
    _text += '"';
    while (true) {
        const auto special = std::ranges::find_if(text, [](char c) { return NeedsEscape(c); });
        _text.append(text.data(), static_cast<std::size_t>(special - text.begin()));
        if (special == text.end()) {
            break;
        }
        _text += Escape(*special);
        text = {special + 1, text.end()};
    }
    _text += '"';
}

} // namespace engine
