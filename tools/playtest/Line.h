#pragma once

#include "engine/values/Json.h"

#include <optional>
#include <string>

namespace playtest {

// One line of a script, read from left to right. Whatever is not as asked throws Failure.
class Line {
public:
    explicit Line(std::string_view text) : _rest(text) {}

    // Nothing is left but blanks or a comment.
    bool IsAtEnd();
    void RequireEnd();

    // A bare word, or a quoted text.
    std::string Word();

    // Takes the next word only if it is this one.
    bool Accept(std::string_view word);

    double Number();
    std::optional<double> TryNumber();
    double Seconds();

    // Any JSON value. A bare word that is none counts as a text.
    engine::Json Value();

private:
    std::string_view PeekToken();
    std::string_view TakeToken();

    std::string_view _rest;
};

} // namespace playtest
