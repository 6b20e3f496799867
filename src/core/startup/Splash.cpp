/*
 * Runs start-up as one coroutine, which BeginLoading starts afresh and OnDisabled stops.
 * RunSequence waits for the remote tuning, registers the launch, waits for the ad mediation, then
 * starts the table fetch and both scene loads and fills the bar around the remaining waits. The
 * launch ad reports back through _splashAppOpenFinished, which is true whenever no ad is pending.
 * HandOver passes control to the story manager, or shows the main screen itself if none turns up
 * in time.
 */
#include "core/startup/Splash.h"

#include "core/game/GameController.h"
#include "data/DataManager.h"
#include "data/content/ContentDeliveryManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "engine/system/Device.h"
#include "engine/tasks/Scheduler.h"
#include "foundation/audio/MusicSystem.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/ZORDebug.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingManager.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/OnboardingGate.h"
#include "story/tutorial/TutManager.h"
#include "ui/main/GamePlayUI.h"

using namespace engine;

namespace {

constexpr int LowMemoryMegabytes = 4096;
constexpr int LowMemoryFrameRate = 30;
constexpr int FullFrameRate = 60;
constexpr double StoryManagerWaitSeconds = 5.0;

// Without a config object there is nothing to wait for, so its absence counts as final.
bool IsRemoteTuningFinal() {
    const RemoteConfig* config = RemoteConfig::Instance();
    return !config || config->IsSessionConfigReady();
}

} // namespace

// Static and free of splash state, so it can run after the splash is destroyed. Each system is
// skipped if it has no instance.
void Splash::CompleteSplashTransition() {
    if (auto* music = MusicSystem::Instance()) {
        music->PlayDefaultThemeMusic();
    }
    if (TutManager::IsClaimTutorialDone()) {
        EventDispatcher::Instance().Dispatch(EventName::OnGameplayClaimTutorialCompleted);
    }
    if (auto* ads = AdsManager::Instance()) {
        ads->ShowBanner("gameplay");
        ads->BeginAdBreakFlow();
    }
    if (auto* game = GameController::Instance()) {
        game->TryRestoreBoostersAfterSplash();
    }
    if (auto* content = ContentDeliveryManager::Instance()) {
        content->PrefetchNext();
    }
}

// Lifts the suppression that the sequence sets. The result may be null, as it is without a UI
// manager.
GamePlayUI* Splash::EnsureGamePlayUiShown() {
    UIManager::SuppressAutoGamePlayShow = false;
    UIManager* popups = UIManager::Instance();
    auto* screen = popups ? popups->GetPopup<GamePlayUI>(PopupId::GamePlayUI) : nullptr;
    // A screen that is showing but not yet ready is shown again; one that is both is left alone.
    if (screen && (!screen->IsShowing() || !screen->IsReady())) {
        screen->Show();
    }
    return screen;
}

void Splash::OnFirstFrame() {
    // The limit itself is not low: 4096 MB gets 60 frames a second, 4095 gets 30.
    const bool isLowOnMemory = Device::Facts().memoryMegabytes < LowMemoryMegabytes;
    Time::SetTargetFrameRate(isLowOnMemory ? LowMemoryFrameRate : FullFrameRate);
    TrackingManager::LogLoadingFunnel("splash");
    // Taken before any wait, so that ConfigureSession later gets the time of the first frame and
    // not of the launch registration.
    _sessionStartedAtUnscaledTime = static_cast<float>(Time::Real());
    BeginLoading();
}

// The tuning is final in the frame of its last answer, which may come after the sequence has had
// its turn; the sequence then goes on at the end of that frame.
void Splash::OnLateFrame() {
    // The flag keeps the nudge to the tuning wait; the later waits of the sequence are not woken
    // from here.
    if (_isAwaitingTuning && IsRemoteTuningFinal()) {
        Scheduler::Nudge(_sequence);
    }
}

void Splash::OnDisabled() {
    // _adsManager stays null until RegisterLaunch, so a splash disabled before that has no ad to
    // call off.
    if (!_splashAppOpenFinished && _adsManager) {
        _adsManager->StopWaitingForSplashAppOpen();
    }
    _sequence.Stop();
}

void Splash::BeginLoading() {
    // Stopping the old run first keeps two sequences from sharing the fields reset below.
    _sequence.Stop();
    _isAwaitingTuning = false;
    SetProgress(0.0f);
    _loadingTextDotCount = 0;
    _loadingTextElapsed = 0.0f;
    _shownRoomDownloadPercent = RoomDownloadNotShown;
    _splashAppOpenFinished = true;
    _adsManager = nullptr;
    DrawLoadingText();
    _sequence = StartTask(RunSequence());
}

Task Splash::RunSequence() {
    // With the default 3 seconds, the fill to 0.8 takes 2.4 and the fill to 0.99 the other 0.6.
    // The waits between them come on top.
    const float barSeconds = std::max(_timeSliderLoading, ShortestStep);
    const float firstFillSeconds = barSeconds * WaitProgress;

    _isAwaitingTuning = true;
    // RegisterLaunch and BeginAppOpenAd read remote values, so neither may run before this wait
    // ends.
    co_await Until(IsRemoteTuningFinal);
    _isAwaitingTuning = false;
    RegisterLaunch();
    co_await WaitForAdMediation();
    if (_adsManager) {
        _adsManager->PrepareSplashAppOpen();
    }
    co_await NextFrame();

    // Set before the interface scene starts to load, and held until EnsureGamePlayUiShown or the
    // fallback in HandOver clears it.
    UIManager::SuppressAutoGamePlayShow = true;
    DataManager::Instance()->FetchData(Network::IsReachable());
    co_await NextFrame();

    // Both loads start before the first fill, so the time that the bar takes is also loading time.
    _interfaceScene = AddedScene::Load(_uiStreamerSceneName);
    _gameplayScene = AddedScene::Load(_gameplaySceneName);
    co_await FillBar(WaitProgress, firstFillSeconds);
    co_await WaitForTablesAndAd();
    co_await FillBar(AlmostCompleteProgress, std::max(barSeconds - firstFillSeconds, ShortestStep));
    co_await WaitUntilReadyToRun();
    co_await HandOver();

    // This must stay last, since it destroys the object that the sequence belongs to.
    Owner().Root().Destroy();
}

void Splash::RegisterLaunch() {
    OnboardingGate::EnsureResolved();
    // RegisterAppLaunch answers whether there was an earlier launch, hence the negation.
    _isFirstSession = !StaticVariables::RegisterAppLaunch();
    _adsManager = AdsManager::Instance();
    if (_adsManager) {
        _adsManager->ConfigureSession(_isFirstSession, _sessionStartedAtUnscaledTime);
    }
    if (!RemoteConfig::Values().OnOffTut) {
        TutManager::ApplyDisabledTutorialProgress(false);
    }
    SessionTrackingService::RegisterSessionLaunch();
}

// A mediation that never answers would hold the player here for good; after a while the game goes
// on as after a failed start, and the ads come whenever the start does.
Task Splash::WaitForAdMediation() {
    const auto isAnswered = [this] {
        return !_adsManager || _adsManager->IsAdsPrivacyFlowCompleted();
    };
    // A negative setting counts as zero.
    const double limit = Time::Real() + std::max(_maxAdMediationWait, 0.0f);
    co_await Until([&] { return isAnswered() || Time::Real() >= limit; });
    // The wait ends on an answer or on the limit, so the answer is checked again to tell which it
    // was.
    if (!isAnswered()) {
        Log::Error("[Splash] The ad mediation has not started in {} s. Going on without it.",
                   _maxAdMediationWait);
    }
}

void Splash::BeginAppOpenAd() {
    if (RemoteConfig::Values().OnOffAOA && _adsManager &&
        _adsManager->IsAppOpenAllowedForCurrentSession()) {
        // Cleared before the request, so that a callback made from within ShowSplashAppOpen is not
        // overwritten.
        _splashAppOpenFinished = false;
        _adsManager->ShowSplashAppOpen("splash", {this, &Splash::OnAppOpenAdFinished});
    }
}

// Works in two stages. With the defaults, tables and ad share 2 seconds; an ad on screen by then
// gets up to 60 more, while one that has not started holds nothing up.
Task Splash::WaitForTablesAndAd() {
    BeginAppOpenAd();
    if (AreTablesPending()) {
        DataManager::Instance()->StartInitialDataPackagedRace();
    }

    const double limit = Time::Real() + std::max(_maxWaitAtEightyPercent, 0.0f);
    co_await Until(
        [&] { return Time::Real() >= limit || (!AreTablesPending() && _splashAppOpenFinished); });

    if (!_splashAppOpenFinished) {
        const auto isRequested = [this] {
            return _adsManager && _adsManager->IsSplashAppOpenRequestActive();
        };
        if (_adsManager) {
            _adsManager->StopWaitingForSplashAppOpen();
        }
        // An ad that is already on screen is watched to its end, but one that never answers is
        // given up as if it had failed.
        const auto isShowing = [&] {
            return isRequested() && _adsManager->HasSplashAppOpenStarted();
        };
        // This limit hides the outer one: its time counts from here, not from the start of the
        // shared wait.
        const double limit = Time::Real() + std::max(_maxLaunchAdWait, 0.0f);
        co_await Until([&] { return !isShowing() || Time::Real() >= limit; });
        if (isShowing()) {
            Log::Error("[Splash] The launch ad has not closed in {} s. Going on without it.",
                       _maxLaunchAdWait);
            _adsManager->AbandonSplashAppOpen();
        }
        // Keeps a finish that the callback reported during the wait; otherwise the ad counts as
        // finished once no request is active.
        _splashAppOpenFinished = _splashAppOpenFinished || !isRequested();
    }
    // Tables may still be pending after this; WaitUntilReadyToRun goes on waiting for them under
    // its own limit.
    if (AreTablesPending()) {
        DataManager::Instance()->UsePackagedOnlyForInitialData();
    }
}

Task Splash::HandOver() {
    TrackingManager::LogLoadingFunnel("loading");
    NotificationManager::TryFlushLogInNotiTracking();
    SetProgress(1.0f);
    StepLoadingText();
    ActivateGameplayScene();
    // Set again because EnsureGamePlayUiShown may have cleared it since the sequence began.
    UIManager::SuppressAutoGamePlayShow = true;

    const double limit = Time::Real() + StoryManagerWaitSeconds;
    co_await Until([&] { return StoryManager::ResolveInstance() || Time::Real() >= limit; });

    // Looked up afresh, since the wait may also have ended on its limit with no manager.
    StoryManager* story = StoryManager::ResolveInstance();
    ZORDebug::Log(
        Format("[Splash] Hand off boot → StoryManager={0}, roi unload Splash.", story != nullptr));
    if (story) {
        // Started on the story manager, so the task does not end with the splash.
        // CompleteSplashTransition is left to whoever then shows the main screen.
        story->StartTask(story->CoFinishBootAfterSplash(0.0f));
        co_return;
    }
    ZORDebug::LogWarning("[Splash] StoryManager null — Show GamePlayUI truc tiep.");
    UIManager::SuppressAutoGamePlayShow = false;
    if (UIManager* popups = UIManager::Instance()) {
        popups->ShowPopup(PopupId::GamePlayUI);
    }
    CompleteSplashTransition();
}

// Called when the scenes are first ready and again at the hand-over, because the last wait can end
// before they are. Without the scene it does nothing.
void Splash::ActivateGameplayScene() const {
    if (Object* gameplay = Scenes::Find(_gameplaySceneName)) {
        Scenes::SetActive(*gameplay);
    }
}
