#pragma once

#include "engine/values/Rect.h"
#include "engine/values/Vec2.h"

namespace engine {

// The part of the window that shows the game: a portrait between 9:16 and 9:21, centred in a
// window of any other shape. Screen points are its pixels, from its bottom left with y up.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();

    static void SetWindowSize(int width, int height);
    static Vec2 WindowSize();
    // Where the game is in the window, in pixels from the window's bottom left.
    static Rect Viewport();

    // Window points are pixels from the window's top left with y down, as the desktop counts them.
    static Vec2 FromWindow(Vec2 windowPoint);
    static Vec2 ToWindow(Vec2 screenPoint);
};

} // namespace engine
