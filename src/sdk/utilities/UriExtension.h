#pragma once

#include "engine/net/Url.h"

namespace tvk {

// Reads the links that bring players to the app.
class UriExtension final {
public:
    static std::optional<std::string> GetQueryParamValue(const engine::Url& uri,
                                                         std::string_view queryParam) {
        return uri.QueryValue(queryParam);
    }

    static std::string GetQuery(const engine::Url& uri) { return uri.query; }

    // Without port, query or fragment.
    static std::string GetBaseUrl(const engine::Url& uri) {
        return uri.scheme + "://" + uri.host + uri.path;
    }
};

} // namespace tvk
