/*
 * Sends the client's requests and turns every outcome into a callback or a result. Send and
 * SendForm check network and login first, fetch, and then hand the body to a delivery handler or
 * report an error through InvokeErrorCallback. SendRequestAsync serves background work and answers
 * with a SendResult instead. They share _tvkToken, which is put into each request as it is built.
 * A status of Unauthorized makes the first two drop the token and call Login at once, while the
 * background path only asks for a relogin.
 */
#include "sdk/client/TVKClientBase.h"

#include "engine/net/Http.h"
#include "engine/net/Network.h"

#include <fmt/format.h>

namespace tvk {
namespace {

using engine::HttpResponse;
using engine::HttpResult;

// Nobody waits for a background send, and one that is given up too early would arrive twice.
constexpr int BackgroundTimeoutSeconds = 20;
// Statuses below this count as accepted in the background path: 204 does, 304 does not.
constexpr int FirstRedirectStatus = 300;

} // namespace

engine::Task TVKClientBase::Send(RequestInfo requestInfo, Delivery deliver,
                                 ErrorCallback errorCallback, bool forceAuthen, int timeout) {
    if (!MaySend(requestInfo, forceAuthen, "TVK is not Init", errorCallback)) {
        co_return;
    }
    // A timeout below 1 selects the client's own: with _requestTimeOut at 2, passing 0 gives 2
    // seconds and passing 5 gives 5.
    requestInfo.SetTimeout(timeout >= 1 ? timeout : _requestTimeOut);
    const HttpResponse response = co_await engine::Http::Fetch(requestInfo.ToWebRequest(_tvkToken));
    LogRequestInfo(requestInfo, response.status);

    if (response.Succeeded()) {
        Deliver(requestInfo, deliver, response.body, StatusCode::HandlerFailed, errorCallback);
    } else if (response.result == HttpResult::ConnectionError) {
        // Without a connection there is no reply body to search for an error text, so a fixed one
        // is used.
        InvokeErrorCallback(requestInfo, StatusCode::ConnectionError, "Connection Error",
                            errorCallback);
    } else {
        HandleFailure(requestInfo, response, errorCallback);
    }
}

engine::Task TVKClientBase::SendForm(MultiPartForm form, RequestInfo requestInfo, bool forceAuthen,
                                     Delivery deliver, ErrorCallback errorCallback) {
    if (!MaySend(requestInfo, forceAuthen, "Not Logged", errorCallback)) {
        co_return;
    }
    requestInfo.SetTimeout(_requestTimeOut);
    const engine::HttpRequest request = requestInfo.ToMultiPartRequest(std::move(form), _tvkToken);
    const HttpResponse response = co_await engine::Http::Fetch(request);
    LogRequestInfo(requestInfo, response.status);

    if (response.Succeeded()) {
        Deliver(requestInfo, deliver, response.body, StatusCode::ServerError, errorCallback);
    } else if (response.status == StatusCode::Unauthorized) {
        // The refused token goes first, so that no request built while the login is under way
        // carries it again.
        _tvkToken.clear();
        Login();
    } else {
        ReportFailure(requestInfo, response.status, ErrorText(response).value_or(response.error),
                      errorCallback);
    }
}

bool TVKClientBase::MaySend(const RequestInfo& requestInfo, bool forceAuthen,
                            const char* notLoggedInText, const ErrorCallback& errorCallback) const {
    // The network is checked before the login, so a client that is both offline and logged out
    // reports NoNetwork.
    if (!engine::Network::IsReachable()) {
        InvokeErrorCallback(requestInfo, StatusCode::NoNetwork, "Network is not available",
                            errorCallback);
        return false;
    }
    if (forceAuthen && !IsLoggedIn()) {
        InvokeErrorCallback(requestInfo, StatusCode::NotLoggedIn, notLoggedInText, errorCallback);
        return false;
    }
    return true;
}

void TVKClientBase::Deliver(const RequestInfo& requestInfo, const Delivery& deliver,
                            std::string_view body, int failureCode,
                            const ErrorCallback& errorCallback) const {
    // An exception from the handler becomes an error report instead of ending the sending task.
    // The caller picks the code: HandlerFailed from Send, ServerError from SendForm.
    try {
        deliver(body);
    } catch (const std::exception& failure) {
        InvokeErrorCallback(requestInfo, failureCode, failure.what(), errorCallback);
        LogException(failure);
    }
}

void TVKClientBase::HandleFailure(const RequestInfo& requestInfo, const HttpResponse& response,
                                  const ErrorCallback& errorCallback) {
    const std::optional<std::string> text = ErrorText(response);
    if (response.status == StatusCode::Unauthorized) {
        InvokeErrorCallback(requestInfo, response.status, "Unauthorized", errorCallback);
        _tvkToken.clear();
        Login();
    } else if (response.status == StatusCode::Maintain) {
        // Maintenance drops the token but starts no login here. OnMaintain is raised before the
        // request's own callback, so the game hears of the maintenance first.
        _tvkToken.clear();
        OnMaintain.Raise(text.value_or(""));
        InvokeErrorCallback(requestInfo, response.status, text.value_or(""), errorCallback);
    } else {
        try {
            ReportFailure(requestInfo, response.status, text.value_or(response.error),
                          errorCallback);
        } catch (const std::exception& failure) {
            InvokeErrorCallback(requestInfo, response.status, failure.what(), errorCallback);
            LogError(response.error);
        }
    }
}

// Gives nothing when the body does not hold an ErrorMessage, which lets callers fall back on the
// transport's own error text.
std::optional<std::string> TVKClientBase::ErrorText(const HttpResponse& response) const {
    if (auto error = TVKSerializer::Deserialize<ErrorMessage>(response.body, GetResolver())) {
        return std::move(error->Message);
    }
    return std::nullopt;
}

void TVKClientBase::ReportFailure(const RequestInfo& requestInfo, int statusCode,
                                  const std::string& text,
                                  const ErrorCallback& errorCallback) const {
    InvokeErrorCallback(requestInfo, statusCode, text, errorCallback);
    LogError(text);
}

void TVKClientBase::InvokeErrorCallback(const RequestInfo& requestInfo, std::int64_t statusCode,
                                        const std::string& error,
                                        const ErrorCallback& errorCallback) {
    // The event for all API errors comes before the callback of the single request, and both get
    // the same code and text.
    OnApiError.Raise(requestInfo.GetApiUrl(), statusCode, error);
    errorCallback(statusCode, error);
}

engine::TaskOf<SendResult> TVKClientBase::SendRequestAsync(RequestInfo requestInfo,
                                                           engine::Callback<> errorCallback,
                                                           bool forceLogin) {
    SendResult result;
    if (!engine::Network::IsReachable()) {
        // These two codes are set without asking the server. isFromServer is set only in
        // HandleAsyncReply, and it tells such a local Unauthorized from a real one.
        result.statusCode = StatusCode::ConnectionError;
    } else if (forceLogin && !IsLoggedIn()) {
        result.statusCode = StatusCode::Unauthorized;
    } else {
        // Takes the longer of the two limits: a _requestTimeOut of 2 becomes 20 seconds, while 30
        // stays 30.
        requestInfo.SetTimeout(std::max(_requestTimeOut, BackgroundTimeoutSeconds));
        const engine::HttpRequest request = requestInfo.ToHttpRequestMessage(_tvkToken);
        const HttpResponse response = co_await engine::Http::Fetch(request);
        try {
            result = HandleAsyncReply(requestInfo, response);
        } catch (const std::exception& failure) {
            // Reached when no usable reply came, or when the request's callback threw on a good
            // one. The caller sees ServerError either way, without isFromServer.
            LogRequestInfo(requestInfo, 0);
            LogRuntimeException(failure);
            result.statusCode = StatusCode::ServerError;
        }
    }
    if (!result.success) {
        errorCallback();
    }
    co_return result;
}

SendResult TVKClientBase::HandleAsyncReply(const RequestInfo& requestInfo,
                                           const HttpResponse& response) {
    // A ProtocolError passes, because it still carries a status for the checks below; other
    // failures have none worth reading and end in the caller's catch.
    if (!response.Succeeded() && response.result != HttpResult::ProtocolError) {
        throw std::runtime_error(fmt::format("{}: {}", requestInfo.GetApiUrl(), response.error));
    }
    LogRequestInfo(requestInfo, response.status);
    const bool success = response.status < FirstRedirectStatus;
    if (success) {
        requestInfo.callback(response.body);
    } else if (response.status == StatusCode::Unauthorized) {
        // This only sets a flag for the login loop, so a run of refused background sends does not
        // start a login for each.
        RequestRelogin();
    } else {
        LogError(response.reasonPhrase.empty() ? response.error : response.reasonPhrase);
    }
    return {.success = success, .statusCode = response.status, .isFromServer = true};
}

} // namespace tvk
