#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace engine {

// Calls the per-frame hooks of live components, in the order in which they were enabled.
class FrameHooks {
public:
    static void Enlist(Component& component);

    static void RunFirstFrames();

    // As many as fit into the game time that has passed.
    static void RunFixedSteps();

    static void RunFrame();
    static void RunLateFrame();
    static void RunBeforeCanvases();

private:
    static void Run(Component::FrameHook hook, void (Component::*method)());

    static inline std::array<std::vector<Ref<Component>>, Component::FrameHookCount> _lists;
    static inline float _unsteppedSeconds = 0.0f;
};

} // namespace engine
