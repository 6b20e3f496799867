#pragma once

#include "engine/net/Url.h"
#include "sdk/wire/ConfigResponse.h"

#include <fmt/format.h>
#include <optional>
#include <string>

namespace tvk {

// The backend's hosts by role. The built-in ones come from platform::Hosts, under the names that
// DomainConfig gives the roles, and "tvkConfig".
class DomainHelper final {
public:
    // Makes the hosts of an environment the active ones.
    static void SetDomain(Environment environment);
    // Replaces built-in hosts, apart from those left empty. They apply from the next environment.
    static void SetDomain(const DomainConfig& domains);

    static const std::string& DomainTVKConfig() { return Table().domainTVKConfig; }
    static const std::string& DomainTVK() { return Table().domainTVK; }
    static const std::string& DomainSSO() { return Table().domainSSO; }
    static const std::string& DomainGame() { return Table().domainGame; }
    static const std::string& DomainAds() { return Table().domainAds; }
    static const std::string& DomainAnalytic() { return Table().domainAnalytic; }
    static const std::string& DomainSessionTime() { return Table().domainSessionTime; }
    static const std::string& DomainStorage() { return Table().domainStorage; }

    // The hosts are read again from the platform at their next use.
    static void ResetStatics();

    static std::string FormatUrl(std::string_view domain, std::string_view api);
    static std::string GetLoginUrl();
    static std::string GetLogEventUrl();
    static std::string GetConfigUrl();

private:
    struct HostTable {
        HostTable();
        void Activate(Environment environment);

        std::string _domainSSO;
        std::string _domainTVKProd;
        std::string _domainTVKDev;
        std::string _domainGame;
        std::string _domainAds;
        std::string _domainAnalytic;
        std::string _domainSessionTime;
        std::string _domainStorage;

        const std::string domainTVKConfig;
        std::string domainTVK;
        std::string domainSSO;
        std::string domainGame;
        std::string domainAds;
        std::string domainAnalytic;
        std::string domainSessionTime;
        std::string domainStorage;
    };

    static HostTable& Table();
    static std::optional<HostTable>& TheTable();
};

// Puts values into an address's "{0}", "{1}"..., each of them percent-encoded.
template <class... Values>
std::string FillUrl(std::string_view pattern, const Values&... values) {
    return fmt::format(fmt::runtime(pattern), engine::Url::Escape(fmt::to_string(values))...);
}

} // namespace tvk
