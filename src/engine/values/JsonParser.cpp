/*
 * Parses JSON text by recursive descent into a tree of Json values. ReadValue looks at the next
 * characters and hands over to the reader for that kind of value; ReadObject and ReadArray call it
 * again, one level deeper. All of them share the cursor _at, which Take moves only when the
 * expected word is there. A reader for a bracketed or quoted value starts after the opening
 * character, which its caller has taken. Fail throws a JsonError with the position of the cursor,
 * so no partial value is returned.
 */
#include "engine/values/Json.h"

#include "engine/values/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// Reads one JSON text from its start to its end.
class JsonParser {
public:
    explicit JsonParser(std::string_view text) : _text(text) {}

    Json ReadDocument() {
        Json value = ReadValue(0);
        SkipBlanks();
        // Blanks may follow the value but nothing else, so "1 2" is refused at the 2.
        if (_at != _text.size()) {
            Fail("unexpected text after the value");
        }
        return value;
    }

private:
    Json ReadValue(int depth) {
        // Bounds the recursion and so the use of the stack. The outermost value has depth 0, so a
        // value may lie inside at most 64 lists and objects.
        if (depth > Json::MaxDepth) {
            Fail("values are nested too deeply");
        }
        SkipBlanks();
        if (Take("{")) {
            return ReadObject(depth);
        }
        if (Take("[")) {
            return ReadArray(depth);
        }
        if (Take("\"")) {
            return ReadString();
        }
        if (Take("true")) {
            return true;
        }
        if (Take("false")) {
            return false;
        }
        // Whatever fits no other kind ends in ReadNumber, which reports that a value was expected.
        return Take("null") ? Json() : ReadNumber();
    }

    Json ReadObject(int depth) {
        Json::Object members;
        if (TakeToken("}")) {
            return members;
        }
        do {
            // After a comma a key must follow, so a comma before the closing brace is an error.
            Expect("\"");
            std::string key = ReadString();
            Expect(":");
            // Duplicate keys are all kept, in order; Json::Find settles which one counts.
            members.emplace_back(std::move(key), ReadValue(depth + 1));
        } while (TakeToken(","));
        Expect("}");
        return members;
    }

    Json ReadArray(int depth) {
        Json::Array items;
        if (TakeToken("]")) {
            return items;
        }
        do {
            // In "[1,]" this meets the bracket, which is not a value, so a comma at the end is
            // refused here.
            items.push_back(ReadValue(depth + 1));
        } while (TakeToken(","));
        Expect("]");
        return items;
    }

    // After the opening quote.
    std::string ReadString() {
        std::string text;
        while (true) {
            const std::size_t start = _at;
            // Plain runs are copied whole. The bytes of a longer UTF-8 character are all 0x80 or
            // above, so none is mistaken for a quote or a backslash.
            while (_at < _text.size() && _text[_at] != '"' && _text[_at] != '\\') {
                ++_at;
            }
            text += _text.substr(start, _at - start);
            if (_at == _text.size()) {
                Fail("a text is not closed");
            }
            if (Take("\"")) {
                return text;
            }
            text += ReadEscape();
        }
    }

    std::string ReadEscape() {
        // A character beyond the basic plane is two escapes in a row.
        std::u16string units;
        while (Take("\\u")) {
            units += ReadHexUnit();
        }
        if (!units.empty()) {
            return FromUtf16(units);
        }
        // The two strings match by position: n is at index 5 in the first and the line feed at
        // index 5 in the second.
        constexpr std::string_view Escapes = "\"\\/bfnrt";
        constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";
        ++_at;
        // At the end of the text Peek gives a zero character, which is not in the list, so a lone
        // backslash fails here.
        const std::size_t index = Escapes.find(Peek());
        if (index == std::string_view::npos) {
            Fail("unknown escape");
        }
        ++_at;
        return std::string(1, Meanings[index]);
    }

    char16_t ReadHexUnit() {
        constexpr std::size_t HexDigits = 4;
        const std::string_view digits = _text.substr(_at, HexDigits);
        std::uint16_t unit = 0;
        const char* stop = std::from_chars(digits.begin(), digits.end(), unit, 16).ptr;
        // Both tests are needed: the text may end after fewer than four characters, or from_chars
        // may stop early, as at the g in "12g4".
        if (digits.size() != HexDigits || stop != digits.end()) {
            Fail("expected four hexadecimal digits");
        }
        _at += HexDigits;
        return unit;
    }

    // A number beyond the range of a double reads as an infinity or a zero, which a reader can
    // refuse for that one value.
    Json ReadNumber() {
        // Takes the longest run of characters that a number can contain; all of it must then
        // parse, so "1-2" is refused. When the run reaches the end of the text, substr cuts the
        // oversized count down.
        const std::string_view digits =
            _text.substr(_at, _text.find_first_not_of("+-0123456789.eE", _at) - _at);
        // The integer is tried first because a double would round 9007199254740993. "1.5" stops at
        // the point and 9223372036854775808 overflows, so both become doubles.
        std::int64_t integer = 0;
        const auto [integerStop, integerError] =
            std::from_chars(digits.begin(), digits.end(), integer);
        double number = 0;
        const auto [stop, error] = std::from_chars(digits.begin(), digits.end(), number);
        const bool isInteger = integerError == std::errc() && integerStop == digits.end();
        const bool isBeyond = error == std::errc::result_out_of_range;
        // An empty run also stops at its own end, so the error code must be looked at as well.
        if (!isInteger && (stop != digits.end() || (error != std::errc() && !isBeyond))) {
            Fail("expected a value");
        }
        _at += digits.size();
        if (isInteger) {
            return integer;
        }
        return isBeyond ? BeyondDouble(digits) : number;
    }

    // The infinity or the zero of the same sign that a number which a double cannot hold is
    // nearest to.
    static double BeyondDouble(std::string_view digits) {
        // Far enough beyond the range that adding the places of the digits cannot cross it back.
        constexpr std::int64_t FarExponent = std::int64_t{1} << 40;
        const std::size_t exponentAt = std::min(digits.find_first_of("eE"), digits.size());
        std::string_view exponentText = digits.substr(std::min(exponentAt + 1, digits.size()));
        // from_chars does not take a leading plus.
        exponentText.remove_prefix(exponentText.starts_with('+') ? 1 : 0);
        std::int64_t exponent = 0;
        if (std::from_chars(exponentText.begin(), exponentText.end(), exponent).ec != std::errc()) {
            exponent = exponentText.starts_with('-') ? -FarExponent : FarExponent;
        }
        exponent = std::clamp(exponent, -FarExponent, FarExponent);

        // The power of ten of the first digit that is not 0, before the exponent.
        const std::string_view mantissa = digits.substr(0, exponentAt);
        const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
        const std::size_t leading = mantissa.find_first_of("123456789");
        const auto lead = static_cast<std::int64_t>(std::min(leading, mantissa.size()));
        // The point takes up a position of its own, hence the two cases: in "123.4" the 1 has
        // place 2, and in "0.05" the 5 has place -2.
        const std::int64_t place = lead < point ? point - lead - 1 : point - lead;

        // The sign of the sum is enough, as the number is known to be out of range: "0.001e400"
        // has 400 - 3 = 397 and is an infinity, "5e-400" has -400 and is a zero.
        const bool isLarge = leading != std::string_view::npos && exponent + place > 0;
        const double magnitude = isLarge ? std::numeric_limits<double>::infinity() : 0.0;
        return digits.starts_with('-') ? -magnitude : magnitude;
    }

    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    void SkipBlanks() {
        while (Peek() == ' ' || Peek() == '\n' || Peek() == '\r' || Peek() == '\t') {
            ++_at;
        }
    }

    bool Take(std::string_view word) {
        const bool isNext = _text.substr(_at).starts_with(word);
        _at += isNext ? word.size() : 0;
        return isNext;
    }

    bool TakeToken(std::string_view token) {
        // Blanks stay skipped even when the token does not follow.
        SkipBlanks();
        return Take(token);
    }

    void Expect(std::string_view token) {
        if (!TakeToken(token)) {
            Fail(fmt::format("expected '{}'", token));
        }
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        const std::string_view read = _text.substr(0, _at);
        // On the first line rfind finds nothing, and adding 1 to npos wraps to 0, the start of the
        // text. Lines and columns count from 1, and columns count bytes.
        const std::size_t lineStart = read.rfind('\n') + 1;
        throw JsonError(fmt::format("JSON parse error at line {}, column {}: {}",
                                    std::ranges::count(read, '\n') + 1, _at - lineStart + 1,
                                    reason));
    }

    // Not a copy, so the text must outlive the parser.
    std::string_view _text;
    // Stays at or below the size of _text, since substr throws beyond it.
    std::size_t _at = 0;
};

} // namespace

Json Json::Parse(std::string_view text) {
    // Positions in errors count from the text that WithoutByteOrderMark returns.
    return JsonParser(WithoutByteOrderMark(text)).ReadDocument();
}

} // namespace engine
