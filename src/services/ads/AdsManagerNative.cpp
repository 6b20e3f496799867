/*
 * Loads, shows and ends full-screen native ads, which serve either as app-open ads or as endcards
 * after an interstitial. Each use has its own slot, created on first load and replaced after a
 * failure. A presentation marks the show as active, hands two callbacks to the slot and starts a
 * watch that steps in if the ad does not open. Callback, watch and recovery paths meet in
 * HandleNativeCompleted, which acts once per presentation and then asks for new ads.
 */
#include "engine/log/Log.h"
#include "engine/values/Text.h"
#include "platform/AdMob.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenNativeAd.h"
#include "services/ads/FullScreenShowContext.h"
#include "services/tracking/TrackingManager.h"

using engine::Log;
using engine::Time;
using State = platform::NativePresentationState;

namespace {

constexpr int AppOpenCountdownSeconds = 3;
constexpr int EndcardCountdownSeconds = 5;
constexpr float NativeShowStartTimeoutSeconds = 5.0f;
constexpr float WatchIntervalSeconds = 0.1f;

bool IsAppOpenSlotInUse() {
    return ads::IsNativeAppOpenTier() && ads::IsAppOpenSwitchedOn();
}

State StateOf(const std::shared_ptr<FullScreenNativeAd>& slot) {
    // A missing slot reads as Failed, so callers that see another state may use the slot without a
    // null check.
    return slot ? slot->PresentationState() : State::Failed;
}

} // namespace

void AdsManager::EnsureNativeSlot(NativeSlotPtr& slot, std::string_view unit,
                                  int countdownSeconds) {
    const std::string adUnitId(_adsTest ? platform::AdMob::SampleNativeUnit : engine::Trim(unit));
    // An existing slot is kept, and a blank unit leaves the slot null, which callers treat as
    // nothing to load.
    if (slot || adUnitId.empty()) {
        return;
    }
    // Slot callbacks are queued instead of being run on the spot, so they take effect when the
    // queue is drained.
    const auto dispatch = [this](engine::Callback<> callback) {
        _nativeCallbacks.Enqueue(std::move(callback));
    };
    try {
        slot = std::make_shared<FullScreenNativeAd>(adUnitId, countdownSeconds, dispatch);
    } catch (const std::exception& error) {
        // The slot stays null after a failed construction, so the next LoadNativeAds tries to
        // create it again.
        Log::Warning("[Ads][Native] Initialization failed: {}", error.what());
    }
}

bool AdsManager::CanLoadNativeAds() const {
    return !_isDisposed && _isAdMobInitialized && _sessionConfigured && !IsNonRewardAdsDisabled();
}

void AdsManager::LoadNativeAds() {
    if (!CanLoadNativeAds() || !ads::IsTuningFinal() || !FsnAd::IsSupported()) {
        return;
    }
    const auto load = [this](NativeSlotPtr& slot, std::string_view unit, int countdownSeconds) {
        EnsureNativeSlot(slot, unit, countdownSeconds);
        if (slot) {
            slot->Load();
        }
    };
    if (IsAppOpenSlotInUse()) {
        load(_nativeAppOpenAd, _admobNativeAppOpenAndroid, AppOpenCountdownSeconds);
    }
    if (ads::IsEndcardTier()) {
        load(_nativeEndcardAd, _admobNativeEndcardAndroid, EndcardCountdownSeconds);
    }
}

void AdsManager::RetryNativeAds() {
    const auto retry = [this](FullScreenNativeAd& slot) {
        // Checked for each slot anew, as the first retry may have changed the state.
        if (CanLoadNativeAds()) {
            slot.RetryIfNeeded(_maxRetryAttempts, _retryBaseDelaySeconds, _retryMaxDelaySeconds);
        }
    };
    if (_nativeAppOpenAd && IsAppOpenSlotInUse()) {
        retry(*_nativeAppOpenAd);
    }
    if (_nativeEndcardAd && ads::IsEndcardTier()) {
        retry(*_nativeEndcardAd);
    }
}

// False has two meanings. From the first check the show is untouched and the caller must end it;
// after that, HandleNativeCompleted has already been run for it.
bool AdsManager::TryShowNativeContext(const ShowPtr& show, NativeSlotPtr slot, bool isEndcard) {
    if (!IsOpen(show) || IsNonRewardAdsDisabled() || IsIapPurchaseInFlight() || !slot ||
        !_isAdMobInitialized || !slot->IsReady()) {
        return false;
    }
    _abandonedFullscreenWatchTask.Stop();
    // The show takes its own share of the slot, so the ad survives even if the manager's holder is
    // reset meanwhile.
    show->NativeSlot = std::move(slot);
    show->NativeIsEndcard = isEndcard;
    // Must be set before the slot is presented, because HandleNativeCompleted ignores a show whose
    // presentation is not active.
    show->NativePresentationActive = true;
    show->HasStartedAd = true;
    try {
        if (PresentNativeSlot(show)) {
            return true;
        }
        HandleNativeCompleted(show, "Native ad is not ready.");
    } catch (const std::exception& error) {
        Log::Warning("[Ads][Native] Presentation failed: {}", error.what());
        HandleNativeCompleted(show, fmt::format("Native presentation failed: {}", error.what()));
    }
    return false;
}

bool AdsManager::PresentNativeSlot(const ShowPtr& show) {
    BeginAppOpenPresentation(*show, show->NativeIsEndcard);
    SetGameplayPausedForFullscreenAd(true);

    // Read once, so the presentation and its later impression are logged with the same level even
    // if the level changes in between.
    const std::string level = ads::GetTrackingLevel();
    const auto onImpression = [this, show, level] { HandleNativeImpression(show, level); };
    const auto onCompleted = [this, show](const std::string& error) {
        HandleNativeCompleted(show, error);
    };
    const bool hasStarted = show->NativeSlot->Show({this, onImpression}, {this, onCompleted}, level,
                                                   std::string(show->NativePlacement()));
    // The slot may complete from within Show and end the show; a watch would then have nothing to
    // guard.
    if (hasStarted && IsOpen(show)) {
        show->NativeStartWatchTask = StartTask(WatchNativePresentationStart(show));
    }
    return hasStarted;
}

engine::Task AdsManager::WatchNativePresentationStart(ShowPtr show) {
    // A presentation begun at 20 s has until 25 s to become visible, checked about every 0.1 s.
    // The limit is not applied while the application is paused or once the ad has opened.
    const double deadline = Time::Real() + NativeShowStartTimeoutSeconds;
    while (IsOpen(show) && show->NativePresentationActive) {
        const State state = StateOf(show->NativeSlot);
        if (state == State::Closed) {
            show->NativeSlot->RecoverCompletion(true);
            co_return;
        }
        if (state == State::Visible) {
            // Runs on every poll while the ad is visible; MarkNativeOpened lets only the first one
            // count. The loop goes on afterwards to catch a close or failure.
            MarkNativeOpened(show);
        }
        const bool isOverdue =
            !show->NativeHasOpened && !_applicationPaused && Time::Real() >= deadline;
        if (state == State::Failed || isOverdue) {
            RecoverNativePresentation(show, false, "Native presentation did not open.");
            co_return;
        }
        co_await engine::RealSeconds(WatchIntervalSeconds);
    }
}

void AdsManager::CheckAbandonedNativePresentation(const ShowPtr& show) {
    const State state = StateOf(show->NativeSlot);
    if (state == State::Visible) {
        // A visible ad is left running. So is one still opening while its watch runs, since the
        // watch will decide; any other state is recovered here.
        MarkNativeOpened(show);
    } else if (state != State::Opening || !show->NativeStartWatchTask.IsRunning()) {
        RecoverNativePresentation(show, state == State::Closed,
                                  "Native presentation was abandoned.");
    }
}

// The error counts only when the slot has not ended the presentation by itself.
void AdsManager::RecoverNativePresentation(const ShowPtr& show, bool success,
                                           const std::string& error) {
    if (show->NativeSlot) {
        show->NativeSlot->RecoverCompletion(success);
    }
    HandleNativeCompleted(show, error);
}

void AdsManager::MarkNativeOpened(const ShowPtr& show) {
    if (!IsOpen(show) || std::exchange(show->NativeHasOpened, true)) {
        return;
    }
    // Only an app-open show records the opening and restarts the app-open timing. An endcard
    // belongs to an interstitial that has already opened.
    if (show->UsesNativeAppOpen) {
        show->HasOpened = true;
        _lastAppOpenShownAtUnscaledTime = Time::Real();
    }
}

void AdsManager::HandleNativeImpression(const ShowPtr& show, const std::string& level) {
    if (!_isDisposed && !std::exchange(show->NativeImpressionLogged, true)) {
        TrackingManager::LogNativeImpression(show->NativePlacement(), level);
        // An impression settles the result as success, so a later failure of the same presentation
        // is not logged as a second result.
        LogNativeShowResult(*show, true);
    }
}

// The show is taken by value so that it stays alive while its callbacks and tasks are being
// released.
void AdsManager::HandleNativeCompleted(ShowPtr show, const std::string& error) {
    if (_isDisposed || !IsOpen(show) || !show->NativePresentationActive) {
        return;
    }
    const bool success = error.empty();
    if (success) {
        // An ad can open and close between two polls, so a successful end also counts as an
        // opening.
        MarkNativeOpened(show);
    }
    // Cleared before the show is ended, so a repeated completion returns at the check above.
    show->NativePresentationActive = false;

    const auto endShow = [&] {
        if (!success) {
            DisposeFailedNativeSlot(show->NativeSlot);
        }
        // An endcard ends the interstitial chain as a normal close even when it failed, because
        // the interstitial itself was shown.
        if (show->NativeIsEndcard) {
            FinishInterstitialChain(show);
        } else if (success) {
            CompleteShowClosed(show);
        } else {
            CompleteShowFailed(show);
        }
        // Comes after the failed slot was removed, so that EnsureNativeSlot can build a fresh one.
        LoadNativeAds();
    };
    ads::RunThenAlways([&] { LogNativeShowResult(*show, success); }, endShow);
}

void AdsManager::LogNativeShowResult(FullScreenShowContext& show, bool success) {
    if (!std::exchange(show.NativeResultLogged, true)) {
        TrackingManager::LogFirebaseNativeShowResult(show.NativePlacement(), success);
    }
}

// The by-value copy keeps the slot alive after the holders let go of it, until Dispose has run.
void AdsManager::DisposeFailedNativeSlot(NativeSlotPtr slot) {
    for (NativeSlotPtr* holder : {&_nativeAppOpenAd, &_nativeEndcardAd}) {
        if (*holder == slot) {
            holder->reset();
        }
    }
    try {
        slot->Dispose();
    } catch (const std::exception& error) {
        Log::Warning("[Ads][Native] Failed slot cleanup: {}", error.what());
    }
}

void AdsManager::DestroyNativeAds() {
    for (NativeSlotPtr* holder : {&_nativeAppOpenAd, &_nativeEndcardAd}) {
        // The holder is emptied first, so code reached from Dispose no longer finds the slot.
        if (const NativeSlotPtr slot = std::exchange(*holder, nullptr)) {
            slot->Dispose();
        }
    }
}
