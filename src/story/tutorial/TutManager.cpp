/*
 * Runs the gameplay tutorial as a chain of states. Once data, game and main screen are ready,
 * StartWhenReady reads the finished steps from the preferences, then skips the tutorial, shows the
 * home hints or resumes at the first unfinished step. Accepted taps, the prompt on the hype card,
 * the end of a hype animation and a click on the claim button then move the state on. Handlers and
 * waiting tasks check the state before they act, so a late event or frame does not repeat a step.
 * A finished step is saved before the next one begins.
 */
#include "story/tutorial/TutManager.h"

#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/ZORPrefs.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/OnboardingGate.h"
#include "story/tutorial/TutorialPopup.h"
#include "story/tutorial/TutorialTargets.h"
#include "ui/main/GamePlayUI.h"

#include <algorithm>
#include <vector>

using engine::Input;
using engine::Task;
using ZORTool::Tools::ZORPrefs;

namespace {

void SaveCompleted(std::string_view key) {
    ZORPrefs::SetBool(key, true, true);
}

// Called as a step takes the screen, so that an upgrade hint does not stay up beside it.
void DismissUpgradeHint() {
    if (TutorialPopup::CurrentTypeUpgradeTutorial != TypeUpgradeTutorial::None) {
        TutorialPopup::DismissCurrentStep();
    }
}

// The mouse is read only while there are no touches, so a finger that is also reported as a mouse
// press counts once.
bool HasPointerGoneDown() {
    if (Input::Touches().empty()) {
        return Input::WasMousePressed();
    }
    return std::ranges::any_of(Input::Touches(), [](const engine::Touch& touch) {
        return touch.phase == engine::TouchPhase::Began;
    });
}

bool IsPointerDown(int pointerId) {
    if (pointerId == Input::MousePointerId) {
        // A held mouse counts as up as soon as there is a touch, and TrackPresses then drops it.
        return Input::Touches().empty() && Input::IsMouseHeld();
    }
    return std::ranges::any_of(Input::Touches(), [pointerId](const engine::Touch& touch) {
        return touch.fingerId == pointerId && touch.IsDown();
    });
}

// Adds the pointers that have gone down in this frame, and drops those that are up.
void TrackPresses(std::vector<int>& pointersDown) {
    const auto add = [&pointersDown](int pointerId) {
        if (std::ranges::find(pointersDown, pointerId) == pointersDown.end()) {
            pointersDown.push_back(pointerId);
        }
    };
    if (Input::Touches().empty() && Input::WasMousePressed()) {
        add(Input::MousePointerId);
    }
    for (const engine::Touch& touch : Input::Touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            add(touch.fingerId);
        }
    }
    // What stays is the presses that began while tracking ran and are still held. A finger that
    // was already down beforehand never had its Began phase seen here, so it is not in the list.
    std::erase_if(pointersDown, [](int pointerId) { return !IsPointerDown(pointerId); });
}

} // namespace

bool TutManager::IsTutorialEnabled() {
    return RemoteConfig::Exists() && RemoteConfig::Instance()->OnOffTut;
}

bool TutManager::IsClaimTutorialDone() {
    return ZORPrefs::GetBool(ClaimKey);
}

void TutManager::ApplyDisabledTutorialProgress(bool notifyClaimCompleted) {
    // Read before the loop below, which sets the claim key as well. Read afterwards it would be
    // true each time, and the event at the end would not be sent.
    const bool wasClaimDone = IsClaimTutorialDone();
    for (const std::string_view key : ProgressKeys) {
        SaveCompleted(key);
    }
    StaticVariables::SetIsUpgradeTutorial1(true);
    StaticVariables::SetIsUpgradeTutorial2(true);
    StaticVariables::SetIsBuySkill(true);
    StaticVariables::SetFirstX2Heart(true);
    StaticVariables::SetFirstAutoClick(true);
    StaticVariables::SetFirstNewHouse(true);
    StaticVariables::SetIsQuestIntroTut(true);
    // A quest claim lesson that is still pending keeps its flag unset, so that it can yet be
    // shown.
    if (!StaticVariables::IsQuestClaimTutPending()) {
        StaticVariables::SetIsQuestClaimTut(true);
    }
    StaticVariables::ExhaustBoosterIntroPopups();
    TutorialPopup::CurrentTypeUpgradeTutorial = TypeUpgradeTutorial::None;
    if (notifyClaimCompleted && !wasClaimDone) {
        EventDispatcher::Instance().Dispatch(EventName::OnGameplayClaimTutorialCompleted);
    }
}

bool TutManager::IsGameplayTutorialCompleted() const {
    return _isInitialized && _state == TutorialState::Completed;
}

bool TutManager::IsSettingsBlockedByTutorial() const {
    return _state == TutorialState::FirstTap || _state == TutorialState::HypeTutorial;
}

void TutManager::OnFirstFrame() {
    PrepareVisuals();
    StartTask(StartWhenReady());
}

void TutManager::ReleaseInstance() {
    // Tasks stop first, so that none resumes on what is being taken down. The events go while
    // _input is still at hand to remove the handler from.
    StopAllTasks();
    UnsubscribeEvents();
    SetClaimButton(nullptr);
    ReleaseInput();
    HideVisualPhase();
    _isInitialized = false;
    ReleaseMaterial();
    Singleton::ReleaseInstance();
}

Task TutManager::StartWhenReady() {
    while (!TryFindDependencies()) {
        // Ends the tutorial for this run only: no key is saved, so the next start reads the same
        // progress and tries again.
        if (DataManager::IsInitialDataLoadFailed()) {
            _isInitialized = true;
            _state = TutorialState::Completed;
            co_return;
        }
        co_await engine::NextFrame();
    }
    _firstTapCompleted = ZORPrefs::GetBool(FirstTapKey);
    _hypeTutorialCompleted = ZORPrefs::GetBool(HypeKey);
    _claimTutorialCompleted = IsClaimTutorialDone();
    // Set before any step begins, because OnManualTapAccepted ignores taps until it is true.
    _isInitialized = true;

    if (!OnboardingGate::ShouldRunGameplayTutorial()) {
        SkipTutorial();
        co_return;
    }
    // The quest hints never create the overlay, and after a restart no other hint may be left to.
    TutorialPopup::FindOrCreate();
    if (_firstTapCompleted && _hypeTutorialCompleted && _claimTutorialCompleted) {
        _state = TutorialState::Completed;
        ShowHomeHints();
    } else {
        Resume();
    }
}

// Stores the input and the main screen together, and only once everything is ready. The steps use
// both without testing them, so none may start before this has returned true.
bool TutManager::TryFindDependencies() {
    if (!DataManager::IsInitialDataReady() || !GameController::Exists()) {
        return false;
    }
    const GameController& game = *GameController::Instance();
    GamePlayUI* mainScreen = GamePlayUI::Find();
    if (!game.IsInitialized() || !game.InputHandler || !game.IdolController || !mainScreen ||
        !mainScreen->IsReady()) {
        return false;
    }
    _input = game.InputHandler;
    _mainScreen = mainScreen;
    return true;
}

void TutManager::SkipTutorial() {
    // Asks for the claim event, so that those who wait for the end of the tutorial hear of it here
    // too. It is not sent if the claim was done already.
    ApplyDisabledTutorialProgress(true);
    _mainScreen->RefreshTicketShopVisibility();
    _firstTapCompleted = _hypeTutorialCompleted = _claimTutorialCompleted = true;
    _state = TutorialState::Completed;
    ReleaseInput();
    HideVisualPhase();
    _mainScreen->TryShowQuestTutorials();
}

void TutManager::ShowHomeHints() {
    _mainScreen->TryShowHouseUpgradeTutorial();
    _mainScreen->TryShowSkillBuyTutorial();
    _mainScreen->TryShowQuestTutorials();
    _mainScreen->TryShowClosetBuyTutorial();
}

void TutManager::Resume() {
    SubscribeEvents();
    if (!_firstTapCompleted) {
        BeginFirstTapStep();
    } else if (!_hypeTutorialCompleted) {
        WaitForTenTaps();
    } else {
        // Only the claim is left. After a restart, the next hype animation to end leads to it.
        _state = TutorialState::WaitingForFirstHypeEnd;
    }
}

void TutManager::SubscribeEvents() {
    // The flag keeps a second call from adding the handlers twice. UnsubscribeEvents clears it, so
    // its call from ReleaseInstance does nothing after the claim has already removed them.
    if (std::exchange(_eventsSubscribed, true)) {
        return;
    }
    _input->ManualGameplayTapAccepted.Add({this, &TutManager::OnManualTapAccepted});
    IdolController::OnHypeAnimStop.Add({this, &TutManager::OnHypeAnimStop});
}

void TutManager::UnsubscribeEvents() {
    if (!std::exchange(_eventsSubscribed, false)) {
        return;
    }
    if (_input) {
        _input->ManualGameplayTapAccepted.Remove({this, &TutManager::OnManualTapAccepted});
    }
    IdolController::OnHypeAnimStop.Remove({this, &TutManager::OnHypeAnimStop});
}

void TutManager::ReleaseInput() {
    if (_input) {
        _input->SetTutorialHypePaused(false);
        _input->SetTutorialInputBlocked(false);
    }
}

void TutManager::BeginFirstTapStep() {
    TrackingManager::LogTutorialFunnel(FunnelStep::GameplayStart);
    _state = TutorialState::FirstTap;
    DismissUpgradeHint();
    ShowVisualPhase(TutorialVisualPhase::FirstTap);
}

void TutManager::WaitForTenTaps() {
    _state = TutorialState::WaitingForTenTaps;
    ShowVisualPhase(TutorialVisualPhase::WaitingForTenTapsHand);
}

void TutManager::OnManualTapAccepted() {
    if (!_isInitialized || _state == TutorialState::Completed) {
        return;
    }
    // The first tap counts towards the target: with 10, it makes the count 1 and the state
    // WaitingForTenTaps, and nine more bring the hype card. The count is not saved, so a restart
    // after the first tap asks for ten new ones.
    ++_acceptedManualTapCount;
    if (!_firstTapCompleted) {
        TrackingManager::LogTutorialFunnel(FunnelStep::GameplayTap);
        _firstTapCompleted = true;
        SaveCompleted(FirstTapKey);
        WaitForTenTaps();
    }
    if (!_hypeTutorialCompleted && _state == TutorialState::WaitingForTenTaps &&
        _acceptedManualTapCount >= _manualTapTarget) {
        BeginHypeStep();
    }
}

void TutManager::BeginHypeStep() {
    TrackingManager::LogTutorialFunnel(FunnelStep::GameplayHypeMeter);
    _state = TutorialState::HypeTutorial;
    DismissUpgradeHint();
    // Both stay on while the card is up. CompleteHypeStep ends the pause at once, but the block on
    // taps one frame later.
    _input->SetTutorialInputBlocked(true);
    _input->SetTutorialHypePaused(true);
    ShowVisualPhase(TutorialVisualPhase::Hype);
}

void TutManager::StartTapToContinue() {
    // A repeated call leaves the running wait alone, so the delay does not start over.
    if (!_tapToContinueTask.IsRunning()) {
        _tapToContinueTask = StartTask(WaitForTapToContinue());
    }
}

// The card asks for a held finger. One that goes down while the card waits, and is still down when
// it may be put away, puts it away as a press would then; one from before the card has not read it.
Task TutManager::WaitForTapToContinue() {
    // A negative delay counts as none.
    const double readyTime = engine::Time::Real() + std::max(_tapToContinueDelay, 0.0f);
    std::vector<int> pressesSinceCard;
    // A press in the frame that brings the card was made before it could be seen.
    co_await engine::NextFrame();
    // Presses are noted during the delay but end nothing yet. A finger put down after 1.5 of 2
    // seconds and held ends the step in the frame after the prompt appears; lifted at 1.8 seconds,
    // it is dropped, and a new press is needed.
    while (_state == TutorialState::HypeTutorial && engine::Time::Real() < readyTime) {
        TrackPresses(pressesSinceCard);
        co_await engine::NextFrame();
    }
    // A tap in the frame that brings the prompt was made before it could be seen; held on, it is a
    // press of the card's.
    for (bool isDrawn = false; _state == TutorialState::HypeTutorial; isDrawn = true) {
        TrackPresses(pressesSinceCard);
        // A popup that covers the step takes its texts away, and this one must come back too.
        SetTextShown(TapToContinueTextIndex, _isVisualVisible);
        // The list alone is not enough: a press that begins and ends within one frame can already
        // be gone from it.
        if (isDrawn && (HasPointerGoneDown() || !pressesSinceCard.empty())) {
            CompleteHypeStep();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void TutManager::CompleteHypeStep() {
    TrackingManager::LogTutorialFunnel(FunnelStep::GameplayTapToContinue);
    _hypeTutorialCompleted = true;
    SaveCompleted(HypeKey);
    _mainScreen->RefreshTicketShopVisibility();
    HideVisualPhase();
    _input->SetTutorialHypePaused(false);
    // Must be set before the task below resumes, since that lifts the block only in this state.
    _state = TutorialState::WaitingForFirstHypeEnd;
    StartTask(UnblockTapsNextFrame());
}

// The press that ended the step is no tap.
Task TutManager::UnblockTapsNextFrame() {
    co_await engine::NextFrame();
    // If the hype has ended meanwhile, the block is left on for the claim, and OnClaimClicked
    // lifts it.
    if (_state == TutorialState::WaitingForFirstHypeEnd) {
        _input->SetTutorialInputBlocked(false);
    }
}

// Only the first end after the hype card counts. It moves the state on, so later ones return here,
// as do those from before the card was put away.
void TutManager::OnHypeAnimStop() {
    if (!_hypeTutorialCompleted || _claimTutorialCompleted ||
        _state != TutorialState::WaitingForFirstHypeEnd) {
        return;
    }
    _state = TutorialState::PreparingClaim;
    _mainScreen->OnShowBanner(true);
    _claimPreparationTask.Stop();
    _claimPreparationTask = StartTask(PrepareClaimStep());
}

// Asks again each frame, since the button may be hidden, disabled or covered by another screen
// when the hype ends. Leaving the state ends the wait.
Task TutManager::PrepareClaimStep() {
    while (_state == TutorialState::PreparingClaim) {
        if (engine::Button* button = FindUsableClaimButton()) {
            BeginClaimStep(*button);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Starts from the amount's image and looks for the button among its parents. Null means not yet,
// and PrepareClaimStep tries again.
engine::Button* TutManager::FindUsableClaimButton() const {
    const engine::Image* image = _mainScreen->GetClaimDonateImage();
    if (!image || !image->Owner().IsActiveInTree() || !TutorialTargets::IsMainScreenAlone()) {
        return nullptr;
    }
    auto* button = image->Owner().GetInParents<engine::Button>();
    return button && button->IsInteractable() ? button : nullptr;
}

void TutManager::BeginClaimStep(engine::Button& button) {
    SetClaimButton(&button);
    _input->SetTutorialInputBlocked(true);
    // OnClaimClicked ignores clicks in any other state, so this comes before the hand invites one.
    _state = TutorialState::ClaimDonate;
    DismissUpgradeHint();
    // The button's own object is passed as the allowed target, so that the claim can be clicked
    // while the rest is blocked.
    SetTutorialRaycastBlocking(true, &button.Owner());
    TrackingManager::LogTutorialFunnel(FunnelStep::GameplayHandClaimDonate);
    ShowVisualPhase(TutorialVisualPhase::ClaimDonate);
}

// Takes the handler off the old button before the new one gets it, so one button at most carries
// it. Null only lets go.
void TutManager::SetClaimButton(engine::Button* button) {
    if (_claimButton) {
        _claimButton->onClick.Remove({this, &TutManager::OnClaimClicked});
    }
    _claimButton = button;
    if (_claimButton) {
        _claimButton->onClick.Add({this, &TutManager::OnClaimClicked});
    }
}

void TutManager::OnClaimClicked() {
    if (_state != TutorialState::ClaimDonate) {
        return;
    }
    _claimTutorialCompleted = true;
    // Saved before the event below, so a listener that asks IsClaimTutorialDone gets a yes.
    SaveCompleted(ClaimKey);
    SetClaimButton(nullptr);
    HideVisualPhase();
    _input->SetTutorialInputBlocked(false);
    _state = TutorialState::Completed;
    UnsubscribeEvents();
    // Sent last, when the state is Completed, the taps are free and the overlay is hidden, so that
    // listeners find the tutorial over.
    EventDispatcher::Instance().Dispatch(EventName::OnGameplayClaimTutorialCompleted);
}
