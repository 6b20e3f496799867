/*
 * Reads a script line from left to right. _rest is a view of what is still unread: PeekToken trims
 * it and finds the next token, TakeToken also drops that token, and the public readers are built
 * on these two. The view does not own the text, which must outlive the Line.
 */
#include "playtest/Line.h"

#include "engine/values/NumberText.h"
#include "engine/values/Text.h"
#include "playtest/Player.h"

#include <cmath>

using namespace engine;

namespace playtest {

namespace {

// A token ends at the first blank outside quotes and brackets.
std::size_t TokenLength(std::string_view text) {
    int depth = 0;
    bool isQuoted = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (letter == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted) {
            // Skips the letter after a backslash, so that an escaped quote does not end the quoted
            // text.
            index += letter == '\\' ? 1 : 0;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if (letter == ']' || letter == '}') {
            --depth;
        } else if (depth <= 0 && IsBlank(text.substr(index, 1))) {
            return index;
        }
    }
    return text.size();
}

} // namespace

bool Line::IsAtEnd() {
    _rest = TrimStart(_rest);
    // A # begins a comment only at the start of a token; in a#b it is part of the word.
    return _rest.empty() || _rest.front() == '#';
}

void Line::RequireEnd() {
    if (!IsAtEnd()) {
        throw Failure(fmt::format("'{}' is not expected here", Trim(_rest)));
    }
}

std::string Line::Word() {
    const std::string_view token = TakeToken();
    return token.starts_with('"') ? Json::Parse(token).AsString() : std::string(token);
}

bool Line::Accept(std::string_view word) {
    if (PeekToken() != word) {
        return false;
    }
    TakeToken();
    return true;
}

double Line::Number() {
    if (const std::optional<double> number = TryNumber()) {
        return *number;
    }
    // TryNumber has left the word in place, so it can be taken here for the message.
    throw Failure(fmt::format("'{}' is not a number", TakeToken()));
}

std::optional<double> Line::TryNumber() {
    const std::optional<double> number = TryParseDouble(PeekToken());
    if (!number || !std::isfinite(*number)) {
        return std::nullopt;
    }
    TakeToken();
    return number;
}

double Line::Seconds() {
    const double seconds = Number();
    if (seconds < 0) {
        throw Failure("a time cannot be negative");
    }
    return seconds;
}

Json Line::Value() {
    const std::string_view token = TakeToken();
    try {
        return Json::Parse(token);
    } catch (const JsonError&) {
        // A quote or an opening bracket shows that JSON was meant, so its error is passed on; wifi
        // has neither and becomes a text.
        if (token.find_first_of("\"[{") != token.npos) {
            throw;
        }
        return token;
    }
}

std::string_view Line::PeekToken() {
    return IsAtEnd() ? std::string_view() : _rest.substr(0, TokenLength(_rest));
}

std::string_view Line::TakeToken() {
    const std::string_view token = PeekToken();
    if (token.empty()) {
        throw Failure("the line ends too early");
    }
    _rest.remove_prefix(token.size());
    return token;
}

} // namespace playtest
