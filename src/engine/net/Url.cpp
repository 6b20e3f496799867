/*
 * Takes links apart with libcurl's URL parser, and escapes and unescapes text for them. Parse
 * lowers scheme and host, which IsLoopback relies on for its plain comparisons. The query is kept
 * escaped, so QueryValue can split it at the separators first and unescape the pieces afterwards.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <charconv>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace engine {
namespace {

// libcurl allocates the text, so it is released with curl_free. A part that the link lacks leaves
// the pointer null and gives an empty string.
std::string Component(CURLU* parsed, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(parsed, part, &text, 0);
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text ? text : "";
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The limit of 0x80 keeps the locale from calling the bytes of a multi-byte character letters.
bool IsAlphanumericOr(unsigned char c, std::string_view others) {
    return (c < 0x80 && std::isalnum(c)) || others.find(static_cast<char>(c)) != others.npos;
}

// The byte that the text's leading "%xx" stands for.
std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') {
        return std::nullopt;
    }
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Both digits must be consumed: "%41" gives "A", while "%4g" stops after one digit and is no
    // escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // c_str would end at an embedded zero byte, and the rest of the text would be dropped
    // unnoticed.
    if (text.find('\0') != text.npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(),
                     CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    return Url{
        .scheme = Lowered(Component(parsed.get(), CURLUPART_SCHEME)),
        .host = Lowered(Component(parsed.get(), CURLUPART_HOST)),
        .path = Component(parsed.get(), CURLUPART_PATH),
        .query = Component(parsed.get(), CURLUPART_QUERY),
    };
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // libcurl reports an IPv6 host with its brackets.
    return host == "localhost" || host == "[::1]";
}

std::optional<std::string> Url::QueryValue(std::string_view name) const {
    for (std::string_view rest = query; !rest.empty();) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        const std::size_t equals = pair.find('=');
        // Without "=", equals is npos and the whole pair is the name: in "a=1&b", "b" is found
        // with an empty value.
        if (Unescape(pair.substr(0, equals)) == name) {
            return equals == pair.npos ? "" : Unescape(pair.substr(equals + 1));
        }
        // The last pair has no "&" behind it, so the step is capped at what is left.
        rest.remove_prefix(std::min(pair.size() + 1, rest.size()));
    }
    return std::nullopt;
}

std::string Url::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        if (IsAlphanumericOr(c, "-._~")) {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

std::string Url::EscapeForm(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        if (IsAlphanumericOr(c, "-._*")) {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += fmt::format("%{:02x}", c);
        }
    }
    return escaped;
}

// Goes through the text once, so "%2520" becomes "%20" and not a space. From a broken escape just
// the "%" is copied, and reading resumes right behind it.
std::string Url::Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const auto byte = LeadingEscape(text)) {
            plain += *byte;
            text.remove_prefix(3);
        } else {
            plain += text.front() == '+' ? ' ' : text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace engine
