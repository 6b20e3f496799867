/*
 * Moves the gameplay controls out of the way while the idol is in hype, and brings them back.
 * HideHypeGameplayUI and ShowHypeGameplayUI act at once on a presented screen; otherwise they
 * leave flags, and SyncHypeUiWithIdolState later matches the controls to the idol's state. The
 * moves start from rest positions that are captured while the controls are shown, so these have to
 * be known before anything is hidden.
 */
#include "ui/main/GamePlayUI.h"

#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/animation/MenuItemMove.h"
#include "ui/main/chat/LivestreamChatPresenter.h"

using engine::Vec2;

namespace {

// Runs in real time, so the game's time scale doesn't slow the move. An immediate move is the same
// tween finished on the spot, which gives both paths the same end values.
void Play(const engine::Tween& move, bool immediate) {
    move.Eased(engine::Ease::OutCubic).InRealTime();
    if (immediate) {
        move.Finish();
    }
}

void MoveTo(const engine::Ref<engine::Object>& part, std::optional<Vec2> position) {
    if (part && position) {
        part->GetTransform().SetPosition(*position);
    }
}

// Keeps the first capture; a later one could catch the part in the middle of a move.
void CaptureOnce(const engine::Ref<engine::Object>& part, std::optional<Vec2>& position) {
    if (part && !position) {
        position = part->GetTransform().Position();
    }
}

} // namespace

void GamePlayUI::HideHypeGameplayUI() {
    SetChatHypeTempo(true);
    if (IsPresented()) {
        ApplyHypeUiHidden(false);
    } else {
        _pendingHypeUiHidden = true;
        _needsDefaultUiRestore = true;
    }
}

void GamePlayUI::ShowHypeGameplayUI() {
    SetChatHypeTempo(false);
    _pendingHypeUiHidden = false;
    if (IsPresented()) {
        ApplyHypeUiShown();
        TryRestoreUpgradeTutorialsAfterOverlay();
    } else {
        // Only the state changes here. The restore flag makes the next sync put the parts back at
        // rest.
        _isHypeUiHidden = false;
        _needsDefaultUiRestore = true;
    }
}

IdolState GamePlayUI::CurrentIdolState() {
    if (!GameController::Exists() || !GameController::Instance()->IdolController) {
        return IdolState::Idle;
    }
    return GameController::Instance()->IdolController->CurrentState();
}

void GamePlayUI::SyncHypeUiWithIdolState() {
    const bool isHype = IsIdolInHype();
    SetChatHypeTempo(isHype);
    if (isHype) {
        ApplyHypeUiHidden(true);
    } else if (_isHypeUiHidden || _needsDefaultUiRestore) {
        ApplyHypeUiShown();
    }
    _pendingHypeUiHidden = false;
}

void GamePlayUI::RefreshHypeUiShowPositions() {
    if (frameTopRight) {
        // A part with a slide may be anywhere along it, so its shown position is taken from the
        // slide and not from where it stands.
        const auto* slide = frameTopRight->Get<ZORTool::UIAnimation::MenuItemMove>();
        _frameTopRightShowPos = slide ? slide->showPos : frameTopRight->GetTransform().Position();
    }
    if (IsPresented() && !_isHypeUiHidden) {
        CaptureOnce(frameButtons, _frameButtonsShowPos);
        CaptureOnce(barChat, _barChatShowPos);
    }
}

void GamePlayUI::KillHypeUiTweens() {
    const std::initializer_list<engine::AnyRef> parts{claimDonateCanvasGroup, taskCanvasGroup,
                                                      frameButtons, frameTopRight, barChat};
    for (const engine::AnyRef& part : parts) {
        if (part) {
            engine::KillTweens(*part.Target());
        }
    }
}

void GamePlayUI::ApplyHypeUiHidden(bool immediate) {
    // Has to come before _isHypeUiHidden is set, because the capture is skipped once the controls
    // count as hidden. Old tweens are stopped next, or they would pull against the new ones.
    RefreshHypeUiShowPositions();
    KillHypeUiTweens();
    _isHypeUiHidden = true;
    _needsDefaultUiRestore = true;
    DismissHomeTutorialForHype();

    const float seconds = hypeUiTweenDuration;
    for (const auto& group : {claimDonateCanvasGroup, taskCanvasGroup}) {
        if (group) {
            // Taken off at once and not at the end of the fade, so a fading button can't be
            // pressed.
            group->SetTakesHits(false);
            Play(TweenAlpha(*group, 0.0f, seconds), immediate);
        }
    }
    if (frameButtons && _frameButtonsShowPos) {
        // The drop is the row's own height plus the padding: 196 high with a padding of 140 ends
        // 336 below its rest position.
        const float drop = frameButtons->GetTransform().Size().y + hypeUiHidePadding;
        Play(TweenY(*frameButtons, _frameButtonsShowPos->y - drop, seconds), immediate);
    }
    if (frameTopRight) {
        const float x = _frameTopRightShowPos.x + frameTopRightHypeHideOffsetX;
        Play(TweenX(*frameTopRight, x, seconds), immediate);
    }
    if (barChat && _barChatShowPos) {
        Play(TweenY(*barChat, _barChatShowPos->y - barChatHypeHideOffsetY, seconds), immediate);
    }
}

void GamePlayUI::ApplyHypeUiShown() {
    if (!_isHypeUiHidden && (!_frameButtonsShowPos || !_barChatShowPos)) {
        RefreshHypeUiShowPositions();
    }
    KillHypeUiTweens();
    PutHypeUiAtRest();
}

void GamePlayUI::ResetHypeUiImmediate(bool force) {
    KillHypeUiTweens();
    RefreshHypeUiShowPositions();
    if (force || _isHypeUiHidden) {
        PutHypeUiAtRest();
        _pendingHypeUiHidden = false;
    }
}

// Sets the final values without tweens, so the running ones must be stopped before this.
void GamePlayUI::PutHypeUiAtRest() {
    for (const auto& group : {claimDonateCanvasGroup, taskCanvasGroup}) {
        if (group) {
            group->SetTakesHits(true);
            group->SetAlpha(1.0f);
        }
    }
    MoveTo(frameButtons, _frameButtonsShowPos);
    MoveTo(frameTopRight, _frameTopRightShowPos);
    MoveTo(barChat, _barChatShowPos);
    _isHypeUiHidden = false;
    // A part whose rest position was never captured could not be moved, so the restore stays due
    // and a later sync tries again.
    _needsDefaultUiRestore =
        (frameButtons && !_frameButtonsShowPos) || (barChat && !_barChatShowPos);
}

void GamePlayUI::SetChatHypeTempo(bool isHype) {
    if (chatPresenter) {
        chatPresenter->SetHypeTempo(isHype);
    }
}
