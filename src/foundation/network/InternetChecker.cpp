/*
 * A repeating loop and a one-off check send the same probe and hand its answer to ApplyStatus,
 * which alone changes the online state. A flip raises the event and marks the popup as outdated.
 * OnFrame retries that update until a UIManager exists to show or hide the popup.
 */
#include "foundation/network/InternetChecker.h"

#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "foundation/ui/UIManager.h"

namespace ZORTool::Utilities {

void InternetChecker::StartMonitoring() {
    // A call while the loop runs changes nothing, so there is never a second loop beside it.
    if (!_monitorRoutine.IsRunning()) {
        _isMonitoring = true;
        _monitorRoutine = StartTask(MonitorLoop());
    }
}

void InternetChecker::StopMonitoring() {
    _isMonitoring = false;
    _monitorRoutine.Stop();
}

void InternetChecker::CheckNow(engine::Callback<bool> onDone) {
    _singleCheckRoutine.Stop();
    _singleCheckRoutine = StartTask(SingleCheck(std::move(onDone)));
}

bool InternetChecker::IsRequestSuccessful(const engine::HttpResponse& response) {
    // A redirect such as 302 counts as online too, since it still shows that a server answered.
    return response.Succeeded() || (response.status >= 200 && response.status < 400);
}

void InternetChecker::OnFirstFrame() {
    if (autoStart) {
        StartMonitoring();
    }
}

void InternetChecker::OnFrame() {
    UpdatePopup();
}

void InternetChecker::OnPause(bool isPaused) {
    // The state may be stale after a pause, so it is probed at once instead of after the current
    // interval.
    if (!isPaused && _isMonitoring) {
        CheckNow();
    }
}

engine::Task InternetChecker::MonitorLoop() {
    ApplyStatus(co_await ProbeInternet());
    while (_isMonitoring) {
        // Chosen anew each round: with the defaults, the next probe comes after 3 seconds while
        // online and after 2 while offline.
        const float interval = _isOnline ? onlineCheckInterval : offlineCheckInterval;
        co_await engine::RealSeconds(interval);
        ApplyStatus(co_await ProbeInternet());
    }
}

engine::Task InternetChecker::SingleCheck(engine::Callback<bool> onDone) {
    const bool isOnline = co_await ProbeInternet();
    ApplyStatus(isOnline);
    onDone(isOnline);
}

engine::TaskOf<bool> InternetChecker::ProbeInternet() {
    if (useReachabilityFastFail && !engine::Network::IsReachable()) {
        co_return false;
    }
    if (engine::IsBlank(probeUrl)) {
        engine::Log::Warning("[InternetChecker] probeUrl trống.");
        co_return false;
    }
    engine::HttpRequest request("HEAD", probeUrl, static_cast<float>(requestTimeoutSeconds));
    // The probe carries nothing worth hiding.
    request.allowPlainHttp = true;
    const engine::HttpResponse response = co_await engine::Http::Fetch(request);
    co_return IsRequestSuccessful(response);
}

void InternetChecker::ApplyStatus(bool isOnline) {
    // Stores the new state and compares it with the old one in one step. A repeated answer ends
    // here, and so does a first success, because the state starts as online.
    if (std::exchange(_isOnline, isOnline) == isOnline) {
        return;
    }
    _isPopupOutdated = showPopupOnOffline;
    OnConnectivityChanged.Raise(isOnline);
    UpdatePopup();
}

void InternetChecker::UpdatePopup() {
    // Several flips before a UIManager exists end in one update, which follows the state at that
    // moment.
    if (!_isPopupOutdated || !UIManager::Exists()) {
        return;
    }
    _isPopupOutdated = false;
    if (_isOnline) {
        UIManager::Instance()->HidePopup(noInternetPopupId);
    } else {
        UIManager::Instance()->ShowPopup(noInternetPopupId);
    }
}

} // namespace ZORTool::Utilities
