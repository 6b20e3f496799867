/*
 * Brings one chapter at a time onto the screen and takes it off again. A queued chapter starts in
 * TryPresentNext and is checked once more after a delay, while PresentImmediate shows its chapter
 * within the call. When the popup closes, OnStoryPopupClosed records the chapter, queues what has
 * become due and either goes on or gives the tutorials and the income effects back.
 * `_isPresenting` and `_activeChapter` tie these steps together, and a path that fails has to
 * reset both, since TryPresentNext does nothing while the flag is up.
 */
#include "core/game/GameController.h"
#include "core/gifts/X10IncomeFxController.h"
#include "core/visuals/IdolController.h"
#include "engine/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "services/tracking/TrackingManager.h"
#include "story/data/StoryChapterBuilder.h"
#include "story/data/StoryLocaleProvider.h"
#include "story/data/StoryLogicData.h"
#include "story/scheduler/StoryLitePopup.h"
#include "story/scheduler/StoryManager.h"
#include "story/scheduler/StoryPopup.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/GamePlayUI.h"

#include <algorithm>

using engine::Log;
using engine::Task;

namespace {

constexpr double RetryAfterFailureSeconds = 2.0;
constexpr auto AllPopupIds = engine::EnumValues<PopupId>;

GameController* FindController() {
    return GameController::Exists() ? GameController::Instance() : nullptr;
}

// Boosters do not run down behind a story, and the glitter of the x10 gift stays off its stage.
void HoldIncomeEffects(bool isHeld) {
    GameController* controller = FindController();
    if (!controller) {
        return;
    }
    if (isHeld) {
        controller->PauseBoostersForStory();
    } else {
        controller->ResumeBoostersAfterStory();
    }
    if (auto* effect = controller->Owner().Get<X10IncomeFxController>()) {
        effect->SetSuppressedByStory(isHeld);
    }
}

bool BlocksStory(PopupId id) {
    if (id == PopupId::None || id == PopupId::GamePlayUI || id == PopupId::StoryPopup ||
        id == PopupId::StoryLitePopup) {
        return false;
    }
    const BasePopup* popup = UIManager::FindPopup(id);
    // A popup that is still hiding counts as well, so a story does not start over its closing
    // animation.
    if (!popup || !(popup->IsPresented() || popup->IsHiding())) {
        return false;
    }
    const auto* overlay = dynamic_cast<const TutorialPopup*>(popup);
    // The cast gives null for other popups, which therefore block. The tutorial overlay lets a
    // story through only during a soft tutorial.
    return !overlay || !overlay->IsSoftTutorialActive();
}

bool IsIdolFree() {
    const GameController* controller = FindController();
    const IdolController* idol = controller ? controller->IdolController.Get() : nullptr;
    // A missing controller or idol counts as not free, which makes the story wait for both.
    return idol && idol->CurrentState() != IdolState::Hype;
}

bool IsTutorialInTheWay() {
    if (!TutManager::IsTutorialEnabled() || !TutManager::Exists()) {
        return false;
    }
    const TutManager& tutorial = *TutManager::Instance();
    return !tutorial.IsTutorialInitialized() || tutorial.IsShowingTutorial() ||
           !tutorial.IsGameplayTutorialCompleted();
}

void LogEmptyChapter(const StoryChapterJson& chapter) {
    Log::Error("[StoryManager] Chapter runtime empty id={}", chapter.id);
}

// Null, with an error logged, when it has nothing to show.
StoryChapterBuilder::Chapter BuildPlayable(const StoryChapterJson& chapter) {
    StoryChapterBuilder::Chapter built = StoryChapterBuilder::Build(chapter);
    if (!built || (built->Lines.empty() && built->Choices.empty())) {
        LogEmptyChapter(chapter);
        return nullptr;
    }
    return built;
}

template <class Presenter>
Presenter* FindShown(PopupId id) {
    auto* presenter = UIManager::FindPopup<Presenter>(id);
    return presenter && presenter->IsPresented() ? presenter : nullptr;
}

} // namespace

// A call that is not turned away ends in one of three ways: the next chapter starts, the tutorials
// are held back until the screen is free for it, or the story's own hold on them is released. The
// hold is not taken while the gameplay tutorial is unfinished, because the chapter waits for that
// very tutorial.
void StoryManager::TryPresentNext() {
    if (!IsStorySystemActive() || _isPresenting || StoryLocaleProvider::IsReloading() ||
        engine::Time::Real() < _nextPresentAttemptAt) {
        return;
    }
    const StoryChapterJson* next = GetNextChapter();
    if (next && CanPresentStory()) {
        // Raised before the task starts. The task gives up if it finds the flag down, and a
        // failure without any wait lowers it at once, which a later assignment would undo.
        _isPresenting = true;
        _queuedPresent = StartTask(CoPresentQueued(*next));
    } else if (next && !IsWaitingForGameplayTutorial()) {
        SuppressTutorials(true);
    } else {
        ReleaseOwnTutorialSuppression();
    }
}

// Asked twice for a queued chapter, before its task starts and after the delay, since an ad, a
// popup or the hype may have come in between.
bool StoryManager::CanPresentStory() const {
    return IsStorySystemActive() && !_hypePlaying && !AdsManager::IsAnyFullScreenAdShowing() &&
           FindShown<BasePopup>(PopupId::GamePlayUI) && IsIdolFree() && !IsTutorialInTheWay() &&
           !HasBlockingOverlayForStory();
}

bool StoryManager::HasBlockingOverlayForStory() {
    return !UIManager::Exists() || std::ranges::any_of(AllPopupIds, BlocksStory);
}

// Differs from IsTutorialInTheWay in two ways: a missing manager counts as waiting, and a tutorial
// on screen does not count by itself.
bool StoryManager::IsWaitingForGameplayTutorial() {
    if (!TutManager::IsTutorialEnabled()) {
        return false;
    }
    const TutManager* tutorial = TutManager::Exists() ? TutManager::Instance() : nullptr;
    return !tutorial || !tutorial->IsTutorialInitialized() ||
           !tutorial->IsGameplayTutorialCompleted();
}

void StoryManager::SuppressTutorials(bool isSuppressed) {
    // Remembers that the story raised the shared flag, which is what ReleaseOwnTutorialSuppression
    // goes by.
    _isSuppressingTutorials = isSuppressed;
    TutorialPopup::SetSuppressTutorialShow(isSuppressed);
}

// The main screen raises the same flag around the settings and the calendar.
void StoryManager::ReleaseOwnTutorialSuppression() {
    if (_isSuppressingTutorials) {
        SuppressTutorials(false);
    }
}

void StoryManager::DismissTutorialForStory() {
    // Comes before DismissCurrentStep, so that the suppression is already up when the current step
    // goes.
    SuppressTutorials(true);
    if (GameController* controller = FindController()) {
        controller->StopTouchSuggest();
    }
    HoldIncomeEffects(true);
    TutorialPopup::DismissCurrentStep();
}

void StoryManager::RestoreTutorialAfterStory() {
    // With another chapter to come, the tutorials stay held and the boosters stay paused. The
    // exception is a chapter that waits for the gameplay tutorial: holding that back would keep
    // both waiting.
    if (HasPendingStories() && (_isPresenting || !IsWaitingForGameplayTutorial())) {
        SuppressTutorials(true);
        return;
    }
    SuppressTutorials(false);
    if (GameController* controller = FindController()) {
        controller->StartTouchSuggestCountdown();
    }
    HoldIncomeEffects(false);
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->ScheduleRestoreUpgradeTutorialsAfterOverlay();
    }
}

// The caller has to make sure that the UI manager exists, as it is used here unchecked.
StoryLitePopup* StoryManager::GetPresenter() {
    auto* presenter = UIManager::Instance()->GetPopup<StoryLitePopup>(PopupId::StoryLitePopup);
    if (!presenter) {
        Log::Error("[StoryManager] StoryLitePopup chua dang ky BasePopupSO.");
    }
    return presenter;
}

void StoryManager::BeginChapter(Chapter chapter) {
    _activeChapter = std::move(chapter);
    // Already up for a queued chapter. The intro does not pass through TryPresentNext and gets it
    // here.
    _isPresenting = true;
    TrackingManager::LogStoryFunnel(FunnelStep::StoryStart);
    TrackingManager::LogStartStory(_activeChapter->Id);
    TrackingManager::MarkFirstStoryTrackingStartedIfNeeded(_activeChapter->Id);
}

void StoryManager::PresentImmediate(const StoryChapterJson& chapter) {
    if (!UIManager::Exists()) {
        return;
    }
    const Chapter built = StoryChapterBuilder::Build(chapter);
    // Stricter than BuildPlayable: a chapter that has choices but no lines is not shown this way.
    if (!built || built->Lines.empty()) {
        LogEmptyChapter(chapter);
        return;
    }
    BeginChapter(built);
    DismissTutorialForStory();
    if (StoryLitePopup* presenter = GetPresenter()) {
        presenter->SetData(built).Show(true, 0.0f);
    } else {
        // Lowered before the restore, because HasPendingStories counts a chapter being presented
        // as pending and the tutorials would stay held.
        _isPresenting = false;
        _activeChapter = nullptr;
        RestoreTutorialAfterStory();
    }
}

// Takes the chapter by value, since the task goes on after TryPresentNext has returned. Each way
// of not showing it comes back as false, so that the clean-up is in one place.
Task StoryManager::CoPresentQueued(StoryChapterJson chapter) {
    const bool isShown = co_await CoTryPresentQueued(std::move(chapter));
    if (!isShown) {
        ContinueQueueAfterFailedPresent();
    }
}

engine::TaskOf<bool> StoryManager::CoTryPresentQueued(StoryChapterJson chapter) {
    const auto isStillWanted = [this] {
        return IsStorySystemActive() && _isPresenting && UIManager::Exists();
    };
    // Built before the delay as well, so that an empty chapter fails before any tutorial has been
    // dismissed.
    _activeChapter = BuildPlayable(chapter);
    if (!_activeChapter) {
        co_return false;
    }
    DismissTutorialForStory();
    co_await engine::RealSeconds(NonIntroPresentDelaySeconds);

    // The order matters: isStillWanted checks for the UI manager that GetPresenter uses unchecked.
    const engine::Ref<StoryLitePopup> presenter = isStillWanted() ? GetPresenter() : nullptr;
    if (!presenter) {
        co_return false;
    }
    co_await engine::Until([] { return !StoryLocaleProvider::IsReloading(); });

    // Built anew, since the language may have changed in the meantime.
    const Chapter built = isStillWanted() ? BuildPlayable(chapter) : nullptr;
    // A popup that opened during the delay ends the attempt here. The chapter is still in the
    // queue, so it can be tried again.
    if (!built || !CanPresentStory()) {
        co_return false;
    }
    BeginChapter(built);
    presenter->SetData(built).Show(true, 0.0f);
    co_return true;
}

// Leaves the queue alone and only puts off the next attempt. After a failure at 100.0 seconds of
// real time, TryPresentNext turns calls away until 102.0.
void StoryManager::ContinueQueueAfterFailedPresent() {
    _isPresenting = false;
    _activeChapter = nullptr;
    _nextPresentAttemptAt = engine::Time::Real() + RetryAfterFailureSeconds;
    ReleaseOwnTutorialSuppression();
    HoldIncomeEffects(false);
}

void StoryManager::OnStoryPopupClosed(std::string_view scenarioId, bool markSeen,
                                      int selectedChoiceIndex) {
    // The state is cleared before anything else, because TryPresentNext below returns at once
    // while a chapter counts as being presented.
    const Chapter chapter = std::exchange(_activeChapter, nullptr);
    _dismissRequested = false;
    _isPresenting = false;
    _queuedPresent = {};
    // The id has to be that of the active chapter, so a close reported for another one marks
    // nothing. A chapter that was seen before is not finished again, which would pay its reward
    // twice.
    if (markSeen && chapter && chapter->Id == scenarioId && !HasSeenChapter(scenarioId)) {
        FinishChapter(*chapter, selectedChoiceIndex);
    }

    if (GameController* controller = FindController()) {
        controller->ApplyDeferredRoomVisual();
    }
    // Comes before GetNextChapter, which returns only what is already in the queue.
    EvaluateAndEnqueueDueChapters();
    if (GetNextChapter()) {
        SuppressTutorials(true);
        TryPresentNext();
        // Returning here skips the restore, so the boosters do not start up for the moment between
        // two chapters.
        if (HasPendingStories() && !IsWaitingForGameplayTutorial()) {
            return;
        }
    }
    RestoreTutorialAfterStory();
}

void StoryManager::FinishChapter(const StoryChapterRuntime& chapter, int selectedChoiceIndex) {
    // Keeps its default for a main chapter, so only a sub-story can pay.
    engine::BigInteger reward;
    if (chapter.IsSubStory) {
        // Without a choice it stays in the queue, and plays again.
        if (selectedChoiceIndex < 0 || selectedChoiceIndex >= std::ssize(chapter.Choices)) {
            return;
        }
        reward = ResolveChoiceReward(chapter.Choices[selectedChoiceIndex]);
    }
    CompleteChapter(chapter.Id, reward);
    if (GamePlayUI* mainScreen = reward > 0 ? GamePlayUI::Find() : nullptr) {
        mainScreen->OnShowVfxClaimCoin();
    }
    TrackingManager::LogStoryFunnel(FunnelStep::StoryEnd);
    TrackingManager::LogEndStory(chapter.Id);
    TrackingManager::TryLogFirstStoryFinishTime(chapter.Id);
}

void StoryManager::DismissActiveStoryWithoutSeen() {
    if (_dismissRequested) {
        return;
    }
    // Stops a chapter that is still in its delay, before its popup can come up.
    _queuedPresent.Stop();
    if (!_isPresenting) {
        return;
    }
    auto* lite = FindShown<StoryLitePopup>(PopupId::StoryLitePopup);
    auto* dialog = FindShown<StoryPopup>(PopupId::StoryPopup);
    if (lite) {
        _dismissRequested = true;
        lite->HideWithoutMarkingSeen(true, 0.0f);
    }
    if (dialog) {
        // Set before the call, because the popup reports its closing from within it and
        // OnStoryPopupClosed lowers the flag. Set afterwards, it would stay up and block later
        // requests.
        _dismissRequested = true;
        dialog->HideWithoutMarkingSeen(true, 0.0f);
    }
    // No popup will report a close, as when the queued task was stopped during its delay, so the
    // state is reset here.
    if (!lite && !dialog) {
        _activeChapter = nullptr;
        _isPresenting = false;
        RestoreTutorialAfterStory();
    }
}

Task StoryManager::CoReloadStoryLocale() {
    // A request that arrives during a reload leads to another round, so the texts end up in the
    // language chosen last.
    while (std::exchange(_localeReloadRequested, false)) {
        co_await StoryLocaleProvider::CoReloadActiveLocale();
    }
    if (!_isPresenting || !_activeChapter || !UIManager::Exists()) {
        co_return;
    }
    // If the chapter cannot be rebuilt, the old one stays active and on screen.
    if (const Chapter rebuilt = StoryChapterBuilder::BuildById(_activeChapter->Id)) {
        _activeChapter = rebuilt;
        if (auto* presenter = FindShown<StoryLitePopup>(PopupId::StoryLitePopup)) {
            presenter->RefreshLocalization(rebuilt);
        }
    }
}
