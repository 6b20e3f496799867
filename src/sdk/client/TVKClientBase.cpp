/*
 * Ties the client's life to the engine's component callbacks and keeps analytics events from being
 * lost on the way. Creation registers the client and prepares its resolver and domain; the first
 * frame loads the stopwatches and starts the sending of queued events. A native build sends from a
 * background cycle, while a web build uses a repeating main-thread call. Pause, quit and
 * destruction then report the times and see off or save what is still waiting. The event queue and
 * the current configuration are static, so they outlive any one client until ResetStatics clears
 * them.
 */
#include "sdk/client/TVKClientBase.h"

#include "engine/app/Application.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "engine/tasks/Scheduler.h"
#include "sdk/analytics/TVKAnalytics.h"
#include "sdk/offline/EventBackgroundService.h"
#include "sdk/requests/DomainHelper.h"
#include "sdk/requests/LogUtil.h"
#include "sdk/stopwatches/Stopwatches.h"

namespace tvk {
namespace {

// No frame follows a pause or a quit, so nothing is held up but the closing of the window.
constexpr double PartingSeconds = 0.5;
constexpr int MillisecondsPerSecond = 1000;
// Sixty steps of a sixtieth make a second, whatever the rounding.
constexpr double ClockTolerance = 1e-6;

// Runs the step on each singleton in the order the types are listed, since a comma fold goes from
// left to right.
template <class... Stopwatches>
void ForEach(const auto& step) {
    (step(Stopwatches::GetInstance()), ...);
}

template <class... Stopwatches>
void ResetEach() {
    (Stopwatches::ResetStatics(), ...);
}

} // namespace

void TVKClientBase::ResetStatics() {
    OnLoginSuccess.Clear();
    OnMaintain.Clear();
    OnApiError.Clear();
    OnGetConfig.Clear();
    requestQueue.DequeueAll();
    _instance = {};
    _currentConfig.reset();
    ResetEach<TVKTotalTimePlay, TVKTaskQuestDuration, TVKLevelDuration, TVKLevelMiniGameDuration,
              TVKSessionTime, DurationWatcher, SingleDurationWatcher, SceneDurationWatcher>();
}

void TVKClientBase::OnCreated() {
    engine::Scenes::OnLoaded.Add({this, &TVKClientBase::OnSceneLoaded});
    // The first client to be created keeps the registration; a later one does not push it out.
    if (!_instance) {
        _instance = this;
    }
    // GetResponseResolver is virtual, so it is called here and not in a constructor, where the
    // derived class would not exist yet. GetResolver throws until this has run.
    _responseResolver.emplace(GetResponseResolver());
    DomainHelper::SetDomain(_environment);
    _applicationFolder = engine::Files::DataFolder();
}

void TVKClientBase::StandDown() {
    // From here on a pause or quit callback returns at once, so a client that is making way
    // reports and saves nothing.
    _isRunning = false;
    engine::Scenes::OnLoaded.Remove({this, &TVKClientBase::OnSceneLoaded});
    // A replacement may have been registered already, and its registration must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
    Owner().SetActive(false);
    Owner().Destroy();
}

void TVKClientBase::OnSceneLoaded(engine::Object& scene) {
    TVKAnalytics::CounterLog({{scene.Name(), 1}}, "scene_active");
}

void TVKClientBase::OnFirstFrame() {
    _isRunning = true;
    ForEach<TVKTotalTimePlay, TVKTaskQuestDuration, TVKLevelDuration, TVKLevelMiniGameDuration,
            TVKSessionTime, DurationWatcher, SingleDurationWatcher>(
        [](Stopwatch& stopwatch) { stopwatch.OnLoadGame(); });

    if (Platform::IsWebBuild()) {
        // The interval is cut to whole seconds and never falls below one: 5000 gives 5, 1500 gives
        // 1, and 500 gives 0, which is raised to 1. The period is fixed at this point.
        const auto period =
            static_cast<float>(std::max(_backgroundInterval / MillisecondsPerSecond, 1));
        SendAllEventQueueMainThread();
        CallRepeating(period, period, {this, &TVKClientBase::SendAllEventQueueMainThread});
        return;
    }
    _backgroundTaskRuner.emplace(_backgroundInterval);
    // The handle is kept so that LetRequestsLeave can nudge the cycle and OnDestroyed can stop it.
    _backgroundCycle =
        StartTask(_backgroundTaskRuner->StartAsync([this] { return DoWorkBackgroundAsync(); }));
}

void TVKClientBase::OnFixedStep() {
    // Counted before the early return, because the pacing of scores must go on even when play-time
    // reports are switched off.
    _timeSendScore += engine::Time::FixedDelta;
    if (Constants::DelaySendTimePlay() <= 0) {
        return;
    }
    _timePlay += engine::Time::FixedDelta;
    if (_timePlay >= static_cast<float>(Constants::DelaySendTimePlay())) {
        // The whole sum is reported, with any overshoot past the delay, and counting starts again
        // from zero.
        TVKAnalytics::TimePlayRealTimeLog(std::exchange(_timePlay, 0.0f));
    }
}

void TVKClientBase::OnPause(bool isPaused) {
    if (!_isRunning) {
        return;
    }
    if (isPaused) {
        // The session report goes first, so that anything it queues is included in the send or
        // save just below.
        OnPause();
        if (Platform::IsWebBuild()) {
            SendAllEventQueueMainThread();
        } else {
            // A paused app can be ended by the system without another callback, so the queue is
            // written out now and synchronously.
            EventBackgroundService::SaveEventQueueToFileSync(*this);
        }
    }
    ForEach<TVKLevelDuration, TVKLevelMiniGameDuration, TVKTaskQuestDuration, TVKSessionTime,
            DurationWatcher, SingleDurationWatcher, TVKTotalTimePlay>(
        [isPaused](Stopwatch& stopwatch) { stopwatch.OnAppPause(isPaused); });
    if (isPaused) {
        LetRequestsLeave();
    } else {
        OnResume();
    }
}

void TVKClientBase::OnQuit() {
    if (!_isRunning) {
        return;
    }
    ForEach<TVKLevelDuration, TVKLevelMiniGameDuration, TVKTaskQuestDuration, TVKSessionTime,
            DurationWatcher, TVKTotalTimePlay, SingleDurationWatcher>(
        [](Stopwatch& stopwatch) { stopwatch.OnAppQuit(); });
    // The stopwatches have heard of the quit by now. The queue is not saved here but in
    // OnDestroyed.
    TVKAnalytics::SessionTimeLog(_isNewUser);
    if (_backgroundTaskRuner) {
        _backgroundTaskRuner->RequestStop();
    }
    LetRequestsLeave();
}

// This comes after every quit handler, so the queue holds the game's last reports too.
void TVKClientBase::OnDestroyed() {
    engine::Scenes::OnLoaded.Remove({this, &TVKClientBase::OnSceneLoaded});
    // A pass that is stopped puts its unsent pages back on the queue.
    _backgroundCycle.Stop();
    // This must follow the stop above, or the pages it puts back would miss the file. A client
    // destroyed while the app runs on saves nothing, as the static queue stays in memory.
    if (engine::Application::IsQuitting() && !Platform::IsWebBuild()) {
        EventBackgroundService::SaveEventQueueToFileSync(*this);
    }
}

void TVKClientBase::LetRequestsLeave() {
    engine::Http::Drain(PartingSeconds);
    // The pass must hear that its batch has arrived, or that batch would be stored and sent again.
    engine::Scheduler::Nudge(_backgroundCycle);
}

void TVKClientBase::OnPause() const {
    TVKAnalytics::SessionTimeLog(_isNewUser);
}

void TVKClientBase::OnResume() {
    TVKSessionTime::Restart();
}

void TVKClientBase::NotifyPause() {
    TVKTotalTimePlay::GetInstance().NotifyPause();
    TVKSessionTime::GetInstance().NotifyPause();
}

void TVKClientBase::NotifyResume() {
    TVKTotalTimePlay::GetInstance().NotifyResume();
    TVKSessionTime::GetInstance().NotifyResume();
}

int TVKClientBase::TimeCount() const {
    // The cast cuts off the fraction, so a sum of 59.9999999 would count as 59; with the tolerance
    // it gives 60.
    return static_cast<int>(engine::Time::Foreground() - _createdAt + ClockTolerance);
}

int TVKClientBase::GetTotalTimePlay() {
    return TVKTotalTimePlay::GetTotalTimePlay();
}

// Asking does not restart the wait: the answer stays true until ResetTimeSendScore is called. The
// count starts at zero, so the first score waits out the delay too.
bool TVKClientBase::IsAllowSendScore() const {
    return _timeSendScore >= static_cast<float>(Constants::DelayTimeSendScore());
}

void TVKClientBase::Log(std::string_view message) const {
    LogUtil::Log(message);
}

void TVKClientBase::LogError(std::string_view message) const {
    LogUtil::LogError(message);
}

void TVKClientBase::LogWarning(std::string_view message) const {
    LogUtil::LogWarning(message);
}

void TVKClientBase::LogException(const std::exception& exception) const {
    LogUtil::LogException(exception);
}

void TVKClientBase::LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const {
    LogUtil::LogRequestInfo(*this, requestInfo, responseCode);
}

void TVKClientBase::LogRuntimeException(const std::exception& exception) const {
    if (_logRuntime) {
        LogException(exception);
    }
}

} // namespace tvk
