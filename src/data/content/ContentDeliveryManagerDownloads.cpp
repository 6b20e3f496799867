/*
 * Queues the downloads and runs them one after another in a single task. EnsureAvailable records
 * who is waiting and Enqueue places the pack; RunQueue takes packs from the front and Download
 * passes each to the delivery, whose updates set the state, raise events and write the log.
 * EndDownload settles the outcome and answers the waiters. A pack's waiters are also answered
 * without a download when it turns out to be ready.
 */
#include "data/content/ContentDeliveryManager.h"

#include "data/DataHooks.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/values/Math.h"
#include "foundation/tools/ZORDebug.h"

using engine::EnumName;
using engine::Log;
using engine::Task;
using engine::Time;

namespace {

constexpr float ProgressEventStep = 0.01f;
// The two log constants multiply to 100: twenty steps of five percent each.
constexpr int ProgressLogSteps = 20;
constexpr int ProgressLogPercentPerStep = 5;

bool IsFinal(ContentPackState state) {
    return state == ContentPackState::Ready || state == ContentPackState::Failed;
}

} // namespace

void ContentDeliveryManager::EnsureAvailable(std::string_view key, engine::Callback<bool> onDone,
                                             bool urgent) {
    PackRuntime* pack = FindPack(key);
    if (!pack) {
        Log::Error("[ContentDeliveryManager] Unknown content key '{}'.", key);
        onDone(false);
    } else if (pack->State == ContentPackState::Ready) {
        onDone(true);
    } else {
        // The waiter is stored before the pack is queued, because queueing can start the download
        // at once. A pack that failed earlier comes through here too and gets a new attempt.
        pack->Waiters.push_back(std::move(onDone));
        Enqueue(*pack, urgent);
    }
}

void ContentDeliveryManager::RequestMobileDataPermission(engine::Callback<bool> onResult) {
    if (_delivery) {
        StartTask(_delivery->RequestMobileData(std::move(onResult)));
    } else {
        onResult(false);
    }
}

void ContentDeliveryManager::Enqueue(PackRuntime& pack, bool urgent) {
    if (pack.State == ContentPackState::Ready) {
        CompleteWaiters(pack, true);
        return;
    }
    if (urgent) {
        pack.IsUrgent = true;
        // Removing the pack first keeps it from being in the queue twice. With A, B queued, an
        // urgent B gives B, A, and then an urgent C gives C, B, A. A download that is already
        // running is not interrupted.
        std::erase(_downloadQueue, &pack);
        _downloadQueue.push_front(&pack);
    } else if (!pack.IsQueued) {
        _downloadQueue.push_back(&pack);
    }
    pack.IsQueued = true;
    TryStartQueue();
}

void ContentDeliveryManager::TryStartQueue() {
    // Packs stay queued when the queue can't start yet. RefreshStates calls again once the states
    // are known, and a running queue picks up additions by itself.
    if (_isStartingQueue || _queueRoutine.IsRunning() || !_isInitialized ||
        _downloadQueue.empty() || !IsLive()) {
        return;
    }
    // The task calls listeners before there is a handle to it, and they may ask for more packs.
    _isStartingQueue = true;
    _queueRoutine = StartTask(RunQueue());
    _isStartingQueue = false;
}

Task ContentDeliveryManager::RunQueue() {
    while (!_downloadQueue.empty()) {
        PackRuntime& pack = *_downloadQueue.front();
        _downloadQueue.pop_front();
        // Cleared before the download, so a pack can be queued again while it is being fetched. If
        // that fetch succeeds, its second turn only answers waiters.
        pack.IsQueued = false;
        if (pack.State == ContentPackState::Ready) {
            CompleteWaiters(pack, true);
        } else {
            co_await Download(pack);
        }
    }
}

Task ContentDeliveryManager::Download(PackRuntime& pack) {
    const ContentPackUpdate update(this, [this, &pack](ContentPackState state, float progress) {
        OnDownloadUpdate(pack, state, progress);
    });
    BeginDownload(pack);
    try {
        co_await _delivery->Download(pack.Name, update);
    } catch (const std::exception& error) {
        // An exception ends this attempt but not the queue: EndDownload still runs and turns an
        // unfinished state into a failure.
        Log::Fault(typeid(IContentDelivery), error);
    }
    EndDownload(pack);
}

void ContentDeliveryManager::BeginDownload(PackRuntime& pack) {
    DataHooks::logContentPackDownload(pack.Name, "start");
    // The START line stands for zero percent, so LogProgress keeps quiet until a step is gained or
    // the state changes.
    pack.LastLoggedStep = 0;
    pack.LastLoggedState = ContentPackState::Downloading;
    pack.DownloadStartTime = Time::Real();
    ZORDebug::LogFormat("{0}START {1} ({2}) backend={3} urgent={4} net={5} queue={6}", LogTag,
                        pack.Name, pack.Mode, _backend, pack.IsUrgent, engine::Network::Current(),
                        _downloadQueue.size());
    SetPackState(pack, ContentPackState::Downloading, 0);
}

void ContentDeliveryManager::OnDownloadUpdate(PackRuntime& pack, ContentPackState state,
                                              float progress) {
    // The exchange comes last, so a pack that is not urgent does not use up its one request for
    // mobile data.
    if (state == ContentPackState::WaitingForWifi && pack.IsUrgent &&
        !std::exchange(pack.MobileDataRequested, true)) {
        RequestMobileDataPermission({});
    }
    SetPackState(pack, state, progress);
    LogProgress(pack, state, progress);
}

void ContentDeliveryManager::EndDownload(PackRuntime& pack) {
    // The delivery may return or throw without reporting an end state. That counts as a failure,
    // so that no waiter is left hanging.
    if (!IsFinal(pack.State)) {
        SetPackState(pack, ContentPackState::Failed, 0);
    }
    const bool succeeded = pack.State == ContentPackState::Ready;
    const double seconds = Time::Real() - pack.DownloadStartTime;
    DataHooks::logContentPackDownload(pack.Name, succeeded ? "Success" : "failed");
    if (succeeded) {
        ZORDebug::LogFormat("{0}DONE {1} 100% in {2:0.0}s", LogTag, pack.Name, seconds);
    } else {
        ZORDebug::LogWarningFormat("{0}FAILED {1} at {2}% after {3:0.0}s", LogTag, pack.Name,
                                   pack.LastLoggedStep * ProgressLogPercentPerStep, seconds);
        Log::Warning(
            "[ContentDeliveryManager] Pack '{}' ({}) is not available after download attempt.",
            pack.Name, EnumName(pack.Mode));
    }
    // Cleared before the waiters run, since one of them may ask for the pack again as urgent.
    pack.IsUrgent = false;
    CompleteWaiters(pack, succeeded);
}

void ContentDeliveryManager::SetPackState(PackRuntime& pack, ContentPackState state,
                                          float progress) {
    const bool hasChanged = std::exchange(pack.State, state) != state;
    pack.Progress = engine::Clamp01(progress);
    // A state change always raises an event; progress alone needs a gain of a hundredth since the
    // last one. After 0.40, 0.405 stays silent and 0.42 is announced. The new values are stored
    // first, so listeners read them.
    if (hasChanged || pack.Progress - pack.LastProgressEvent >= ProgressEventStep) {
        pack.LastProgressEvent = pack.Progress;
        RaisePackEvent(hasChanged ? EventName::OnContentPackStateChanged
                                  : EventName::OnContentPackProgress,
                       pack.Name);
    }
}

void ContentDeliveryManager::LogProgress(PackRuntime& pack, ContentPackState state,
                                         float progress) {
    // Progress 0.37 gives 7.4 and so step 7, logged as 35%. If step 4 was the last one logged,
    // three steps were gained and the line ends in (+15%). End states are left to EndDownload.
    const int step = engine::FloorToInt(engine::Clamp01(progress) * ProgressLogSteps);
    const int gained = step - pack.LastLoggedStep;
    if (IsFinal(state) || (state == pack.LastLoggedState && gained <= 0)) {
        return;
    }
    // A new state can arrive with lower progress. It is logged as it is, but the highest step is
    // kept, so the same ground is not logged twice.
    pack.LastLoggedStep = std::max(pack.LastLoggedStep, step);
    pack.LastLoggedState = state;
    const std::string leap =
        gained > 1 ? fmt::format(" (+{}%)", gained * ProgressLogPercentPerStep) : "";
    ZORDebug::LogFormat("{0}{1} {2}% {3} {4:0.0}s{5}", LogTag, pack.Name,
                        step * ProgressLogPercentPerStep, state,
                        Time::Real() - pack.DownloadStartTime, leap);
}

void ContentDeliveryManager::CompleteWaiters(PackRuntime& pack, bool succeeded) {
    // The list is taken out before the calls, so each waiter is called once, and one that asks
    // again joins a fresh list instead of changing the one being walked.
    for (const engine::Callback<bool>& waiter : std::exchange(pack.Waiters, {})) {
        engine::Guarded(typeid(ContentDeliveryManager), [&] { waiter(succeeded); });
    }
}
