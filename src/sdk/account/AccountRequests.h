#pragma once

#include "sdk/client/TVKClientBase.h"
#include "sdk/requests/DomainHelper.h"
#include "sdk/wire/JsonHelper.h"

// What the account services share. Each request needs a login; without a client none is sent and
// nothing is called back. An exception that leaves a handler reaches the error callback as 512.
namespace tvk::account {

using TextHandler = std::function<void(const std::string& reply)>;

// How a service words a failure in handling its reply, in place of the 512.
struct HandlerFailure {
    int statusCode = StatusCode::Ok;
    std::string prefix = {};
};

// A pattern on the game-services host or the main host, with its values percent-encoded.
std::string GameUrl(std::string_view pattern, const auto&... values) {
    return DomainHelper::FormatUrl(DomainHelper::DomainGame(), FillUrl(pattern, values...));
}
std::string MainUrl(std::string_view pattern, const auto&... values) {
    return DomainHelper::FormatUrl(DomainHelper::DomainTVK(), FillUrl(pattern, values...));
}

// A POST whose body the client's resolver writes.
RequestInfo PostRecord(std::string url, const ISerializableObject& record);

void Send(RequestInfo request, TextHandler handle = {}, ErrorCallback errorCallback = {});
void Send(RequestInfo request, TextHandler handle, ErrorCallback errorCallback,
          HandlerFailure wording);

// Only the reply "1" is a success; any other is the error 200 with the refusal as its message.
void Confirm(RequestInfo request, engine::Callback<> onSuccess, ErrorCallback errorCallback,
             std::string refusal = {});

// The handler gets no record for a reply that is empty or cannot be decoded.
template <class T, class Handler>
void FetchRecord(RequestInfo request, Handler handle, ErrorCallback errorCallback) {
    TVKClientBase::StartRequest<T>(std::move(request),
                                   SuccessCallback<T>::Unowned(std::move(handle)),
                                   std::move(errorCallback), true);
}

template <class Item, class Raw>
std::vector<Item> ConvertAll(const std::vector<Raw>& raws) {
    return std::vector<Item>(raws.begin(), raws.end());
}

// For a reply that is a JSON array, of whose elements the items are made.
template <class Raw, class Item>
void FetchList(RequestInfo request, engine::Callback<const std::vector<Item>&> onComplete,
               ErrorCallback errorCallback) {
    const auto handle = [onComplete](const std::string& reply) {
        onComplete(ConvertAll<Item>(JsonHelper::ArrayFromJson<Raw>(reply)));
    };
    Send(std::move(request), handle, std::move(errorCallback));
}

} // namespace tvk::account
