/*
 * Draws the camera that was found on the first frame into an off-screen target of the screen's
 * size, and keeps the pixels as a texture. A later capture replaces that texture, but the display
 * receives it only at the next ShowScreenshot.
 */
#include "foundation/scene/ScreenshotHandler.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/RawImage.h"

void ScreenshotHandler::CaptureScreenshot() {
    const engine::RenderTarget target(engine::Screen::Width(), engine::Screen::Height());
    engine::Renderer::Draw(_cam.Get(), target);
    _screenshotTexture = engine::Texture::FromBitmap(target.Read());
}

void ScreenshotHandler::ShowScreenshot() {
    if (_screenshotTexture) {
        ScreenshotDisplay->SetTexture(_screenshotTexture);
        ScreenshotDisplay->Owner().SetActive(true);
    }
}

void ScreenshotHandler::OnFirstFrame() {
    _cam = engine::Camera::Main();
}
