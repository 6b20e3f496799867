/*
 * Moves one camera in answer to events of the idol and the game controller. Hype events start and
 * stop two endless swings, of angle and size, which are kept in handles; zoom events run single
 * tweens of size and height. The events are heard only while the component is enabled, and
 * disabling it also restores the angle and size read in OnCreated.
 */
#include "core/visuals/CameraHype.h"

#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

using engine::Camera;
using engine::Ease;

namespace {

constexpr float ShortestSwingSeconds = 0.01f;

// Back and forth without end, starting at once.
engine::Tween Swing(const engine::Referable& target, float from, float to, float seconds,
                    const std::function<void(float)>& set) {
    set(from);
    return engine::TweenValue(target, from, to, std::max(seconds, ShortestSwingSeconds), set)
        .Eased(Ease::InOutSine)
        .Yoyo();
}

} // namespace

void CameraHype::OnCreated() {
    if (_targetCamera) {
        // Read before any swing can change them, since StopHypeCameraAnim writes them back.
        _defaultRotation = _targetCamera->GetTransform().Rotation();
        _defaultOrthographicSize = _targetCamera->OrthographicSize();
    }
}

void CameraHype::OnEnabled() {
    IdolController::OnHypeAnimPlay.Add({this, &CameraHype::PlayHypeCameraAnim});
    IdolController::OnHypeAnimStop.Add({this, &CameraHype::StopHypeCameraAnim});
    GameController::ZoomOutCam.Add({this, &CameraHype::ZoomOut});
    GameController::ZoomInCam.Add({this, &CameraHype::ZoomIn});
}

// Must mirror OnEnabled pair by pair, or a disabled component would still be called.
void CameraHype::OnDisabled() {
    IdolController::OnHypeAnimPlay.Remove({this, &CameraHype::PlayHypeCameraAnim});
    IdolController::OnHypeAnimStop.Remove({this, &CameraHype::StopHypeCameraAnim});
    GameController::ZoomOutCam.Remove({this, &CameraHype::ZoomOut});
    GameController::ZoomInCam.Remove({this, &CameraHype::ZoomIn});
    StopHypeCameraAnim();
}

void CameraHype::PlayHypeCameraAnim() {
    // Starts from rest, so that a repeated event does not leave two pairs of swings on one camera.
    StopHypeCameraAnim();
    if (!_targetCamera) {
        return;
    }

    // The default durations differ, 0.35 and 0.45 seconds, so sway and zoom drift out of step.
    _rotationTween =
        Swing(*this, _minRotationZ, _maxRotationZ, _rotationDuration,
              [this](float angle) { _targetCamera->GetTransform().SetRotation(angle); });
    _zoomTween = Swing(*this, _minOrthographicSize, _maxOrthographicSize, _zoomDuration,
                       [this](float size) { _targetCamera->SetOrthographicSize(size); });
}

// Restores the resting size even when no swing was running, and so also replaces a size that a
// zoom had set.
void CameraHype::StopHypeCameraAnim() {
    _rotationTween.Kill();
    _zoomTween.Kill();
    if (_targetCamera) {
        _targetCamera->GetTransform().SetRotation(_defaultRotation);
        _targetCamera->SetOrthographicSize(_defaultOrthographicSize);
    }
}

// By default the closet goes closer, to size 10, and the shops farther out, to 14; ZoomIn returns
// to 12.
void CameraHype::ZoomOut(float duration, bool isClothes) {
    ZoomTo(isClothes ? _zoomOutCamOrthoCloset : _zoomOutCamOrtho, duration);
    if (isClothes) {
        MoveForCloset(true, duration);
    } else {
        MoveTo(_camPosYShop, duration);
    }
}

void CameraHype::ZoomIn(float duration, bool isClothes) {
    ZoomTo(_zoomInCamOrtho, duration);
    if (isClothes) {
        MoveForCloset(false, duration);
    } else {
        MoveTo(0.0f, duration);
    }
}

void CameraHype::ZoomTo(float size, float duration) {
    if (_targetCamera) {
        engine::KillTweens(*_targetCamera);
        engine::TweenProperty(*_targetCamera, &Camera::OrthographicSize,
                              &Camera::SetOrthographicSize, size, duration)
            .Eased(Ease::Linear);
    }
}

// The background moves even without a camera.
void CameraHype::MoveForCloset(bool isOpen, float duration) {
    if (auto* game = GameController::Instance()) {
        game->TweenBackground(isOpen, duration);
    }
    MoveTo(isOpen ? _camPosY : 0.0f, duration);
}

void CameraHype::MoveTo(float y, float duration) {
    if (_targetCamera) {
        // Height is tweened on the owner and size on the camera itself, so that replacing one
        // tween leaves the other running.
        engine::Object& object = _targetCamera->Owner();
        engine::KillTweens(object);
        engine::TweenY(object, y, duration).Eased(Ease::Linear);
    }
}
