/*
 * Answers ad requests itself, mostly by logging them and reporting a result. Callbacks run before
 * the call returns, except that the success of a rewarded ad may wait in a task on the runner. The
 * mock result decides a rewarded show only; interstitial and app-open shows report closed either
 * way.
 */
#include "foundation/ads/StubAdsProvider.h"

#include "engine/scene/Object.h"

namespace ZORTool::SDK {

namespace {

// The callback is taken by value so that it lives in the coroutine's frame, as ShowRewarded has
// returned by the time it runs.
engine::Task CallLater(float seconds, IAdsProvider::Done callback) {
    co_await engine::RealSeconds(seconds);
    callback();
}

} // namespace

StubAdsProvider::StubAdsProvider(bool mockSuccess, float delay, Logger log,
                                 engine::Ref<engine::Component> runner)
    : _mockSuccess(mockSuccess), _delay(delay), _log(std::move(log)), _runner(std::move(runner)) {}

void StubAdsProvider::Init(Done onInitialized) {
    _log("StubAdsProvider.Init");
    onInitialized();
}

void StubAdsProvider::ShowRewarded(const std::string& where, Done onSuccess, Done onFail) {
    if (!_mockSuccess) {
        onFail();
        return;
    }
    _log("Stub RV success (where=" + where + ")");
    // With no delay, or no runner active in the tree to carry the task, success is reported at
    // once.
    if (_delay > 0.0f && _runner && _runner->Owner().IsActiveInTree()) {
        _runner->StartTask(CallLater(_delay, std::move(onSuccess)));
    } else {
        onSuccess();
    }
}

void StubAdsProvider::ShowInterstitial(const std::string& where, Done onClosed, Done /*onFail*/) {
    _log("Stub Interstitial (where=" + where + ")");
    onClosed();
}

void StubAdsProvider::ShowAppOpen(const std::string& where, Done onClosed, Done /*onFail*/) {
    _log("Stub AOA (where=" + where + ")");
    onClosed();
}

void StubAdsProvider::ShowBanner(const std::string& where) {
    _log("Stub Banner show (where=" + where + ")");
}

void StubAdsProvider::HideBanner() {
    _log("Stub Banner hide");
}

} // namespace ZORTool::SDK
