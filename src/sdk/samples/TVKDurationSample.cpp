#include "sdk/samples/TVKDurationSample.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/system/Files.h"
#include "sdk/client/TVKCore.h"
#include "sdk/stopwatches/Stopwatches.h"

namespace tvk {
namespace {

using engine::Input;
using engine::Key;
using engine::Log;

constexpr int Priority = 1;

} // namespace

void TVKDurationSample::OnCreated() {
    Log::Info(engine::Files::DataFolder().string());
}

void TVKDurationSample::OnFrame() {
    if (Input::WasKeyPressed(Key::S)) {
        TVKAnalytics::TaskQuestLog(currentLevel, taskNames[0], Priority, TaskQuestStatus::start);
        Log::Info("Start Quest: {}", taskNames[0]);
    }
    if (Input::WasKeyPressed(Key::C)) {
        LogProgress(TaskQuestStatus::candone);
    }
    if (Input::WasKeyPressed(Key::E)) {
        LogProgress(TaskQuestStatus::done);
    }
}

void TVKDurationSample::OnPause(bool isPaused) {
    Log::Info("Paused: {}", isPaused);
}

engine::Task TVKDurationSample::WaitForLogin() {
    co_await engine::Until([] { return TVKCore::Instance().IsLoggedIn(); });
}

void TVKDurationSample::LogProgress(TaskQuestStatus status) const {
    // Logging a quest as done forgets its duration.
    const int seconds = TVKTaskQuestDuration::GetTaskDuration(taskNames[0]);
    TVKAnalytics::TaskQuestLog(currentLevel, taskNames[0], Priority, status);
    Log::Info("Done Quest: {0} - {1}s", taskNames[0], seconds);
}

} // namespace tvk
