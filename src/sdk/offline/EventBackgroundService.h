#pragma once

#include "engine/tasks/Task.h"
#include "sdk/wire/EventItem.h"
#include "sdk/wire/LoginInfo.h"

namespace tvk {

class TVKClientBase;

// Empties the event queue: to the backend while that works, and to files when it does not.
class EventBackgroundService final {
public:
    // True when there was nothing to send, or at least one page arrived.
    static engine::TaskOf<bool> SendOrSaveEventQueueToFile(TVKClientBase& client,
                                                           bool onlySaveFile);
    static void SaveEventQueueToFileSync(TVKClientBase& client);

    // True when the backend accepted the batch.
    static engine::TaskOf<bool> SendEventBatchBackgroundThread(TVKClientBase& client,
                                                               EventBatch batch);
    // True when the stored login need not be kept: the backend took it, or never will. The client's
    // own login is not affected.
    static engine::TaskOf<bool> SendLoginBackGround(TVKClientBase& client, LoginInfo loginData);
};

} // namespace tvk
