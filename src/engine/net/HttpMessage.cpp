/*
 * Keeps header fields in a plain list, where Set and Find share one comparison that ignores case.
 */
#include "engine/net/HttpMessage.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// The predicate holds a view of the name, so it must not outlive that text.
auto Named(std::string_view name) {
    return [name](const HttpHeaders::Field& field) {
        // Taking unsigned char matters: tolower is undefined for negative values.
        const auto lower = [](unsigned char c) { return std::tolower(c); };
        return std::ranges::equal(field.first, name, {}, lower, lower);
    };
}

} // namespace

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    // A replaced field moves to the end of the order.
    std::erase_if(_fields, Named(name));
    _fields.emplace_back(name, value);
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_fields, Named(name));
    if (found == _fields.end()) {
        return std::nullopt;
    }
    return found->second;
}

HttpRequest::HttpRequest(std::string method, std::string url, float timeoutSeconds)
    : method(std::move(method)), url(std::move(url)), timeoutSeconds(timeoutSeconds) {}

} // namespace engine
