/*
 * Builds JSON text by appending to _text, one key, value or bracket at a time. Each key and value
 * first passes through BeginValue, which decides from _depth, _isFirstInScope and _followsKey
 * whether a comma and a line break are due. The caller keeps the order: a value after each Key,
 * and a Close for each Open. Value walks a whole Json tree through these same methods.
 */
#include "engine/values/JsonWriter.h"

#include "engine/values/NumberText.h"
#include "engine/values/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int IndentWidth = 4;

bool NeedsEscape(char letter) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without the cast.
    return static_cast<unsigned char>(letter) < ' ' || letter == '"' || letter == '\\';
}

bool IsPlainAscii(char letter) {
    return static_cast<unsigned char>(letter) < 0x80 && !NeedsEscape(letter);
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
    // Makes the next BeginValue write nothing, so that the value stays beside its key.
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
    // JSON has no number for an infinity or NaN, so these go out as text. String calls BeginValue
    // itself, so this must come before the call below.
    if (!std::isfinite(number)) {
        String(digits);
        return;
    }
    BeginValue();
    _text += digits;
    // 3 is written as 3.0, so that it is read back as a double and not as an integer.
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
    // The text is not checked or indented anew, so it must be one complete JSON value.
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
        // Integers are asked for before numbers, because IsNumber holds for both and would write 5
        // as 5.0.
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
    // The bracket is itself a value of the outer scope, so its comma and indent must be settled
    // before _depth grows.
    BeginValue();
    _text += bracket;
    ++_depth;
    _isFirstInScope = true;
}

void JsonWriter::Close(char bracket) {
    // The depth drops first, so the bracket lines up with the line that opened it. An empty scope
    // gets no line break and stays [] or {}.
    --_depth;
    if (!_isFirstInScope) {
        BreakLine();
    }
    _text += bracket;
    // Back in the outer scope, the value just closed counts as an entry, so the next one gets a
    // comma.
    _isFirstInScope = false;
}

void JsonWriter::BeginValue() {
    // The exchange comes first in the test, so the flag is cleared even at depth 0. In [1,2] the 1
    // finds _isFirstInScope set and clears it, and the 2 then gets the comma.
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
    std::size_t offset = 0;
    while (true) {
        // Copies plain runs whole and stops only at a byte that needs care: a"b is written as a,
        // then \", then b. The loop relies on each branch below moving offset forward.
        const auto plainEnd = std::find_if_not(text.begin() + offset, text.end(), IsPlainAscii);
        const auto plainSize = static_cast<std::size_t>(plainEnd - text.begin()) - offset;
        _text.append(text.substr(offset, plainSize));
        offset += plainSize;
        if (offset == text.size()) {
            break;
        }
        if (NeedsEscape(text[offset])) {
            _text += Escape(text[offset]);
            ++offset;
        } else {
            // Broken UTF-8 goes out as U+FFFD, so that any reader still takes the text as JSON.
            AppendCodePoint(_text, NextCodePoint(text, offset));
        }
    }
    _text += '"';
}

} // namespace engine
