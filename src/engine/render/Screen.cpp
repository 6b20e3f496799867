/*
 * Fits the game's viewport into the window and converts points between the two; SetWindowSize
 * updates both shared values together, and the rest read them.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Heights over widths.
constexpr float ShortestShape = 16.0f / 9;
constexpr float TallestShape = 21.0f / 9;

Vec2 windowSize{540, 960};
Rect viewport{{0, 0}, {540, 960}};

} // namespace

int Screen::Width() {
    return static_cast<int>(viewport.Width());
}

int Screen::Height() {
    return static_cast<int>(viewport.Height());
}

Vec2 Screen::Size() {
    return viewport.Size();
}

void Screen::SetWindowSize(int width, int height) {
    // At least 1, so that a window of 0 by 0 leaves no empty viewport to divide by.
    windowSize = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    // A 1600 by 960 window is too wide: the width becomes 960 / (16/9) = 540, with 530 on each
    // side. A 540 by 1400 one is too tall: the height becomes 1260, with 70 above and below.
    const Vec2 size{std::min(windowSize.x, std::round(windowSize.y / ShortestShape)),
                    std::min(windowSize.y, std::round(windowSize.x * TallestShape))};
    const Vec2 margin{std::floor((windowSize.x - size.x) / 2),
                      std::floor((windowSize.y - size.y) / 2)};
    viewport = {margin, margin + size};
}

Vec2 Screen::WindowSize() {
    return windowSize;
}

Rect Screen::Viewport() {
    return viewport;
}

Vec2 Screen::FromWindow(Vec2 windowPoint) {
    return Vec2{windowPoint.x, windowSize.y - windowPoint.y} - viewport.min;
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
    const Vec2 fromBottom = screenPoint + viewport.min;
    return {fromBottom.x, windowSize.y - fromBottom.y};
}

} // namespace engine
