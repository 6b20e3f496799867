#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An absolute link, taken apart. Path and query stay escaped as they were written.
struct Url {
    // Scheme and host are in lower case.
    std::string scheme;
    std::string host;
    std::string path;
    // Without the question mark.
    std::string query;

    // Any scheme will do. Nothing for a text that is no absolute link.
    static std::optional<Url> Parse(std::string_view text);

    bool IsLoopback() const;
    // The first value of that name in the query, unescaped.
    std::optional<std::string> QueryValue(std::string_view name) const;

    // Makes any text safe as a path segment or a query value.
    static std::string Escape(std::string_view text);
    // As a web form does: a space is "+", and hexadecimal digits are in lower case.
    static std::string EscapeForm(std::string_view text);
    // Undoes either. A broken escape stays as it is.
    static std::string Unescape(std::string_view text);
};

} // namespace engine
