#pragma once

#include "engine/tasks/Task.h"
#include "sdk/wire/EventItem.h"

#include <functional>

namespace tvk {

// Keeps events that could not be sent: one JSON line each, in a file named after the time.
class WriteFileService final {
public:
    // False, with an error line, when the disk refuses; also for no items.
    static bool WriteFileSync(const std::string& applicationFolder, const EventBatch& items);
    static engine::TaskOf<bool> WriteFile(std::string applicationFolder, EventBatch items);

    // The file whose write has not succeeded; otherwise empty.
    static const std::string& GetCurrentFilePath() { return currentFilePath; }

    // Also lets a missing folder be reported again.
    static void ResetStatics();

private:
    static inline std::string currentFilePath;
};

// Sends the kept events, a file to a batch, and deletes the files that are sent or too old.
class ReadFileService final {
public:
    using Sender = std::function<engine::TaskOf<bool>(EventBatch)>;

    static engine::Task ReadFiles(std::string applicationFolder, Sender sendEventBatch,
                                  int limitDay);
};

} // namespace tvk
