/*
 * Funnels the account services' calls into TVKClientBase::StartRequest. The plain Send is the one
 * exit: the Send that takes a HandlerFailure and Confirm both wrap the caller's handler in a
 * lambda and pass it on to that one. Each wrapper copies the error callback into its lambda before
 * moving it onward, because a failed request and a failed handler must both be able to report
 * through it.
 */
#include "sdk/account/AccountRequests.h"

namespace tvk::account {

RequestInfo PostRecord(std::string url, const ISerializableObject& record) {
    RequestInfo request = RequestInfo::Post(std::move(url));
    if (const TVKClientBase* client = TVKClientBase::GetInstance()) {
        client->GetRequestResolver().Resolve(request, record);
    }
    return request;
}

void Send(RequestInfo request, TextHandler handle, ErrorCallback errorCallback) {
    const TextCallback onReply = handle ? TextCallback::Unowned(std::move(handle)) : nullptr;
    TVKClientBase::StartRequest<std::string>(std::move(request), onReply, std::move(errorCallback),
                                             true);
}

void Send(RequestInfo request, TextHandler handle, ErrorCallback errorCallback,
          HandlerFailure wording) {
    const auto handleOrFail = [handle, errorCallback, wording](const std::string& reply) {
        try {
            handle(reply);
        } catch (const std::exception& failure) {
            errorCallback(wording.statusCode, wording.prefix + failure.what());
        }
    };
    Send(std::move(request), handleOrFail, std::move(errorCallback));
}

void Confirm(RequestInfo request, engine::Callback<> onSuccess, ErrorCallback errorCallback,
             std::string refusal) {
    const auto handle = [onSuccess, errorCallback, refusal](const std::string& reply) {
        // The match is exact, so a 1 in quotes or with a space is refused too.
        if (reply == "1") {
            onSuccess();
        } else {
            errorCallback(StatusCode::Ok, refusal);
        }
    };
    Send(std::move(request), handle, std::move(errorCallback));
}

} // namespace tvk::account
