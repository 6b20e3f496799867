#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine {

// Calls the per-frame hooks of live components, in the order in which they were enabled.
class FrameHooks {
public:
    static void Enlist(Component& component);
    // For a component's destructor: its places in the lists are emptied, not removed, since a
    // pass may be under way.
    static void Unlist(const Component& component);

    static void RunFirstFrames();

    // As many as fit into the game time that has passed.
    static void RunFixedSteps();

    static void RunFrame();
    static void RunLateFrame();
    static void RunBeforeCanvases();

private:
    // Plain pointers, which each component's destructor takes out: a frame looks at nothing but
    // the components themselves.
    using List = std::vector<Component*>;

    static void Run(Component::FrameHook hook, void (Component::*method)());
    static void Shed(Component::FrameHook hook);

    // Components that outlive the lists, at the program's exit, find them closed.
    struct Lists : std::array<List, Component::FrameHookCount> {
        ~Lists() { _areClosed = true; }
    };

    static Lists _lists;
    static inline bool _areClosed = false;
    static inline float _unsteppedSeconds = 0.0f;
};

} // namespace engine
