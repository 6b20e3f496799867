/*
 * Takes analytics events from the shared queue to the backend. In a native build each pass of
 * DoWorkBackgroundAsync deals with the live queue first, then with events and logins stored in
 * files. A web build posts the queue page by page from the main thread, and a batch that fails
 * returns to the queue.
 */
#include "sdk/client/TVKClientBase.h"

#include "sdk/offline/EventBackgroundService.h"
#include "sdk/offline/EventFiles.h"
#include "sdk/offline/EventPages.h"
#include "sdk/offline/LoginFiles.h"
#include "sdk/requests/DomainHelper.h"

namespace tvk {

void TVKClientBase::AddLogRequestToQueue(EventItem eventItem) {
    requestQueue.Enqueue(std::move(eventItem));
}

// The install source is added when the event is batched, not when it is queued, so a channel set
// in between is still included.
void TVKClientBase::AddToBatch(EventBatch& batch, EventItem item) {
    item.AddParameter({"installChannel", GetInstallChannel()});
    item.AddParameter({"uaCampaign", GetUACampaign()});
    batch.push_back(std::move(item));
}

engine::Task TVKClientBase::DoWorkBackgroundAsync() {
    const bool ok = co_await EventBackgroundService::SendOrSaveEventQueueToFile(*this, false);
    // This method is public and may run where no runner was made, as in a web build.
    if (!_backgroundTaskRuner) {
        co_return;
    }
    // A failed pass slows the cycle and a good one restores it: by default the next wait is 10000
    // ms after a failure and 5000 ms after a success.
    _backgroundTaskRuner->SetDelayMiliseconds(ok ? _backgroundInterval : _backgroundIntervalMax);
    if (!ok) {
        co_return;
    }
    const ReadFileService::Sender sendEvents = [this](EventBatch batch) {
        return SendEventBatchBackgroundThread(std::move(batch));
    };
    const ReadLoginService::Sender sendLogin = [this](LoginInfo loginData) {
        return SendLoginBackGround(std::move(loginData));
    };
    co_await ReadFileService::ReadFiles(_applicationFolder, sendEvents, _fileLimitDay);
    co_await ReadLoginService::ReadFile(_applicationFolder, sendLogin, _hasLoggedIn);
}

engine::TaskOf<bool> TVKClientBase::SendEventBatchBackgroundThread(EventBatch batch) {
    return EventBackgroundService::SendEventBatchBackgroundThread(*this, std::move(batch));
}

engine::TaskOf<bool> TVKClientBase::SendLoginBackGround(LoginInfo loginData) {
    return EventBackgroundService::SendLoginBackGround(*this, std::move(loginData));
}

void TVKClientBase::SendAllEventQueueMainThread() {
    // The flag keeps a nested call from starting a second walk over the queue. It covers only the
    // starting of the requests, not the wait for their replies.
    if (_isEventMainThreadSending || !IsOnlineAndLoggedIn() || !Platform::IsWebBuild()) {
        return;
    }
    _isEventMainThreadSending = true;
    try {
        for (EventPages pages(*this); !pages.IsEmpty(); pages.Drop()) {
            SendEventBatchNowMainThread(pages.Current());
        }
    } catch (const std::exception& failure) {
        LogException(failure);
    }
    _isEventMainThreadSending = false;
}

void TVKClientBase::SendEventBatchNowMainThread(const EventBatch& batch) {
    if (!Platform::IsWebBuild() || batch.empty()) {
        return;
    }
    RequestInfo request = RequestInfo::Post(DomainHelper::GetLogEventUrl());
    GetRequestResolver().Resolve(request, batch);
    // The batch is captured by copy, because the page it came from is dropped before the reply
    // arrives.
    const auto putBack = [batch](std::int64_t, const std::string&) {
        std::ranges::for_each(batch, AddLogRequestToQueue);
    };
    StartTask(SendRequest<std::string>(std::move(request), nullptr, {this, putBack}, true));
}

} // namespace tvk
