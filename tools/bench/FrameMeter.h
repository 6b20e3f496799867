#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "playtest/Player.h"

namespace bench {

struct FrameCost {
    // All main-thread work outside the graphics driver: the step, and preparing the picture.
    double logicMs = 0;
    // The step's part of that.
    double stepMs = 0;
    engine::RenderStats drawing;
};

// While it lives, every frame of a player is drawn and sounded as in the window, and measured.
// Drawing is not timed, but leaves the processor's caches as cold as they are in real play.
class FrameMeter {
public:
    explicit FrameMeter(playtest::Player& player);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    // Told of each frame when it has been drawn.
    std::function<void(const FrameCost&)> onFrame;

private:
    void RunFrame(const std::function<void()>& step);

    playtest::Player& _player;
    engine::RenderTarget _target;
};

} // namespace bench
