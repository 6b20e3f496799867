#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Camera;
class RawImage;
class Texture;
} // namespace engine

// Takes a picture of what the main camera sees, to be shown in the interface.
class ScreenshotHandler final : public engine::Component {
public:
    engine::Ref<engine::RawImage> ScreenshotDisplay;

    void CaptureScreenshot();
    // Does nothing before the first capture.
    void ShowScreenshot();

private:
    void OnFirstFrame() override;

    engine::Ref<engine::Camera> _cam;
    std::shared_ptr<engine::Texture> _screenshotTexture;
};
