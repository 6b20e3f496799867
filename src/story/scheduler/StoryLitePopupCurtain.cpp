/*
 * Runs the opening and closing of a story popup behind a curtain, and the curtain drops inside a
 * chapter. Each step starts a clip and passes the next step as its callback: Show closes the
 * curtain, OnShowCovered swaps the game for the story, OnShowRevealed hands over control, and
 * hiding mirrors this down to FinishHide. While _sceneTransitioning is set, a requested hide is
 * stored rather than started. Without a curtain skeleton the same changes happen within one call.
 */
#include "core/game/GameController.h"
#include "core/game/InputHandler.h"
#include "core/visuals/IdolController.h"
#include "engine/render/SkeletonPlayer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "story/data/StoryChapterBuilder.h"
#include "story/scheduler/StoryLitePopup.h"
#include "story/scheduler/StoryManager.h"
#include "ui/main/GamePlayUI.h"

#include <algorithm>

using engine::Search;

namespace {

constexpr int CurtainTrack = 0;

} // namespace

// Ignored while the popup is up or changing scenes, so the running chapter is not rebuilt. The
// delay goes only to the base popup; the curtain starts at once.
void StoryLitePopup::Show(bool /*isDoAnimation*/, float delay) {
    if (isShowed || _sceneTransitioning) {
        return;
    }
    _chapter = StoryChapterBuilder::FromPayload(data);
    LocalizeLabels();
    BindChoiceButtons();
    ResetForShow();
    BasePopup::Show(true, delay);
    if (!curtainSkeleton) {
        ApplyStoryWorldVisibility(true);
        SetContentVisible(true);
        RefreshView(true);
        SetButtonsInteractable(true);
        return;
    }
    // Set before the clip starts, because PlayCurtainAnim may run its callback at once; the chain
    // could then reach OnShowRevealed and clear the flag before this method returns.
    _sceneTransitioning = true;
    SetButtonsInteractable(false);
    SetCurtainLayerTop();
    PlayCurtainAnim(curtainInAnim, {this, &StoryLitePopup::OnShowCovered});
}

// An opening curtain counts as not finished; a closing one does not hold the answer back.
bool StoryLitePopup::HasFinishedShowing() const {
    return BasePopup::HasFinishedShowing() && !(_sceneTransitioning && !_hiding);
}

void StoryLitePopup::LocalizeLabels() {
    if (!nextButtonText && buttonNext) {
        nextButtonText = buttonNext->Owner().GetInChildren<engine::Text>(Search::IncludeInactive);
    }
    GameLocalization::SetTextWithFallback(nextButtonText, LocalizationKeys::Common::ActionNext,
                                          "Next");
    if (!buttonClaim) {
        return;
    }
    for (engine::Text* text :
         buttonClaim->Owner().GetAllInChildren<engine::Text>(Search::IncludeInactive)) {
        if (text != claimRewardText.Get()) {
            GameLocalization::SetTextWithFallback(text, LocalizationKeys::Common::ActionClaim,
                                                  "Claim");
            return;
        }
    }
}

// FinishHide only deactivates the popup, so what the last chapter left must go before the next
// one. If _closedNotified stayed true, NotifyClosed would not report the new chapter.
void StoryLitePopup::ResetForShow() {
    _lineIndex = 0;
    _selectedChoiceIndex = NoChoice;
    _choiceHandIndex = NoChoice;
    _showingChoices = false;
    _branchCompleted = false;
    _hiding = false;
    _hideAfterReveal = false;
    _closedNotified = false;
    SetChoiceMode(false);
    ShowNothing();
    SetContentVisible(false);
    SetActive(blocker, true);
    ResetCurtain();
}

void StoryLitePopup::SetContentVisible(bool isVisible) {
    SetActive(contentFrame, isVisible);
    SetActive(chatPanel, isVisible);
}

void StoryLitePopup::ApplyStoryWorldVisibility(bool storyVisible) {
    if (std::exchange(_worldHiddenForStory, storyVisible) == storyVisible) {
        return;
    }
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->SetCanvasGroup(!storyVisible);
    }
    if (!GameController::Exists()) {
        return;
    }
    const GameController* controller = GameController::Instance();
    if (IdolController* idol = controller->IdolController.Get()) {
        idol->SetVisible(!storyVisible);
    }
    if (InputHandler* input = controller->InputHandler.Get()) {
        input->SetStoryHypePaused(storyVisible);
    }
}

void StoryLitePopup::OnShowCovered() {
    ApplyStoryWorldVisibility(true);
    SetContentVisible(true);
    RefreshView(false);
    PlayCurtainAnim(curtainOutAnim, {this, &StoryLitePopup::OnShowRevealed});
}

void StoryLitePopup::OnShowRevealed() {
    SetCurtainLayerBehindChat();
    ResetCurtain();
    // Must come before the stored hide is started: with the flag still set, BeginHideTransition
    // would only store the request again.
    _sceneTransitioning = false;
    SetButtonsInteractable(true);
    if (std::exchange(_hideAfterReveal, false)) {
        BeginHideTransition(_pendingHideMarkSeen);
        return;
    }
    if (!_showingChoices) {
        PlayLineEvent(CurrentLine());
    }
    TryStartChoiceIntro();
}

// A sub-story counts as seen only once its branch is completed; another chapter does even when
// closed on its first line. Without a chapter nothing is marked.
void StoryLitePopup::Hide(bool /*isDoAnimation*/, float /*delay*/) {
    BeginHideTransition(_chapter && (!_chapter->IsSubStory || _branchCompleted));
}

void StoryLitePopup::HideWithoutMarkingSeen(bool /*isDoAnimation*/, float /*delay*/) {
    BeginHideTransition(false);
}

void StoryLitePopup::BeginHideTransition(bool markSeen) {
    SetActive(choiceHand, false);
    ResetChoiceIntro();
    if (_sceneTransitioning) {
        // While opening, the latest request wins and runs after the reveal. While closing, a
        // request can only withdraw the mark: true followed by false gives false, and false
        // followed by true stays false.
        _pendingHideMarkSeen = markSeen && (!_hiding || _pendingHideMarkSeen);
        _hideAfterReveal = !_hiding;
        return;
    }
    if (!isShowed && !IsShowing()) {
        return;
    }
    StopTypewriter();
    _pendingHideMarkSeen = markSeen;
    _hiding = true;
    if (!curtainSkeleton) {
        LeaveStage();
        FinishHide();
        return;
    }
    _sceneTransitioning = true;
    SetButtonsInteractable(false);
    SetCurtainLayerTop();
    PlayCurtainAnim(curtainInAnim, {this, &StoryLitePopup::OnHideCovered});
}

void StoryLitePopup::LeaveStage() {
    SetContentVisible(false);
    SetActive(blocker, false);
    ApplyStoryWorldVisibility(false);
    if (isShowed) {
        BasePopup::Hide(false, 0.0f);
    }
}

void StoryLitePopup::OnHideCovered() {
    LeaveStage();
    PlayCurtainAnim(curtainOutAnim, {this, &StoryLitePopup::FinishHide});
}

void StoryLitePopup::FinishHide() {
    ResetCurtain();
    _sceneTransitioning = false;
    // Needs _chapter, whose Id goes into the report, so it comes before the chapter is released.
    NotifyClosed(_pendingHideMarkSeen);
    Owner().SetActive(false);

    // The chapter holds the textures of all its portraits.
    ClearPortraits();
    _chapter = nullptr;
    data.reset();
}

void StoryLitePopup::NotifyClosed(bool markSeen) {
    // The exchange comes first, so a showing is reported at most once and counts as reported even
    // without a manager.
    if (!std::exchange(_closedNotified, true) && StoryManager::Exists()) {
        StoryManager::Instance()->OnStoryPopupClosed(_chapter ? _chapter->Id : "", markSeen,
                                                     _selectedChoiceIndex);
    }
}

void StoryLitePopup::PlayLineEvent(const StoryLineRuntime* line) {
    const StoryLineEvent event = line ? line->LineEvent : StoryLineEvent::None;
    if (event == StoryLineEvent::None) {
        return;
    }
    EventDispatcher::Instance().Dispatch(EventName::OnStoryLiteLineEvent, event);
    if (event == StoryLineEvent::CurtainDrop) {
        PlayCurtainDrop();
    }
}

void StoryLitePopup::PlayCurtainDrop() {
    ClearPortraits();
    if (!curtainSkeleton) {
        return;
    }
    _curtainDown = false;
    SetButtonsInteractable(false);
    SetCurtainLayerBehindChat();
    PlayCurtainAnim(curtainInAnim, {this, &StoryLitePopup::OnCurtainDropped});
}

void StoryLitePopup::OnCurtainDropped() {
    if (GameController::Exists()) {
        GameController::Instance()->ApplyDeferredRoomVisual();
    }
    _curtainDown = true;
    // Cleared by hand, as ResetCurtain would also take away the curtain that has to stay down.
    _curtainAnimating = false;
    SetButtonsInteractable(true);
}

void StoryLitePopup::AdvanceAfterCurtainLifts() {
    if (!_curtainDown) {
        ShowNextLine();
        return;
    }
    SetButtonsInteractable(false);
    SetCurtainLayerBehindChat();
    PlayCurtainAnim(curtainOutAnim, {this, &StoryLitePopup::OnCurtainLifted});
}

void StoryLitePopup::OnCurtainLifted() {
    // If this ran after ShowNextLine, it would clear the track of a drop which that line had just
    // started, and OnCurtainDropped would never be called.
    ResetCurtain();
    // Before the line, which may drop the curtain again.
    SetButtonsInteractable(true);
    ShowNextLine();
}

// A clip that is replaced or cleared never calls back.
void StoryLitePopup::PlayCurtainAnim(const std::string& animName, engine::Callback<> onComplete) {
    _curtainAnimating = true;
    if (curtainSkeleton) {
        SetActive(curtainSkeleton, true);
        curtainSkeleton->realTime = true;
        if (curtainSkeleton->Play(CurtainTrack, animName, false, onComplete) !=
            engine::SkeletonPlayer::NoPlay) {
            return;
        }
    }
    // Reached without a skeleton or when the clip does not start. Going on at once keeps the
    // buttons and _sceneTransitioning from staying locked.
    onComplete();
}

void StoryLitePopup::ResetCurtain() {
    _curtainDown = false;
    _curtainAnimating = false;
    if (curtainSkeleton) {
        curtainSkeleton->ClearTracks();
    }
    SetActive(curtainSkeleton, false);
}

void StoryLitePopup::SetCurtainLayerTop() {
    engine::Object& curtain = curtainSkeleton->Owner();
    curtain.SetParent(Owner());
    curtain.SetAsLastSibling();
}

void StoryLitePopup::SetCurtainLayerBehindChat() {
    if (!curtainSkeleton) {
        return;
    }
    // The curtain is made last before the chat's index is read. With Blocker 0, Stage 1, Curtain 2
    // and ChatPanel 3, the chat moves to 2, the curtain takes 2 and the chat returns to 3, in
    // front of it. Read earlier, the index would be 3 and the curtain would cover the chat.
    SetCurtainLayerTop();
    // Without a chat panel, four children give 2 and a lone curtain gives 0.
    const int index = chatPanel ? chatPanel->SiblingIndex() : std::max(0, Owner().ChildCount() - 2);
    curtainSkeleton->Owner().SetSiblingIndex(index);
}
