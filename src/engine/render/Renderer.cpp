/*
 * Turns the active drawables into batches in one shared list, then sends that list to the graphics
 * device. Collect refills the list, and SendCollected and CountCollected read whatever the last
 * Collect left there. Prepare and DrawPrepared offer the two steps separately, so a Measure, Draw
 * or Capture between them replaces what DrawPrepared shows.
 */
#include "engine/render/Renderer.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

// What a window wider or taller than the game shows around it.
constexpr Color SurroundColor = Color::Hex(0x0E0A18);

DrawList list;

void Collect(const Camera* camera, Patience patience) {
    list.Reset(Screen::Size(), patience);
    GlyphAtlas::Shared().BeginFrame();
    // Without a camera the drawables get a default view, and SendCollected clears to black.
    const Affine view = camera != nullptr ? camera->View() : Affine();
    for (Drawable* drawable : Drawable::InDrawingOrder()) {
        list.Begin(view);
        Guarded(typeid(*drawable), [&] { drawable->Draw(list); });
    }
}

void Count(const Batch& batch, RenderStats& stats) {
    ++stats.drawCalls;
    stats.triangles += batch.triangleCount;
}

RenderStats CountCollected() {
    RenderStats stats{.overdraw = list.GetBatches().Overdraw()};
    for (const Batch& batch : list.GetBatches().All()) {
        Count(batch, stats);
    }
    return stats;
}

void SendCollected(const Rect& area, Vec2 framebufferSize, const Camera* camera) {
    GraphicsDevice& device = GraphicsContext::Require().Device();
    const Color background = camera != nullptr ? camera->Background() : Color::Black();
    if (area.Size() == framebufferSize) {
        device.Clear(background);
    } else {
        // The window has another shape than the game, so the whole framebuffer takes the surround
        // first and the game's area is cleared over it. The other order would wipe the background.
        device.Clear(SurroundColor);
        device.Clear(background, area);
    }
    // Batches are in screen pixels whatever the target's size: with a 540 by 960 screen, a 270 by
    // 480 target shows everything at half scale.
    device.Draw(list.GetBatches(), Screen::Size(), area);
}

void SendCollected(const RenderTarget& target, const Camera* camera) {
    target.Bind();
    const Vec2 size = target.GetTexture()->Size();
    SendCollected({{}, size}, size, camera);
}

} // namespace

void Renderer::DrawToWindow() {
    Prepare();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SendCollected(Screen::Viewport(), Screen::WindowSize(), Camera::Main());
}

void Renderer::Draw(const Camera* camera, const RenderTarget& target) {
    Collect(camera, Patience::WaitForAll);
    SendCollected(target, camera);
}

Bitmap Renderer::Capture() {
    const RenderTarget target(Screen::Width(), Screen::Height());
    Draw(Camera::Main(), target);
    return target.Read();
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

RenderStats Renderer::Measure() {
    Collect(Camera::Main(), Patience::WaitForAll);
    return CountCollected();
}

RenderStats Renderer::Prepare() {
    Collect(Camera::Main(), Patience::SkipWhileFadingIn);
    RenderStats stats{.overdraw = list.GetBatches().Overdraw()};
    for (const Batch& batch : list.GetBatches().All()) {
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            // Decoding is finished here so that its cost falls in this half and not in the
            // sending.
            batch.textures[slot]->FinishDecoding();
        }
        if (batch.mask != nullptr) {
            batch.mask->FinishDecoding();
        }
        Count(batch, stats);
    }
    return stats;
}

void Renderer::DrawPrepared(const RenderTarget& target) {
    SendCollected(target, Camera::Main());
    // Waits until the GPU is done, so that a caller's timing includes the drawing and not just the
    // queuing of commands.
    glFinish();
}

} // namespace engine
