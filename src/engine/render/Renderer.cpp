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
#include "engine/scene/Scenes.h"
#include "engine/text/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

namespace {

// What a window wider or taller than the game shows around it.
constexpr Color SurroundColor = Color::Hex(0x0E0A18);

const Batches& Collect(const Camera* camera) {
    static DrawList list;
    list.Reset(Screen::Size());
    GlyphAtlas::Shared().BeginFrame();

    std::vector<Drawable*> drawables = Scenes::FindAll<Drawable>();
    std::erase_if(drawables, [](const Drawable* drawable) { return !drawable->IsLive(); });
    std::ranges::stable_sort(drawables, {}, &Drawable::SortingOrder);

    const Affine view = camera != nullptr ? camera->View() : Affine();
    for (Drawable* drawable : drawables) {
        list.Begin(view);
        Guarded(typeid(*drawable), [&] { drawable->Draw(list); });
    }
    return list.GetBatches();
}

void DrawInto(const Rect& area, Vec2 framebufferSize, const Camera* camera) {
    GraphicsDevice& device = GraphicsContext::Require().Device();
    const Color background = camera != nullptr ? camera->Background() : Color::Black();
    if (area.Size() == framebufferSize) {
        device.Clear(background);
    } else {
        device.Clear(SurroundColor);
        device.Clear(background, area);
    }
    device.Draw(Collect(camera), Screen::Size(), area);
}

} // namespace

void Renderer::DrawToWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawInto(Screen::Viewport(), Screen::WindowSize(), Camera::Main());
}

void Renderer::Draw(const Camera* camera, const RenderTarget& target) {
    target.Bind();
    const Vec2 size = target.GetTexture()->Size();
    DrawInto({{}, size}, size, camera);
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
    const Batches& batches = Collect(Camera::Main());
    RenderStats stats{.overdraw = batches.Overdraw()};
    for (const Batch& batch : batches.All()) {
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(batch.indices.size() / 3);
    }
    return stats;
}

} // namespace engine
