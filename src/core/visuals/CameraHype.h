#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

// Moves the camera: it sways and breathes through a hype phase, and zooms for the shops and the
// closet. Sizes are orthographic sizes, angles degrees and times seconds.
class CameraHype final : public engine::Component {
public:
    // Without it nothing moves.
    engine::Ref<engine::Camera> _targetCamera;

    float _minRotationZ = -5.0f;
    float _maxRotationZ = 5.0f;
    float _minOrthographicSize = 11.0f;
    float _maxOrthographicSize = 12.0f;
    float _rotationDuration = 0.35f;
    float _zoomDuration = 0.45f;

    float _zoomOutCamOrtho = 14.0f;
    float _zoomOutCamOrthoCloset = 10.0f;
    // The camera's height for the closet.
    float _camPosY = -1.7f;
    // And for the shops, whose sheet would otherwise cover the furniture that they sell.
    float _camPosYShop = -4.6f;
    float _zoomInCamOrtho = 12.0f;

    void StopHypeCameraAnim();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void PlayHypeCameraAnim();
    void ZoomOut(float duration, bool isClothes);
    void ZoomIn(float duration, bool isClothes);
    void ZoomTo(float size, float duration);
    void MoveForCloset(bool isOpen, float duration);
    void MoveTo(float y, float duration);

    engine::Tween _rotationTween;
    engine::Tween _zoomTween;
    float _defaultRotation = 0.0f;
    float _defaultOrthographicSize = 0.0f;
};
