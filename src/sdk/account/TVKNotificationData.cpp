/*
 * Fetches and claims notifications, with every request passing through the local Send. That
 * function first makes sure that a client exists and then forwards to account::Send. Fetching and
 * claiming several share ListHandler, because both are answered with a list, while claiming one
 * yields a single optional item.
 */
#include "sdk/account/TVKNotificationData.h"

#include "sdk/account/AccountRequests.h"

namespace tvk {
namespace {

using account::MainUrl;

void Send(RequestInfo request, account::TextHandler handle, ErrorCallback errorCallBack) {
    // Without a client errorCallBack runs at once, within the caller's own call, and no request is
    // made.
    if (!TVKClientBase::GetInstance()) {
        errorCallBack(StatusCode::Ok, "TVK is not Init");
        return;
    }
    // The trailing Ok is the status for a reply that cannot be used, the same one that a missing
    // client gets above.
    account::Send(std::move(request), std::move(handle), errorCallBack, {StatusCode::Ok});
}

account::TextHandler ListHandler(TVKNotificationData::ListCallback onSuccess) {
    // The returned handler outlives this function, so it keeps its own copy of onSuccess.
    return [onSuccess](const std::string& reply) {
        onSuccess(engine::FromJson<std::vector<NotificationDataItem>>(reply));
    };
}

} // namespace

void TVKNotificationData::GetNotificationDatas(ListCallback onSuccess,
                                               ErrorCallback errorCallBack) {
    Send(RequestInfo::Get(MainUrl("/api/user/notification/datas")), ListHandler(onSuccess),
         errorCallBack);
}

void TVKNotificationData::ClaimNotificationData(const std::string& notificationId,
                                                ItemCallback onSuccess,
                                                ErrorCallback errorCallBack) {
    const auto handle = [onSuccess](const std::string& reply) {
        // The result is an optional, so onSuccess has to allow for an empty one.
        onSuccess(JsonFormatter<NotificationDataItem>().Deserialize(reply));
    };
    Send(RequestInfo::Get(MainUrl("/api/user/notification/claim/{0}", notificationId)), handle,
         errorCallBack);
}

void TVKNotificationData::ClaimNotificationDatas(const std::vector<std::string>& notificationIds,
                                                 ListCallback onSuccess,
                                                 ErrorCallback errorCallBack) {
    const std::string body = engine::ToJson(notificationIds);
    Send(RequestInfo::Post(MainUrl("/api/user/notification/claims"), body), ListHandler(onSuccess),
         errorCallBack);
}

} // namespace tvk
