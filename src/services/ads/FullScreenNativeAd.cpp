/*
 * Drives one native ad slot through load, retry, show and end. Plug-in callbacks arrive on other
 * threads and go through _dispatch, so the state changes in OnLoaded, OnPaid and Complete run on
 * the main thread. A failed load leaves a mark in _retryAt that RetryIfNeeded turns into a time
 * and then into a new Load. Each show has its own ShowRequest, whose flags let payment, success
 * and completion count once, whichever of the plug-in, AbortShow or RecoverCompletion reports
 * first.
 */
#include "services/ads/FullScreenNativeAd.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "sdk/revenue/AdmobNativeAdTrackingWithoutAdjust.h"
#include "services/ads/AdSupport.h"

using engine::Log;
using platform::NativePresentationState;
using tvk::TVKAdTracking;

namespace {

constexpr auto NativeNetwork = tvk::AdPlatform::GoogleMobileAds;
constexpr auto NativeKind = tvk::AdType::native;
// Any code but 0 sends OnLoaded down its failure path, so a load that throws is retried like one
// that the plug-in reports as failed.
constexpr int LoadThrewCode = -1;

} // namespace

FullScreenNativeAd::FullScreenNativeAd(std::string adUnitId, int countdownSeconds,
                                       Dispatch dispatch)
    : _adUnitId(std::move(adUnitId)), _dispatch(std::move(dispatch)) {
    try {
        _ad.Init({.adUnitId = _adUnitId,
                  .countdownSeconds = countdownSeconds,
                  .loadsAfterClose = true,
                  .startsMuted = false,
                  .dismissesOnClick = true});
        _ad.SetDisplayCountDownUI(true);
        Listen();
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the plug-in object has to be
        // released here.
        _ad.Release();
        throw;
    }
}

FullScreenNativeAd::~FullScreenNativeAd() {
    Dispose();
}

// The lambdas copy the strings they are given, because the references may be gone by the time the
// main thread runs the dispatched call.
void FullScreenNativeAd::Listen() {
    const auto onLoadCompleted = [this](int code, const std::string& message) {
        _dispatch({this, [this, code, message] { OnLoaded(code, message); }});
    };
    const auto onLoadStarted = [this] { _dispatch({this, &FullScreenNativeAd::OnLoadingStarted}); };
    const auto onPaid = [this](const std::string& source, const std::string& unit,
                               std::int64_t micros, const std::string& currency) {
        // The show is picked on the plug-in's thread, at the moment of payment. Reading _lastShow
        // later, on the main thread, could credit the payment to a newer show.
        const RequestPtr request = _lastShow;
        _dispatch({this, [=, this] { OnPaid(request, source, unit, micros, currency); }});
    };
    _ad.SetFsnListener(onLoadCompleted, onLoadStarted, onPaid);
}

bool FullScreenNativeAd::IsReady() {
    try {
        return !_disposed && !_showing && _ad.IsAdReady();
    } catch (const std::exception& error) {
        Log::Warning("[Ads][Native] Readiness failed: {}", error.what());
        return false;
    }
}

NativePresentationState FullScreenNativeAd::PresentationState() {
    if (_disposed || _stateReadFailed) {
        return NativePresentationState::Failed;
    }
    try {
        return _ad.GetPresentationState();
    } catch (const std::exception& error) {
        // One failed read settles the answer as Failed until the next Show clears the flag, so
        // repeated queries neither call the plug-in nor log again.
        _stateReadFailed = true;
        Log::Warning("[Ads][Native] Visibility query failed: {}", error.what());
        return NativePresentationState::Failed;
    }
}

void FullScreenNativeAd::Load() {
    if (_disposed || _loading || _showing || IsReady()) {
        return;
    }
    try {
        if (!_ad.IsAdLoading()) {
            _loading = true;
            // Infinity is never reached, so RetryIfNeeded stays quiet while this load runs. If
            // LoadAd throws, OnLoaded below clears _loading and asks for a retry.
            _retryAt = NoRetry;
            _ad.LoadAd();
        }
    } catch (const std::exception& error) {
        OnLoaded(LoadThrewCode, error.what());
    }
}

void FullScreenNativeAd::RetryIfNeeded(int maxAttempts, float baseDelay, float maxDelay) {
    // With maxAttempts 3, the first three failures in a row are each followed by a retry and the
    // fourth stops them. A successful load sets the count back to 0.
    if (_disposed || _retryAttempt > maxAttempts) {
        return;
    }
    const double now = engine::Time::Real();
    // OnLoaded does not know the delays, so it leaves minus infinity as a mark and the time is
    // worked out here. This must precede the comparison below, which minus infinity would pass at
    // once. The first failure uses step 0 of RetryDelay.
    if (_retryAt == RetryToBeScheduled) {
        _retryAt = now + ads::RetryDelay(_retryAttempt - 1, baseDelay, maxDelay);
    }
    if (now >= _retryAt) {
        Load();
    }
}

void FullScreenNativeAd::OnLoadingStarted() {
    if (!_disposed) {
        _loading = true;
        TVKAdTracking::LoadAd(NativeNetwork, NativeKind, _adUnitId);
    }
}

void FullScreenNativeAd::OnLoaded(int errorCode, const std::string& errorMessage) {
    if (_disposed) {
        return;
    }
    _loading = false;
    if (errorCode == 0) {
        _retryAttempt = 0;
        _retryAt = NoRetry;
        TVKAdTracking::OnAdLoaded(NativeNetwork, NativeKind, _adUnitId);
        return;
    }
    ++_retryAttempt;
    _retryAt = RetryToBeScheduled;
    TVKAdTracking::OnAdLoadFailed(NativeNetwork, NativeKind, _adUnitId);
    Log::Warning("[Ads][Native] Load failed ({0}): {1}", errorCode, errorMessage);
}

// False can mean two things. If the slot was not ready, no callback runs; if the plug-in threw,
// AbortShow has already called onCompleted with the error before false is returned.
bool FullScreenNativeAd::Show(engine::Callback<> onImpression, Completion onCompleted,
                              std::string targetLevel, std::string placement) {
    if (!IsReady()) {
        return false;
    }
    const auto request = std::make_shared<ShowRequest>(ShowRequest{
        .OnImpression = std::move(onImpression),
        .OnCompleted = std::move(onCompleted),
        .TargetLevel = std::move(targetLevel),
        .Placement = std::move(placement),
    });
    _lastShow = request;
    _showing = true;
    _stateReadFailed = false;
    try {
        TVKAdTracking::OnAdShow(NativeNetwork, NativeKind, _adUnitId);
        _ad.ShowAd([this, request](const std::string& error) {
            _dispatch({this, [this, request, error] { Complete(request, error); }});
        });
        return true;
    } catch (const std::exception& error) {
        AbortShow(error.what());
        return false;
    }
}

// The first payment report also serves as the impression and as proof that the ad was shown.
// Completed is not checked, so a payment that arrives after the close still counts, unless the
// slot was disposed.
void FullScreenNativeAd::OnPaid(const RequestPtr& request, const std::string& source,
                                const std::string& unit, std::int64_t micros,
                                const std::string& currency) {
    if (_disposed || !request || std::exchange(request->PaidHandled, true)) {
        return;
    }
    MarkShowSuccess(*request);
    TVKAdTracking::OnAdRevenuePaid(NativeNetwork, NativeKind, unit,
                                   static_cast<double>(micros) / platform::AdValue::MicrosPerUnit);
    const tvk::TextSource level{this, [request] { return request->TargetLevel; }};
    tvk::AdmobNativeAdTrackingWithoutAdjust::LogImpression(
        source, unit, micros, currency, {.getTargetLevel = level}, request->Placement);
    request->OnImpression();
}

// Called both on payment and on a close without error; the flag lets whichever comes first report
// the success.
void FullScreenNativeAd::MarkShowSuccess(ShowRequest& request) {
    if (!std::exchange(request.ShowSuccessHandled, true)) {
        TVKAdTracking::OnAdShowSuccess(NativeNetwork, NativeKind, _adUnitId);
    }
}

void FullScreenNativeAd::RecoverCompletion(bool success) {
    if (!success) {
        // With success true and a state other than Closed, neither branch runs and the show goes
        // on.
        AbortShow("Native presentation did not open or lost its completion callback.");
    } else if (PresentationState() == NativePresentationState::Closed) {
        Complete(_lastShow, "");
    }
}

void FullScreenNativeAd::AbortShow(const std::string& error) {
    // Complete reads an empty error as a normal close, so an abort must always carry some text.
    const std::string reason = error.empty() ? "Native presentation failed." : error;
    try {
        _ad.AbortShow(reason);
    } catch (const std::exception& abortError) {
        Log::Warning("[Ads][Native] Abort failed: {}", abortError.what());
        // If even the abort throws, the plug-in object is dropped. The slot cannot show again
        // after that, but the caller still hears of the end through Complete.
        _ad.Release();
    }
    Complete(_lastShow, reason);
}

void FullScreenNativeAd::Complete(RequestPtr request, const std::string& error) {
    if (_disposed || !request || std::exchange(request->Completed, true)) {
        return;
    }
    if (request == _lastShow.load()) {
        // Cleared before OnCompleted runs, so that the callback may already load the next ad; Load
        // returns early while _showing is set.
        _showing = false;
    }
    const auto report = [&] {
        if (error.empty()) {
            MarkShowSuccess(*request);
            TVKAdTracking::OnAdHidden(NativeNetwork, NativeKind, _adUnitId);
        } else {
            TVKAdTracking::OnAdShowFailed(NativeNetwork, NativeKind, _adUnitId);
            Log::Warning("[Ads][Native] Show failed: {}", error);
        }
    };
    ads::RunThenAlways(report, [&] { request->OnCompleted(error); });
}

void FullScreenNativeAd::Dispose() {
    if (std::exchange(_disposed, true)) {
        return;
    }
    _loading = false;
    _showing = false;
    _retryAt = NoRetry;
    // Emptying _lastShow makes a payment that is still arriving on the plug-in's thread pick up
    // null, which OnPaid ignores.
    const RequestPtr request = _lastShow.exchange(nullptr);
    if (request) {
        request->Completed = true;
    }
    _ad.Release();
}
