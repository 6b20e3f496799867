/*
 * Fetches the configuration, applies it to the client and hands it to the listeners and the
 * caller. GetConfig describes the device and sends the request, and HandleConfigReply parses,
 * applies and delivers the answer. A failed request or a bad reply ends in DeliverDefaultConfig,
 * which also goes back to the production environment.
 */
#include "sdk/client/TVKClientBase.h"

#include "engine/net/Network.h"
#include "sdk/requests/DomainHelper.h"

namespace tvk {
namespace {

constexpr int ConfigTimeoutSeconds = 5;

// Throws for an empty reply, for malformed JSON, with the parser's reason added, and for JSON that
// holds no record, with no reason.
ConfigResponse ParseConfig(const std::string& reply) {
    if (reply.empty()) {
        throw std::runtime_error("Response result is null or empty");
    }
    std::string reason;
    try {
        if (auto config = engine::FromJson<std::optional<ConfigResponse>>(reply)) {
            return std::move(*config);
        }
    } catch (const engine::JsonError& error) {
        reason = fmt::format(": {}", error.what());
    }
    throw std::runtime_error("Failed to deserialize ConfigResponse" + reason);
}

} // namespace

void TVKClientBase::SetEnvironment(Environment environment) {
    _environment = environment;
    DomainHelper::SetDomain(environment);
}

void TVKClientBase::GetConfig(ConfigCallback onSuccess, const std::string& deviceId) {
    _loginInfo = GetLoginInfo(_appId);
    if (!_loginInfo) {
        LogError("GetConfig: _loginInfo is null");
        // Only the caller hears of this default: no event is raised and the current configuration
        // stays as it was.
        onSuccess({});
        return;
    }
    if (!deviceId.empty()) {
        // Written into the stored record, so the given id outlasts this request.
        _loginInfo->deviceId = deviceId;
    }
    if (!engine::Network::IsReachable()) {
        // Being offline leaves the environment alone, unlike a request that fails.
        DeliverConfig({}, onSuccess);
        return;
    }

    const std::string url =
        FillUrl(DomainHelper::GetConfigUrl() + "?appId={0}&deviceId={1}&platform={2}",
                _loginInfo->appId, _loginInfo->deviceId, _loginInfo->os);
    const auto onReply = [this, onSuccess](const std::string& reply) {
        HandleConfigReply(reply, onSuccess);
    };
    const auto onError = [this, onSuccess](std::int64_t, const std::string&) {
        DeliverDefaultConfig({}, onSuccess);
    };
    // Text is asked for, not a ConfigResponse, so that ParseConfig sees the raw body and can tell
    // an empty reply from a malformed one.
    StartTask(SendRequest<std::string>(RequestInfo::Get(url), {this, onReply}, {this, onError},
                                       false, ConfigTimeoutSeconds));
}

// A listener that throws counts as a bad reply, and is given the default as well.
void TVKClientBase::HandleConfigReply(const std::string& reply, const ConfigCallback& onSuccess) {
    try {
        const ConfigResponse config = ParseConfig(reply);
        ApplyConfig(config);
        DeliverConfig(config, onSuccess);
    } catch (const std::exception& failure) {
        LogError(fmt::format("GetConfig Error2: {}", failure.what()));
        ConfigResponse fallback;
        fallback.data = "";
        DeliverDefaultConfig(fallback, onSuccess);
    }
}

void TVKClientBase::ApplyConfig(const ConfigResponse& config) {
    SetEnvironment(config.environment);
    _enableLogError = config.enableLogError;
    // Comes after SetEnvironment, which sets a domain as well, so that the domains in the reply
    // have the last word.
    DomainHelper::SetDomain(config.domains);
    _backgroundInterval = config.backgroundInterval;
    _backgroundIntervalMax = config.backgroundIntervalMax;
    // If the configuration arrives before the first frame there is no runner yet, and OnFirstFrame
    // creates it with the new interval.
    if (_backgroundTaskRuner) {
        _backgroundTaskRuner->SetDelayMiliseconds(_backgroundInterval);
    }
}

void TVKClientBase::DeliverConfig(const ConfigResponse& config, const ConfigCallback& onSuccess) {
    // Listeners may change the record they share, so they get a clone; the caller and the stored
    // configuration keep the values as received.
    ConfigResponse copy = config.Clone();
    OnGetConfig.Raise(copy);
    onSuccess(config);
    // Stored last: during the event and the callback GetCurrentConfig still gives the earlier
    // record, and a throw from either leaves it in place.
    _currentConfig = config;
}

void TVKClientBase::DeliverDefaultConfig(const ConfigResponse& config,
                                         const ConfigCallback& onSuccess) {
    SetEnvironment(Environment::Production);
    DeliverConfig(config, onSuccess);
}

} // namespace tvk
