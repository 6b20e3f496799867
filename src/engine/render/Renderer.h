#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>

namespace engine {

class Camera;
class RenderTarget;

// What a frame costs to draw.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    // How many times an average pixel is drawn.
    float overdraw = 0;
};

// Draws the loaded scenes: every active Drawable, in sorting order. Without a window it makes an
// offscreen context the first time that it draws, and throws GraphicsError when it cannot.
class Renderer {
public:
    // Draws into the window's back buffer.
    static void DrawToWindow();
    // Draws the world as the camera sees it, and the interface, scaled to fill the target.
    static void Draw(const Camera* camera, const RenderTarget& target);

    // The screen as the player sees it.
    static Bitmap Capture();
    static void SaveScreenshot(const std::filesystem::path& file);

    // What drawing now would cost. It draws nothing and needs no context.
    static RenderStats Measure();

    // The window's frame in its two halves, for a tool that times them apart: all of the engine's
    // own work, and then nothing but calls to the graphics driver.
    static RenderStats Prepare();
    static void DrawPrepared(const RenderTarget& target);
};

} // namespace engine
