/*
 * Saves, reads and clears the player's cloud data. Text writes pass through one shared queue,
 * which a single task empties in order, waiting for login and network before each send. Byte
 * writes use that queue only when they can leave at once. Reads and clearing bypass the queue, so
 * they do not wait for writes that are still pending.
 */
#include "sdk/account/TVKStorage.h"

#include "engine/values/Text.h"
#include "sdk/account/AccountRequests.h"

#include <deque>

namespace tvk {
namespace {

// isDeferred records whether the write was made while offline or logged out, and only such writes
// may be replaced by a later one.
struct PendingWrite {
    RequestInfo request;
    bool isDeferred;
};

// The queue and its task are shared by all callers.
std::deque<PendingWrite> pendingWrites;
engine::TaskHandle sendTask;

std::string Url(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::DomainStorage(), path);
}

std::string SetDataUrl() {
    return Url("/api/storage/set/data");
}

engine::Task SendPendingWrites(TVKClientBase& client) {
    while (!pendingWrites.empty()) {
        co_await engine::Until([&] { return client.IsOnlineAndLoggedIn(); });
        // The front is taken only after the wait, because Write may have replaced it meanwhile.
        // Popping it before the send keeps a write in flight out of reach of that replacement.
        RequestInfo request = std::move(pendingWrites.front().request);
        pendingWrites.pop_front();
        // The configuration may have named another host while the write waited.
        request.uri = SetDataUrl();
        try {
            // Awaiting each send before the next turn of the loop is what keeps the writes in
            // order.
            co_await client.SendRequest<std::string>(request, nullptr, nullptr, true);
        } catch (const std::exception& failure) {
            // Catching here lets the loop go on, so one failed write does not hold up those behind
            // it.
            client.LogException(failure);
        }
    }
}

// One that need not wait leaves within this call.
void Write(TVKClientBase& client, RequestInfo request) {
    const bool isDeferred = !client.IsOnlineAndLoggedIn();
    if (isDeferred) {
        // If A and then B are set while offline, B removes A and only B is sent after login. A
        // write queued while online is not deferred and stays, so it still goes out ahead of B.
        std::erase_if(pendingWrites, [](const PendingWrite& write) { return write.isDeferred; });
    }
    pendingWrites.push_back({std::move(request), isDeferred});
    // A running task will reach the new entry by itself, and a second one would break the order.
    if (!sendTask.IsRunning()) {
        sendTask = client.StartTask(SendPendingWrites(client));
    }
}

} // namespace

void TVKStorage::SetData(const std::string& jsonData) {
    if (TVKClientBase* client = TVKClientBase::GetInstance()) {
        Write(*client, ToDataRequestInfo(jsonData));
    }
}

void TVKStorage::SetData(std::span<const std::byte> jsonData) {
    TVKClientBase* client = TVKClientBase::GetInstance();
    // Checked before Write so that bytes never enter the queue as a deferred write.
    if (client && client->IsOnlineAndLoggedIn()) {
        Write(*client, ToDataRequestInfo(jsonData));
    } else {
        // The request path refuses it, and tells those who listen for errors.
        account::Send(ToDataRequestInfo(jsonData));
    }
}

void TVKStorage::GetData(const std::vector<std::string>& keys, TextCallback onSuccess,
                         ErrorCallback errorCallBack) {
    std::vector<std::string> escapedKeys;
    // Each key is escaped by itself before joining, so the separating commas stay as they are:
    // keys a and b give "keys=a,b".
    std::ranges::transform(keys, std::back_inserter(escapedKeys), engine::Url::Escape);
    const std::string url = Url("/api/storage/get/data?keys=") + engine::Join(escapedKeys, ",");
    account::Send(RequestInfo::Get(url), onSuccess, errorCallBack);
}

void TVKStorage::GetDataAll(TextCallback onSuccess, ErrorCallback errorCallBack) {
    // An empty list leaves "keys=" without a value, which is how all data is requested.
    GetData({}, onSuccess, errorCallBack);
}

void TVKStorage::ClearData(engine::Callback<> onSuccess, ErrorCallback errorCallBack) {
    account::Confirm({Url("/api/storage/delete/data"), "DELETE"}, onSuccess, errorCallBack,
                     "Clear Data Fail");
}

RequestInfo TVKStorage::ToDataRequestInfo(const std::string& text) {
    return RequestInfo::Post(SetDataUrl(), text);
}

RequestInfo TVKStorage::ToDataRequestInfo(std::span<const std::byte> bytes) {
    RequestInfo request = RequestInfo::Post(SetDataUrl());
    // The size is passed along with the pointer, so a zero byte does not cut the body short.
    request.SetBodyRaw({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return request;
}

} // namespace tvk
