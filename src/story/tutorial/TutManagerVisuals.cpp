/*
 * Drives the dimming mask, its hole, the hand and the texts for the current tutorial phase. A
 * phase change hides the old objects and marks the new phase pending. TryShowPendingPhase then
 * shows it at once, or from a later OnBeforeCanvases, as soon as both the material and the hole
 * can be had. Once the phase is visible, OnBeforeCanvases keeps recomputing the hole so that hole
 * and hand follow a moving target. PrepareVisuals has to come first, because it makes the raycast
 * filter and records the text scales that the other methods rely on.
 */
#include "core/game/GameController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialRaycastFilter.h"
#include "story/tutorial/TutorialTargets.h"
#include "ui/main/GamePlayUI.h"

#include <algorithm>

using engine::Object;
using engine::Vec2;
using Phase = TutManager::TutorialVisualPhase;

namespace {

constexpr float MaskAlpha = 0.8671875f;
constexpr float HandSpriteInterval = 0.5f;

// Between the first two phases the hole stays over the idol, so the hand goes on without a break
// in its animation. On the way to Hype it stays only while that phase is pending: ShowPhaseObjects
// then hides it.
bool HandStays(Phase from, Phase to) {
    return (from == Phase::FirstTap && to == Phase::WaitingForTenTapsHand) ||
           (from == Phase::WaitingForTenTapsHand && to == Phase::Hype);
}

} // namespace

void TutManager::PrepareVisuals() {
    if (_maskImage) {
        _raycastFilter = _maskImage->Owner().GetOrAdd<TutorialRaycastFilter>();
    }
    // Must come before ClearScreen, which puts these scales back on the texts it switches off.
    for (int index = 0; index < TextCount; ++index) {
        _textBaseScales[index] = _texts[index] ? _texts[index]->GetTransform().Scale() : Vec2{1, 1};
    }
    // No graphic under this object takes hits from here on, inactive ones included. Only the mask
    // gets them back, through SetTutorialRaycastBlocking.
    for (auto* graphic :
         Owner().GetAllInChildren<engine::Graphic>(engine::Search::IncludeInactive)) {
        graphic->SetHitTarget(false);
    }
    ClearScreen();
    EnsureMaterial();
}

// Makes the material once and afterwards only reports whether there is one. Each attempt to show a
// phase calls it again, so a mask or shader that is not set yet delays the phase instead of losing
// it.
bool TutManager::EnsureMaterial() {
    if (!_material && _maskImage && _maskShader) {
        _material = std::make_shared<engine::Material>(_maskShader);
        _material->name = "TutorialHoleOverlay (Runtime)";
        _material->SetColor("_Color", {0.0f, 0.0f, 0.0f, MaskAlpha});
        _material->SetFloat("_HoleEdgeSoftness", std::max(_holeEdgeSoftness, 0.0f));
        _material->SetFloat("_HoleEnabled", 0.0f);
        _maskImage->SetMaterial(_material);
    }
    return _material != nullptr;
}

void TutManager::ReleaseMaterial() {
    // A material that something else has put on the mask since then is left alone.
    if (_maskImage && _maskImage->GetMaterial() == _material) {
        _maskImage->SetMaterial(nullptr);
    }
    _material.reset();
}

// While the visuals are suppressed, the phase only says what is to come back.
void TutManager::ShowVisualPhase(Phase phase) {
    const Phase previous = std::exchange(_visualPhase, phase);
    if (_overlayVisualSuppressed) {
        return;
    }
    // The claim phase keeps whatever blocking is in force, so blocking set up just before the
    // phase change survives it.
    if (phase != Phase::ClaimDonate) {
        SetTutorialRaycastBlocking(false, nullptr);
    }
    HideAllVisualObjects(HandStays(previous, phase));
    _isVisualPending = true;
    _isVisualVisible = false;
    // Forgetting the last hole makes the next MoveHole write to the material even if the new hole
    // looks the same.
    _appliedHole.reset();
    // The hole is measured from the screen's rectangles, so the layout has to be up to date before
    // the attempt below.
    if (_mainScreen) {
        engine::Layout::Rebuild(_mainScreen->Owner());
    }
    TryShowPendingPhase();
}

void TutManager::HideVisualPhase() {
    // With no phase left, lifting the suppression later brings nothing back.
    _visualPhase = Phase::None;
    ClearScreen();
}

void TutManager::SetOverlayVisualSuppressed(bool isSuppressed) {
    // A repeated call with the same value must not restart the phase that is on screen.
    if (std::exchange(_overlayVisualSuppressed, isSuppressed) == isSuppressed) {
        return;
    }
    if (isSuppressed) {
        // This leaves _visualPhase as it is, which is what the branch below shows again.
        ClearScreen();
    } else if (_visualPhase != Phase::None && _state != TutorialState::Completed) {
        ShowVisualPhase(_visualPhase);
    }
}

void TutManager::ClearScreen() {
    SetTutorialRaycastBlocking(false, nullptr);
    _isVisualPending = false;
    _isVisualVisible = false;
    _appliedHole.reset();
    HideAllVisualObjects(false);
    if (_material) {
        _material->SetFloat("_HoleEnabled", 0.0f);
    }
}

void TutManager::OnBeforeCanvases() {
    // The mask lies above every popup. One that opens during a step must be seen and reached.
    if (IsShowingTutorial()) {
        const bool isInFront = TutorialTargets::IsMainScreenAlone();
        // The objects stay active behind a popup and are only made transparent and deaf to hits.
        // The hole keeps following and the hand keeps its animation, so nothing has to be shown
        // afresh when the popup closes.
        auto& visuals = Owner().GetOrAdd<engine::CanvasGroup>();
        visuals.SetAlpha(isInFront ? 1.0f : 0.0f);
        visuals.SetTakesHits(isInFront);
    }
    if (_isVisualPending) {
        TryShowPendingPhase();
    } else if (_isVisualVisible) {
        // When the target cannot be measured for a moment, the hole stays where it was last.
        if (const std::optional<HoleRenderData> hole = ComputeHole()) {
            MoveHole(*hole);
        }
    }
}

void TutManager::TryShowPendingPhase() {
    if (!EnsureMaterial()) {
        return;
    }
    const std::optional<HoleRenderData> hole = ComputeHole();
    // The phase stays pending, and the next OnBeforeCanvases tries again.
    if (!hole) {
        return;
    }
    // The hole is set before the mask is switched on, so the mask does not appear with an old
    // hole.
    MoveHole(*hole);
    ShowPhaseObjects();
    _isVisualPending = false;
    _isVisualVisible = true;
    if (_visualPhase == Phase::FirstTap) {
        TrackingManager::LogTutorialFunnel(FunnelStep::GameplayHandTap);
    } else if (_visualPhase == Phase::Hype && _state == TutorialState::HypeTutorial) {
        StartTapToContinue();
    }
}

void TutManager::ShowPhaseObjects() {
    const bool isHandAlone = _visualPhase == Phase::WaitingForTenTapsHand;
    // The mask is known to exist here, since ComputeHole gives no hole without it.
    _maskImage->Owner().SetActive(!isHandAlone);
    SetHandShown(_visualPhase != Phase::Hype);
    SetTextShown(TapTextIndex, _visualPhase == Phase::FirstTap);
    SetTextShown(HypeTextIndex, _visualPhase == Phase::Hype);
    SetTextShown(CollectTextIndex, _visualPhase == Phase::ClaimDonate);
}

// An empty result means that the target cannot be shown at present, not that something failed.
std::optional<HoleRenderData> TutManager::ComputeHole() const {
    if (!_maskImage || !_mainScreen) {
        return std::nullopt;
    }
    switch (_visualPhase) {
    case Phase::FirstTap:
    case Phase::WaitingForTenTapsHand:
        return HoleOverIdol();
    case Phase::Hype:
        // The hole over the meter takes its shape from a sprite of its own, whereas the claim hole
        // below takes that of the button's image.
        return HoleOverImage(_mainScreen->GetBarHypeFillImage(), _mask2Texture, _hypeHolePadding);
    case Phase::ClaimDonate:
        if (const engine::Image* image = _mainScreen->GetClaimDonateImage()) {
            return HoleOverImage(image, image->GetSprite(), _claimHolePadding);
        }
        break;
    case Phase::None:
        break;
    }
    return std::nullopt;
}

std::optional<HoleRenderData> TutManager::HoleOverIdol() const {
    if (!GameController::Exists()) {
        return std::nullopt;
    }
    const engine::SpriteRenderer* idol = GameController::Instance()->GetIdolSpriteRenderer();
    const engine::Camera* camera = GameController::Instance()->GetGameplayCamera();
    if (!idol || !camera || !idol->IsLive()) {
        return std::nullopt;
    }
    // The idol stands in the game world, so its bounds go through the gameplay camera first.
    // Images of the interface use ScreenBounds instead.
    auto hole = HoleRenderData::Over(camera->View().MapBounds(idol->Bounds()), _firstTapHolePadding,
                                     _maskImage->GetTransform());
    if (hole) {
        // The flips are passed on so that the hole matches an idol that is drawn mirrored.
        hole->ShapeAs(idol->GetSprite(), idol->FlipX(), idol->FlipY());
    }
    return hole;
}

std::optional<HoleRenderData> TutManager::HoleOverImage(const engine::Image* image,
                                                        const engine::Sprite& shape,
                                                        Vec2 padding) const {
    if (!image || !image->Owner().IsActiveInTree()) {
        return std::nullopt;
    }
    auto hole = HoleRenderData::Over(engine::ScreenBounds(image->GetTransform()), padding,
                                     _maskImage->GetTransform());
    if (hole) {
        hole->ShapeAs(shape);
    }
    return hole;
}

// The hand goes with it.
void TutManager::MoveHole(const HoleRenderData& hole) {
    // The material is written only when the hole has changed visibly. The hand below is placed on
    // every call.
    if (!_appliedHole || !_appliedHole->LooksLike(hole)) {
        hole.ApplyTo(*_material);
        _appliedHole = hole;
    }
    if (_hand && _visualPhase != Phase::Hype) {
        const bool isClaim = _visualPhase == Phase::ClaimDonate;
        const Vec2 offset = isClaim ? _claimHandOffset : _firstTapHandOffset;
        // With a claim offset of (-92, 10), a target centred at (300, -400) puts the hand at (208,
        // -390).
        _hand->GetTransform().SetPosition(hole.TargetLocalRect.Centre() + offset);
        _hand->GetTransform().SetRotation(isClaim ? _claimHandRotation : _handRotation);
    }
}

void TutManager::SetTutorialRaycastBlocking(bool isBlocking, Object* allowedTarget) {
    if (!_maskImage || !_raycastFilter) {
        return;
    }
    _maskImage->SetHitTarget(isBlocking);
    if (isBlocking) {
        _raycastFilter->SetAllowedTarget(allowedTarget);
        engine::Pointers::ClearSelection();
    } else {
        _raycastFilter->ClearAllowedTarget();
    }
}

void TutManager::HideAllVisualObjects(bool keepsHand) {
    if (_maskImage) {
        _maskImage->Owner().SetActive(false);
    }
    if (!keepsHand) {
        SetHandShown(false);
    }
    for (int index = 0; index < TextCount; ++index) {
        SetTextShown(index, false);
    }
}

void TutManager::SetHandShown(bool isShown) {
    if (!_hand) {
        return;
    }
    _hand->Owner().SetActive(isShown);
    // Going back to the first sprite keeps a stopped hand from being left in its pressed look.
    if (!isShown) {
        _handTask.Stop();
        // A hand that is already moving is not restarted, and without both sprites it is shown
        // still.
        _hand->SetSprite(_hand1);
    } else if (!_handTask.IsRunning() && _hand1 && _hand2) {
        _handTask = StartTask(AnimateHand());
    }
}

engine::Task TutManager::AnimateHand() {
    // Each sprite stays for half a second of real time, so a full press takes one second. The loop
    // ends by itself only if the hand is gone; otherwise SetHandShown stops it.
    for (bool isFirst = true; _hand; isFirst = !isFirst) {
        _hand->SetSprite(isFirst ? _hand1 : _hand2);
        co_await engine::RealSeconds(HandSpriteInterval);
    }
}

// A text translates itself afresh whenever it is switched on.
void TutManager::SetTextShown(int index, bool isShown) {
    Object* text = _texts[index].Get();
    if (!text || text->IsActiveSelf() == isShown) {
        return;
    }
    // The pulse is ended before the scale is restored, or it could write over the restored value.
    // The next pulse then starts from the recorded scale and not from somewhere in the middle.
    _textPulses[index].Kill();
    text->GetTransform().SetScale(_textBaseScales[index]);
    text->SetActive(isShown);
    if (isShown && index != TapToContinueTextIndex && _textScaleDuration > 0.0f) {
        // The clamp keeps the pulse from growing past the recorded scale: from (1, 1), a
        // multiplier of 0.9 shrinks the text to 0.9, while 1.2 counts as 1 and leaves it still.
        const Vec2 smallest =
            _textBaseScales[index] * std::clamp(_textMinScaleMultiplier, 0.0f, 1.0f);
        _textPulses[index] = engine::TweenScale(*text, smallest, _textScaleDuration)
                                 .Eased(engine::Ease::InOutSine)
                                 .Yoyo()
                                 .InRealTime();
    }
}
