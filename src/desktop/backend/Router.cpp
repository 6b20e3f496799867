#include "desktop/backend/Router.h"

#include "desktop/Journal.h"
#include "desktop/Settings.h"
#include "engine/system/Crypto.h"

#include <algorithm>
#include <limits>

namespace desktop {
namespace {

constexpr std::size_t TokenBytes = 16;

constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
constexpr int NotFound = 404;
constexpr int ServerError = 500;

bool Matches(const Endpoint& endpoint, const BackendRequest& request) {
    const std::string_view method =
        request.method == "HEAD" ? "GET" : std::string_view(request.method);
    const std::string_view path = endpoint.path;
    return method == endpoint.method &&
           (path.ends_with('*') ? request.path.starts_with(path.substr(0, path.size() - 1))
                                : request.path == path);
}

Outcome OutcomeOf(const Endpoint& endpoint) {
    const std::string operation = "backend." + endpoint.name;
    return NextOutcome(Settings::Json(operation) ? operation : "backend.all");
}

std::string ReadableBody(const BackendRequest& request) {
    try {
        return request.IsMessagePack() ? request.Document().ToString() : request.body;
    } catch (const std::runtime_error&) {
        return engine::ToHex(request.body);
    }
}

} // namespace

void Router::Add(Endpoint endpoint) {
    const std::scoped_lock lock(_mutex);
    _endpoints.push_back(std::move(endpoint));
}

std::string Router::IssueToken() {
    const std::scoped_lock lock(_mutex);
    std::string token = engine::ToHex(engine::SecureRandomBytes(TokenBytes));
    _authorizations.insert("Bearer " + token);
    return token;
}

Router::Answer Router::Handle(const BackendRequest& request) {
    const std::scoped_lock lock(_mutex);
    const Endpoint* endpoint = Find(request);
    if (!endpoint) {
        Record("unknown", request, NotFound);
        return {BackendReply::Error(NotFound, "No such endpoint: " + request.path)};
    }

    const Outcome outcome = OutcomeOf(*endpoint);
    Answer answer{Reply(*endpoint, request, outcome), outcome.delaySeconds.value_or(0.0f)};
    answer.reply.status = outcome.code.value_or(answer.reply.status);
    answer.reply.body = outcome.body.value_or(answer.reply.body);
    if (outcome.result == Outcome::Result::Stall) {
        answer.delaySeconds = std::numeric_limits<double>::infinity();
    }
    Record(endpoint->name, request, answer.reply.status);
    return answer;
}

const Endpoint* Router::Find(const BackendRequest& request) const {
    const auto found = std::find_if(_endpoints.rbegin(), _endpoints.rend(),
                                    [&](const Endpoint& each) { return Matches(each, request); });
    return found == _endpoints.rend() ? nullptr : &*found;
}

bool Router::IsSignedIn(const BackendRequest& request) const {
    return _authorizations.contains(request.headers.Find("Authorization").value_or(""));
}

// A request that fails or stalls has no effect.
BackendReply Router::Reply(const Endpoint& endpoint, const BackendRequest& request,
                           const Outcome& outcome) const {
    if (!outcome.Succeeded()) {
        return BackendReply::Error(outcome.code.value_or(ServerError), outcome.error);
    }
    if (endpoint.access == Access::SignedIn && !IsSignedIn(request)) {
        return BackendReply::Error(Unauthorized, "The token is missing or unknown");
    }
    try {
        return endpoint.handler(request);
    } catch (const std::exception& error) {
        return BackendReply::Error(BadRequest, error.what());
    }
}

void Router::Record(std::string name, const BackendRequest& request, int status) const {
    JournalEntry::Params params = {
        {"method", request.method},
        {"path", request.path},
        {"contentType", request.headers.Find("Content-Type").value_or("")},
        {"packageName", request.headers.Find("PackageName").value_or("")},
        {"signedIn", IsSignedIn(request) ? "true" : "false"},
        {"body", ReadableBody(request)},
        {"status", std::to_string(status)},
    };
    for (const auto& [key, value] : request.query) {
        params.emplace_back("?" + key, value);
    }
    Journal::AddCall("backend", std::move(name), std::move(params));
}

} // namespace desktop
