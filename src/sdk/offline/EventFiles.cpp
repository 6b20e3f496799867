#include "sdk/offline/EventFiles.h"

#include "engine/log/Log.h"
#include "engine/system/Files.h"
#include "engine/time/WallClock.h"
#include "engine/values/JsonMapping.h"
#include "sdk/client/Constants.h"

namespace tvk {
namespace {

using engine::FileError;
using engine::Files;
using engine::Log;

constexpr const char* TimePattern = "yyyyMMdd_HHmmss_fff";

// A player who is never offline has no folder, and need not be told so at every pass.
bool hasReportedMissingFolder = false;

Files::Path EventFolderIn(const std::string& applicationFolder) {
    return Files::Path(applicationFolder) / Constants::EventFolder;
}

// A file whose name is no time never expires.
bool IsExpired(const Files::Path& file, int limitDay) {
    const auto writtenAt = engine::DateTime::TryParseExact(file.stem().string(), TimePattern);
    return writtenAt && (engine::WallClock::UtcNow() - *writtenAt).TotalDays() > limitDay;
}

// A bad line costs only its own event.
EventBatch ParseEvents(const Files::Path& file, const std::string& contents) {
    EventBatch events;
    for (const std::string& line : engine::Split(contents, '\n')) {
        if (engine::IsBlank(line)) {
            continue;
        }
        try {
            if (auto item = engine::FromJson<std::optional<EventItem>>(line)) {
                events.push_back(std::move(*item));
            } else {
                Log::Warning("Not DeserializeObject");
            }
        } catch (const engine::JsonError& error) {
            Log::Warning("Deserialize line failed in file {}: {}", file.string(), error.what());
        }
    }
    return events;
}

// A pause may have appended to the file while its events were on their way.
void RemoveSent(const Files::Path& file, std::size_t sentBytes) {
    try {
        const std::string contents = Files::Read(file);
        if (contents.size() > sentBytes) {
            Files::Write(file, contents.substr(sentBytes));
        } else {
            Files::Delete(file);
        }
    } catch (const FileError& error) {
        Log::Error("Failed to delete file {}: {}", file.string(), error.what());
    }
}

engine::Task ResendOrExpire(Files::Path file, ReadFileService::Sender send, int limitDay) {
    try {
        if (IsExpired(file, limitDay)) {
            Files::Delete(file);
            co_return;
        }
        const std::string contents = Files::Read(file);
        const EventBatch events = ParseEvents(file, contents);
        if (events.empty()) {
            co_return;
        }
        const bool sent = co_await send(events);
        if (sent) {
            RemoveSent(file, contents.size());
        }
    } catch (const FileError& error) {
        Log::Error("Read file error: {}", error.what());
    }
}

} // namespace

void WriteFileService::ResetStatics() {
    currentFilePath.clear();
    hasReportedMissingFolder = false;
}

bool WriteFileService::WriteFileSync(const std::string& applicationFolder,
                                     const EventBatch& items) {
    if (items.empty()) {
        return false;
    }
    std::string lines;
    for (const EventItem& item : items) {
        lines += engine::ToJson(item) + '\n';
    }
    const std::string name = engine::WallClock::UtcNow().ToString(TimePattern) + ".jsonl";
    currentFilePath = EventFolderIn(applicationFolder) / name;
    try {
        Files::Append(currentFilePath, lines);
    } catch (const FileError& error) {
        Log::Error("Write file error: {}", error.what());
        return false;
    }
    currentFilePath.clear();
    return true;
}

// An append does not wait for the disk, so there is nothing to hand to another thread.
engine::TaskOf<bool> WriteFileService::WriteFile(std::string applicationFolder, EventBatch items) {
    co_return WriteFileSync(applicationFolder, items);
}

engine::Task ReadFileService::ReadFiles(std::string applicationFolder, Sender sendEventBatch,
                                        int limitDay) {
    if (Platform::IsWebBuild()) {
        co_return;
    }
    const Files::Path folder = EventFolderIn(applicationFolder);
    if (!Files::Exists(folder) && !std::exchange(hasReportedMissingFolder, true)) {
        Log::Warning("Folder not found: {}", folder.string());
    }
    try {
        for (const Files::Path& file : Files::List(folder)) {
            co_await ResendOrExpire(file, sendEventBatch, limitDay);
        }
    } catch (const std::exception& failure) {
        Log::Error("Read file error: {}", failure.what());
    }
}

} // namespace tvk
