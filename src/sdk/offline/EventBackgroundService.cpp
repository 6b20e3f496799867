/*
 * Moves queued events out of memory page by page, to the backend or to files. The asynchronous
 * path sends until a page fails and writes the rest, while the synchronous one only writes. Single
 * batches and stored logins go out through the client's SendRequestAsync.
 */
#include "sdk/offline/EventBackgroundService.h"

#include "sdk/client/TVKClientBase.h"
#include "sdk/offline/EventFiles.h"
#include "sdk/offline/EventPages.h"
#include "sdk/requests/DomainHelper.h"

namespace tvk {
namespace {

// Either way the page has to leave the pages still to be handled, since the loops calling this run
// until none are left.
void FinishPage(EventPages& pages, bool isSafe) {
    if (isSafe) {
        pages.Drop();
    } else {
        pages.PutBack();
    }
}

} // namespace

engine::TaskOf<bool> EventBackgroundService::SendOrSaveEventQueueToFile(TVKClientBase& client,
                                                                        bool onlySaveFile) {
    EventPages pages(client);
    bool sendSuccess = pages.IsEmpty();
    try {
        while (!onlySaveFile && !pages.IsEmpty()) {
            const bool sent = co_await client.SendEventBatchBackgroundThread(pages.Current());
            if (!sent) {
                // The failed page stays current and is the first one written below. With three
                // pages and a failure on the second, pages two and three go to files and the
                // result is still true.
                break;
            }
            sendSuccess = true;
            pages.Drop();
        }
        while (!pages.IsEmpty()) {
            const bool written = co_await WriteFileService::WriteFile(client.GetApplicationFolder(),
                                                                      pages.Current());
            FinishPage(pages, written);
        }
    } catch (const std::exception& failure) {
        client.LogException(failure);
    }
    co_return sendSuccess;
}

void EventBackgroundService::SaveEventQueueToFileSync(TVKClientBase& client) {
    EventPages pages(client);
    while (!pages.IsEmpty()) {
        FinishPage(pages,
                   WriteFileService::WriteFileSync(client.GetApplicationFolder(), pages.Current()));
    }
}

engine::TaskOf<bool> EventBackgroundService::SendEventBatchBackgroundThread(TVKClientBase& client,
                                                                            EventBatch batch) {
    // An empty batch is not sent and counts as not accepted.
    if (batch.empty() || !client.IsOnlineAndLoggedIn()) {
        co_return false;
    }
    RequestInfo request = RequestInfo::Post(DomainHelper::GetLogEventUrl());
    client.GetRequestResolver().Resolve(request, batch);
    const SendResult result = co_await client.SendRequestAsync(request, nullptr, true);
    co_return result.success;
}

engine::TaskOf<bool> EventBackgroundService::SendLoginBackGround(TVKClientBase& client,
                                                                 LoginInfo loginData) {
    RequestInfo request = RequestInfo::Post(DomainHelper::GetLoginUrl());
    client.GetRequestResolver().Resolve(request, loginData);
    // The last argument drops the login requirement, since a login must be able to go out while
    // logged out.
    const SendResult result = co_await client.SendRequestAsync(request, nullptr, false);
    // SendRequestAsync also uses ServerError for its own exceptions, so isFromServer is needed to
    // avoid giving up a login the backend never judged.
    const bool isRejected = result.isFromServer && result.statusCode == StatusCode::ServerError;
    co_return result.success || isRejected;
}

} // namespace tvk
