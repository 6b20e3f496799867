/*
 * Keeps the enabled cameras in the order of their enabling, and maps between world units and
 * screen pixels. Both directions are built on View, so they agree.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine {

namespace {

std::vector<Camera*> liveCameras;

} // namespace

Camera* Camera::Main() {
    return liveCameras.empty() ? nullptr : liveCameras.back();
}

Affine Camera::View() const {
    // With a size of 5, a screen 1000 pixels high gets 100 pixels per unit.
    const float pixelsPerUnit = Screen::Size().y / (2 * _orthographicSize);
    const Affine toScreen = Affine::From(Screen::Size() / 2, 0, {pixelsPerUnit, pixelsPerUnit});
    return toScreen * GetTransform().LocalToWorld().Inverse();
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return View().Map(worldPoint);
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return View().Inverse().Map(screenPoint);
}

void Camera::OnEnabled() {
    liveCameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(liveCameras, this);
}

} // namespace engine
