#include "sdk/requests/DomainHelper.h"

#include "engine/log/Log.h"
#include "platform/Hosts.h"
#include "sdk/client/TVKClientBase.h"

namespace tvk {
namespace {

bool SpeaksMessagePack() {
    const TVKClientBase* client = TVKClientBase::GetInstance();
    return client && client->GetRequestContentType() == RequestContentType::MessagePack;
}

void Replace(std::string& host, const std::string& replacement) {
    if (replacement.empty()) {
        return;
    }
    // Braces would be taken for the places that FillUrl fills.
    if (!engine::Url::Parse(replacement) || replacement.find_first_of("{}") != replacement.npos) {
        engine::Log::Warning("The configuration names a malformed host: \"{}\"", replacement);
        return;
    }
    host = replacement;
}

} // namespace

DomainHelper::HostTable::HostTable()
    : _domainSSO(platform::AddressOf("sso")), _domainTVKProd(platform::AddressOf("tvkProd")),
      _domainTVKDev(platform::AddressOf("tvkDev")), _domainGame(platform::AddressOf("game")),
      _domainAds(platform::AddressOf("ads")), _domainAnalytic(platform::AddressOf("tvkAnalytic")),
      _domainSessionTime(platform::AddressOf("tvkSessionTime")),
      _domainStorage(platform::AddressOf("storage")),
      domainTVKConfig(platform::AddressOf("tvkConfig")) {
    Activate(Environment::Production);
}

void DomainHelper::HostTable::Activate(Environment environment) {
    if (!engine::IsDefined(environment)) {
        return;
    }
    const bool production = environment == Environment::Production;
    domainTVK = production ? _domainTVKProd : _domainTVKDev;
    domainSSO = production ? _domainSSO : _domainTVKDev;
    domainGame = production ? _domainGame : _domainTVKDev;
    domainAds = production ? _domainAds : _domainTVKDev;
    domainAnalytic = production ? _domainAnalytic : _domainTVKDev;
    domainSessionTime = production ? _domainSessionTime : _domainTVKDev;
    domainStorage = production ? _domainStorage : _domainTVKDev;
}

std::optional<DomainHelper::HostTable>& DomainHelper::TheTable() {
    static std::optional<HostTable> table;
    return table;
}

DomainHelper::HostTable& DomainHelper::Table() {
    std::optional<HostTable>& table = TheTable();
    if (!table) {
        table.emplace();
    }
    return *table;
}

void DomainHelper::ResetStatics() {
    TheTable().reset();
}

void DomainHelper::SetDomain(Environment environment) {
    Table().Activate(environment);
}

void DomainHelper::SetDomain(const DomainConfig& domains) {
    HostTable& table = Table();
    Replace(table._domainGame, domains.game);
    Replace(table._domainTVKProd, domains.tvkProd);
    Replace(table._domainTVKDev, domains.tvkDev);
    Replace(table._domainSSO, domains.sso);
    Replace(table._domainAds, domains.ads);
    Replace(table._domainAnalytic, domains.tvkAnalytic);
    Replace(table._domainSessionTime, domains.tvkSessionTime);
    Replace(table._domainStorage, domains.storage);
}

std::string DomainHelper::FormatUrl(std::string_view domain, std::string_view api) {
    return std::string(domain).append(api);
}

std::string DomainHelper::GetLoginUrl() {
    return FormatUrl(DomainSSO(), SpeaksMessagePack() ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl() {
    return FormatUrl(DomainAnalytic(), SpeaksMessagePack() ? "/api/analytic/log/event/batch"
                                                           : "/api/analytic/log/eventbatch");
}

std::string DomainHelper::GetConfigUrl() {
    return FormatUrl(DomainTVKConfig(), "/api/config");
}

} // namespace tvk
