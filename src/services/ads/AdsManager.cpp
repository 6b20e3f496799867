/*
 * Brings the ad service up and down and passes questions and load requests on to the part that
 * handles each kind of ad. Registration starts the mediation; its ready event records the country
 * and starts AdMob, while ConfigureSession supplies the session clock. These steps may arrive in
 * different orders, so TryLoadInitialAds and TryStartAdBreakFlow are called again as conditions
 * are met and return early until enough of them hold. Flags claimed with std::exchange keep a
 * repeated event from starting the same step twice.
 */
#include "services/ads/AdsManager.h"

#include "core/visuals/IdolController.h"
#include "data/save/StaticVariables.h"
#include "engine/values/Text.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/ZORDebug.h"
#include "platform/AdMediation.h"
#include "platform/AdMob.h"
#include "services/ads/AdSupport.h"
#include "services/ads/FullScreenNativeAd.h"
#include "services/ads/RemoveAdsCountryGate.h"
#include "services/store/IAPManager.h"

using engine::Log;

namespace {

void OnBuyItemTutorialCompleted(EventName /*event*/, const EventData& /*payload*/) {}

} // namespace

bool AdsManager::IsNonRewardAdsDisabled() {
    return StaticVariables::IsRemoveAds() || StaticVariables::IsNoAdsGiftActive();
}

// Tests Exists before Instance, so a game without a store manager gets "no purchase" as its
// answer.
bool AdsManager::IsIapPurchaseInFlight() {
    return IAPManager::Exists() && IAPManager::Instance()->IsPurchaseInFlight();
}

bool AdsManager::IsRemoveAdsUiBlockedByCountry() {
    return Exists() && Instance()->IsRemoveAdsUiBlockedForCountry();
}

bool AdsManager::IsRemoveAdsUiBlockedForCountry() const {
    return RemoveAdsCountryGate::IsUiBlocked(_maxCountryCode);
}

bool AdsManager::IsAnyFullScreenAdShowing() {
    return Exists() && Instance()->IsFullScreenAdShowing();
}

void AdsManager::RegisterInstance() {
    Singleton::RegisterInstance();
    // The base class may have turned this object down as a duplicate, which must not start a
    // second mediation or add listeners.
    if (!IsRegistered()) {
        return;
    }
    SetCoverVisible(false);
    // The handlers go on before initialization begins, so a ready event raised during
    // InitializeMax finds them in place.
    RegisterMaxCallbacks();
    InitializeMax();
    SetSubscribed(true);
}

void AdsManager::ReleaseInstance() {
    // Set before the teardown, so that handlers called while it runs, or later, back out.
    _isDisposed = true;
    // A duplicate never started anything.
    if (_maxInitializationStarted) {
        SetGameplayPausedForFullscreenAd(false);
        SetAdBreakPopupActive(false);
        SetCoverVisible(false);
        // Stopping this timer also returns the break state to Inactive, which ending its task
        // alone would not do.
        StopAdBreakTimer();
        StopAllTasks();
        DestroyNonRewardedAds();
        UnregisterMaxCallbacks();
        SetSubscribed(false);
    }
    Singleton::ReleaseInstance();
}

void AdsManager::OnFrame() {
    // Callbacks queued by the native ad slots run here in the frame loop. The queue is emptied
    // even after disposal, but the entries are then dropped without being run. The flag is read
    // for each entry because a callback may itself release the service.
    while (const auto callback = _nativeCallbacks.TryDequeue()) {
        if (!_isDisposed) {
            ads::InvokeSafely(*callback);
        }
    }
    RetryNativeAds();
}

// One table serves both directions, so that what is added is removed with the same event and
// callback. Ad removal and the no-ads gift share a handler because either one can change
// IsNonRewardAdsDisabled.
void AdsManager::SetSubscribed(bool isSubscribed) {
    const std::pair<EventName, engine::Callback<EventName, const EventData&>> listeners[] = {
        {EventName::OnRemoveAds, {this, &AdsManager::OnRemoveAdsChanged}},
        {EventName::OnGiftEffectChanged, {this, &AdsManager::OnRemoveAdsChanged}},
        {EventName::OnCompleteStepTutorial, {this, &AdsManager::OnTutorialStepCompleted}},
        {EventName::OnBuyItemTutorialCompleted, &OnBuyItemTutorialCompleted},
        {EventName::OnGameplayClaimTutorialCompleted,
         {this, &AdsManager::OnClaimTutorialCompleted}},
    };
    for (const auto& [event, listener] : listeners) {
        if (isSubscribed) {
            EventDispatcher::Instance().AddListener(event, listener);
        } else {
            EventDispatcher::Instance().RemoveListener(event, listener);
        }
    }
    if (isSubscribed) {
        IdolController::OnHypeAnimStop.Add({this, &AdsManager::OnHypeEnded});
    } else {
        IdolController::OnHypeAnimStop.Remove({this, &AdsManager::OnHypeEnded});
    }
}

void AdsManager::InitializeMax() {
    // The flag is claimed before the attempt and stays set if Initialize throws, so a failed start
    // is not repeated.
    if (_isDisposed || std::exchange(_maxInitializationStarted, true)) {
        return;
    }
    WarnOfMissingAdUnits();
    try {
        ads::Mediation().Initialize();
    } catch (const std::exception& error) {
        // Lets IsAdsPrivacyFlowCompleted return true, so that a caller waiting on it is not held
        // up by a mediation that could not start.
        _maxInitializationFailed = true;
        Log::Fault(typeid(AdsManager), error);
        Log::Error("[Ads][MAX] Initialization failed to start.");
    }
}

// Only warns. Start-up goes on, and IsAvailable answers false for a blank rewarded or interstitial
// unit.
void AdsManager::WarnOfMissingAdUnits() const {
    const std::pair<std::string_view, std::string_view> units[] = {
        {"MAX Rewarded", _maxRewardedAndroid},
        {"MAX Interstitial", _maxInterstitialAndroid},
        {"MAX Banner", _maxBannerAndroid},
        {"AdMob App Open", _admobAppOpenAndroid},
        {"AdMob Native App Open", _admobNativeAppOpenAndroid},
        {"AdMob Native Endcard", _admobNativeEndcardAndroid},
    };
    for (const auto& [name, unit] : units) {
        if (engine::IsBlank(unit)) {
            ZORDebug::LogWarningFormat("[Ads] Missing Android ad unit ID: {0}", name);
        }
    }
}

void AdsManager::OnMaxInitialized(const std::string& countryCode) {
    if (_isDisposed || std::exchange(_isMaxInitialized, true)) {
        return;
    }
    // Stored before the dispatch below, because listeners that ask about the country block are
    // answered from this field.
    _maxCountryCode = engine::Trim(countryCode);
    Log::Info(engine::Format("[Ads][MAX] Initialized. Country={0} RemoveAdsUiBlocked={1}",
                             _maxCountryCode.empty() ? "unknown" : _maxCountryCode,
                             IsRemoveAdsUiBlockedForCountry()));
    // A prompt may already be waiting from before the country was known.
    if (IsRemoveAdsUiBlockedForCountry()) {
        _removeAdsPromptTask.Stop();
    }
    // Every remove-ads offer looks at the country again.
    EventDispatcher::Instance().Dispatch(EventName::OnRemoveAds, StaticVariables::IsRemoveAds());

    InitializeAdMob();
    TryLoadInitialAds();
    TryStartAdBreakFlow();
    // A banner requested before this point could not be loaded, as CanLoadBannerForSession needs
    // the mediation. The standing request is taken up now.
    if (_bannerRequestedVisible) {
        CreateMaxBannerIfNeeded();
    }
}

void AdsManager::InitializeAdMob() {
    auto* adMob = platform::Service<platform::AdMob>::Get();
    // The null test comes first, so without an AdMob service the started flag stays unclaimed.
    if (!adMob || std::exchange(_adMobInitializationStarted, true)) {
        return;
    }
    // The answer can come after ReleaseInstance, hence the disposal test.
    const auto onInitialized = [this](const platform::AdMobInitializationStatus&) {
        if (!_isDisposed) {
            _isAdMobInitialized = true;
            Log::Info("[Ads][AdMob] Initialized for App Open and Native ads.");
            TryLoadInitialAds();
        }
    };
    // Asked for before Initialize, because the handlers change plain members without any locking.
    adMob->RaiseEventsOnMainThread();
    adMob->Initialize({this, onInitialized});
}

void AdsManager::ConfigureSession(bool isFirstSession, double sessionStartedAtUnscaledTime) {
    if (std::exchange(_sessionConfigured, true)) {
        return;
    }
    _isFirstSession = isFirstSession;
    _sessionStartedAtUnscaledTime = sessionStartedAtUnscaledTime;
    // Both times go back to minus infinity, so no cap is running at the start of the session.
    _lastInterstitialShownAtUnscaledTime = Never;
    _lastAppOpenShownAtUnscaledTime = Never;
    ResetRemoveAdsPrompt();
    TryLoadInitialAds();
    TryStartAdBreakFlow();
}

float AdsManager::GetSessionElapsedSeconds() const {
    const double seconds =
        _sessionConfigured ? ads::SecondsSince(_sessionStartedAtUnscaledTime) : 0;
    return static_cast<float>(seconds);
}

bool AdsManager::IsSessionElapsedAtLeast(float seconds) const {
    return GetSessionElapsedSeconds() >= seconds;
}

// With a session started at 12 and the clock at 42, 30 seconds have elapsed: a delay of 45 leaves
// 15, and a delay of 20 leaves 0 rather than -10.
float AdsManager::GetRemainingSessionDelay(float seconds) const {
    return std::max(0.0f, seconds - GetSessionElapsedSeconds());
}

// The networks claim their first loads separately, so the one that is ready first does not wait
// for the other. Nothing is claimed before the session is configured and the tuning values are
// final, which leaves a later call free to do the work.
void AdsManager::TryLoadInitialAds() {
    if (!_sessionConfigured || !ads::IsTuningFinal()) {
        return;
    }
    if (_isMaxInitialized && !std::exchange(_maxInitialAdsLoaded, true)) {
        LoadMaxRewarded();
        if (IsInterstitialAllowedForCurrentSession()) {
            LoadMaxInterstitial();
        }
    }
    if (_isAdMobInitialized && !std::exchange(_appOpenInitialLoadStarted, true)) {
        LoadAppOpenPlacement();
    }
    // No flag guards this call, so LoadNativeAds is reached again each time the conditions above
    // hold.
    LoadNativeAds();
}

// Ad removal is tested first and exempts rewarded ads alone. The mediation is not asked about a
// unit until it is initialized and the unit is not blank.
bool AdsManager::IsAvailable(AdsType type) {
    if (type != AdsType::Rewarded && IsNonRewardAdsDisabled()) {
        return false;
    }
    switch (type) {
    case AdsType::Rewarded:
        return _isMaxInitialized && !engine::IsBlank(_maxRewardedAndroid) &&
               ads::Mediation().RewardedAds().IsReady(_maxRewardedAndroid);
    case AdsType::Interstitial:
        return _isMaxInitialized && !engine::IsBlank(_maxInterstitialAndroid) &&
               ads::Mediation().Interstitials().IsReady(_maxInterstitialAndroid);
    case AdsType::AppOpen:
        return _isAdMobInitialized && ads::IsAppOpenSwitchedOn() && IsAppOpenPlacementReady();
    case AdsType::Banner:
        return CanLoadBannerForSession() && _bannerIsLoaded && _bannerCreated;
    case AdsType::Native:
        return _isAdMobInitialized && ((_nativeAppOpenAd && _nativeAppOpenAd->IsReady()) ||
                                       (_nativeEndcardAd && _nativeEndcardAd->IsReady()));
    case AdsType::InterSplash:
        break;
    }
    return false;
}

// Each loader knows whether ad removal concerns it.
void AdsManager::Load(AdsType type) {
    switch (type) {
    case AdsType::Rewarded:
        return LoadMaxRewarded();
    case AdsType::Interstitial:
        return LoadMaxInterstitial();
    case AdsType::AppOpen:
        return LoadAppOpenPlacement();
    case AdsType::Banner:
        return CreateMaxBannerIfNeeded();
    case AdsType::Native:
        return LoadNativeAds();
    // There is no loader for this kind, so the request does nothing, in line with IsAvailable
    // answering false for it.
    case AdsType::InterSplash:
        break;
    }
}

float AdsManager::GetNextRetryDelay(int attempt) const {
    return ads::RetryDelay(attempt, _retryBaseDelaySeconds, _retryMaxDelaySeconds);
}

// A retry already waiting is left alone and does not use up an attempt. The delay is worked out
// before the increment, so with a limit of 3 the retries use attempts 0, 1 and 2, and a further
// request is ignored until the counter is lowered. The handle must be a member, as RetryAfter
// keeps its address across the wait.
void AdsManager::ScheduleRetry(int& attempt, engine::TaskHandle& task, void (AdsManager::*load)()) {
    if (!task.IsRunning() && attempt < _maxRetryAttempts) {
        task = StartTask(RetryAfter(GetNextRetryDelay(attempt), &task, load));
        ++attempt;
    }
}

engine::Task AdsManager::RetryAfter(float seconds, engine::TaskHandle* task,
                                    void (AdsManager::*load)()) {
    // After the wait the handle is cleared before the load runs. A load that fails at once may ask
    // for another retry, and ScheduleRetry would refuse it while the handle still counted as
    // running.
    co_await engine::RealSeconds(seconds);
    *task = {};
    (this->*load)();
}
