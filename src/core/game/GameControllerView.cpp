/*
 * Controls what the player sees around the idol: her outfit, the camera zoom, the closet backdrop
 * and the hint to tap her. An outfit change asks the resource manager for sprites, and
 * AcceptSpriteData takes the answer if no newer request has been made. Zooming, the backdrop fade
 * and the hint share _isCameraZoomedOut, which holds back the hint and the return of her normal
 * sorting order. The hint is a task that starts over whenever she becomes idle or the camera comes
 * back in.
 */
#include "core/game/GameController.h"

#include "core/game/InputHandler.h"
#include "core/visuals/IdolController.h"
#include "core/visuals/TouchSuggest.h"
#include "data/remote/RemoteConfig.h"
#include "data/resources/ResourceManager.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/Vibration.h"
#include "story/tutorial/TutManager.h"

using engine::Log;
using engine::SpriteRenderer;
using engine::Task;

namespace {

// Game time.
constexpr float IdleSuggestDelay = 5.0f;

constexpr int DonateClaimHapticCount = 3;
// Real time.
constexpr float DonateClaimHapticInterval = 0.15f;

void SetAlpha(SpriteRenderer& renderer, float alpha) {
    renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
}

} // namespace

TypeCloset GameController::DisplayedClosetType() const {
    return _previewClosetType.value_or(StaticVariables::TypeClosetCurrent());
}

void GameController::UpdateSpriteData() {
    ApplySpriteData(DisplayedClosetType());
}

// Trying on the outfit she already wears counts as ending the preview, and choosing the one being
// previewed again loads nothing.
void GameController::PreviewOutfit(TypeCloset type) {
    if (type == StaticVariables::TypeClosetCurrent()) {
        ClearPreview();
    } else if (_previewClosetType != type) {
        _previewClosetType = type;
        UpdateSpriteData();
    }
}

void GameController::ClearPreview() {
    if (_previewClosetType) {
        OnEquippedClosetChanged();
    }
}

void GameController::OnEquippedClosetChanged() {
    // The preview has to be gone first, because DisplayedClosetType prefers it to the saved
    // outfit.
    _previewClosetType.reset();
    UpdateSpriteData();
}

void GameController::ApplySpriteData(TypeCloset type) {
    // If the player goes from one outfit to another before the first has loaded, the first answer
    // carries an older number and cannot replace the second.
    const int version = ++_spriteLoadVersion;
    _isSpriteDataReady = false;

    auto* resources = ResourceManager::Instance();
    if (!resources || !IdolController) {
        Log::Error("Cannot load idol SpriteData because ResourceManager or IdolController is "
                   "missing.");
        _isSpriteDataReady = true;
        return;
    }
    const auto accept = [this, type, version](std::shared_ptr<SpriteData> data) {
        return AcceptSpriteData(std::move(data), type, version);
    };
    resources->LoadClothesData(type, {this, accept});
}

bool GameController::AcceptSpriteData(std::shared_ptr<SpriteData> data, TypeCloset type,
                                      int version) {
    // The ready flag is left alone here, since it belongs to the newer request, which is still
    // open.
    if (version != _spriteLoadVersion) {
        return false;
    }
    _isSpriteDataReady = true;
    // Missing data counts as ready as well, and she keeps the sprites she had.
    if (!data) {
        Log::Warning("Idol SpriteData is missing: {0}", engine::EnumName(type));
        return false;
    }
    IdolController->SetSpriteData(std::move(data));
    IdolController->RefreshCurrentStateSprite();
    return true;
}

SpriteRenderer* GameController::GetIdolSpriteRenderer() const {
    return IdolController ? IdolController->GetIdolSpriteRenderer() : nullptr;
}

engine::Camera* GameController::GetGameplayCamera() const {
    return InputHandler ? InputHandler->GetCamera() : nullptr;
}

void GameController::ZoomCam(bool isZoomOut, float zoomDuration, bool isClothes) {
    // Stored before anything else, because StartTouchSuggestCountdown reads it and would refuse
    // the hint if it still said zoomed out.
    _isCameraZoomedOut = isZoomOut;
    if (!isZoomOut) {
        ZoomInCam.Raise(zoomDuration, isClothes);
        StartTouchSuggestCountdown();
        return;
    }
    StopTouchSuggest();
    if (isClothes && IdolController) {
        IdolController->SetOrderForCamOut();
    }
    ZoomOutCam.Raise(zoomDuration, isClothes);
}

void GameController::TweenBackground(bool isVisible, float duration) {
    _bgFadeTween.Kill();
    SpriteRenderer* renderer = BackgroundRenderer();
    // Asked before the object is switched on, as it decides where the fade starts. A backdrop that
    // was hidden starts from zero, while one caught halfway through a fade goes on from its
    // present alpha.
    const bool wasActive = _bg && _bg->IsActiveSelf();
    if (_bg && isVisible) {
        _bg->SetActive(true);
    }
    // Without a renderer, or when it is already hidden, there is nothing to fade. The finishing
    // step still runs, because it also restores her sorting order.
    if (!renderer || (!isVisible && !wasActive)) {
        FinishBackgroundFade(isVisible);
        return;
    }

    if (!wasActive) {
        SetAlpha(*renderer, 0.0f);
    }
    const float alpha = isVisible ? _bgDefaultAlpha : 0.0f;
    if (duration <= 0.0f) {
        SetAlpha(*renderer, alpha);
        FinishBackgroundFade(isVisible);
        return;
    }
    _bgFadeTween = engine::TweenAlpha(*renderer, alpha, duration)
                       .Eased(engine::Ease::Linear)
                       .Then({this, [this, isVisible] { FinishBackgroundFade(isVisible); }});
}

SpriteRenderer* GameController::BackgroundRenderer() {
    if (!_bgSpriteRenderer && _bg) {
        _bgSpriteRenderer = _bg->Get<SpriteRenderer>();
        if (_bgSpriteRenderer) {
            // The alpha set up in the scene is remembered at the first lookup, before a fade has
            // changed it, and later serves as the target for fading in.
            _bgDefaultAlpha = _bgSpriteRenderer->GetColor().a;
        }
    }
    return _bgSpriteRenderer.Get();
}

void GameController::FinishBackgroundFade(bool isVisible) {
    if (isVisible) {
        return;
    }
    if (_bg) {
        _bg->SetActive(false);
    }
    // Her order for the zoomed-out view is given up only after the backdrop is off, and not if the
    // camera has gone out again meanwhile.
    if (!_isCameraZoomedOut && IdolController) {
        IdolController->ResetOrderForCamOut();
    }
}

void GameController::OnIdolStateChanged(IdolState state) {
    if (state == IdolState::Idle) {
        StartTouchSuggestCountdown();
    } else {
        StopTouchSuggest();
    }
}

void GameController::StartTouchSuggestCountdown() {
    // Stopping first makes each start count the full delay again and puts away a hint that is
    // showing.
    StopTouchSuggest();
    if (!_isCameraZoomedOut && IsIdleMode() && TouchSuggest && !IsStoryPresenting()) {
        _touchSuggestTask = StartTask(SuggestTouchWhenIdle());
    }
}

void GameController::StopTouchSuggest() {
    _touchSuggestTask.Stop();
    if (TouchSuggest) {
        TouchSuggest->EndSuggest();
    }
}

Task GameController::SuggestTouchWhenIdle() {
    co_await engine::Seconds(IdleSuggestDelay);
    // After the delay the task looks once per frame until the hint is allowed, for example when a
    // story ends. It gives up as soon as idle mode is over.
    while (IsIdleMode() && TouchSuggest) {
        if (CanShowTouchSuggest()) {
            TouchSuggest->PlaySuggestEffect();
            break;
        }
        co_await engine::NextFrame();
    }
}

// The tutorial has a hand of its own.
bool GameController::CanShowTouchSuggest() {
    if (IsStoryPresenting()) {
        return false;
    }
    // With the tutorial switched off in the remote settings its progress does not matter;
    // otherwise both steps must be done.
    return !RemoteConfig::Values().OnOffTut ||
           (StaticVariables::IsUpgradeTutorial2() && TutManager::IsClaimTutorialDone());
}

void GameController::PlayDonateClaimHaptics() {
    _claimHapticsTask.Stop();
    _claimHapticsTask = StartTask(PulseClaimHaptics());
}

Task GameController::PulseClaimHaptics() {
    for (int pulse = 0; pulse < DonateClaimHapticCount; ++pulse) {
        // The pause lies between the pulses and not before the first, so three of them fall at
        // about 0, 0.15 and 0.3 seconds.
        if (pulse > 0) {
            co_await engine::RealSeconds(DonateClaimHapticInterval);
        }
        Vibration::Haptic(PresetType::Light);
    }
}
