#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>

namespace engine {

// Calls the per-frame hooks of live components, in the order in which they were enabled.
class FrameHooks {
public:
    static void Enlist(Component& component);
    // For a component's destructor: its places in the lists are emptied, not removed, since a
    // pass may be under way.
    static void Unlist(const Component& component);

    // A component that rests in a hook leaves its list at the end of the pass, and is given its
    // old place back when it wakes, or when it stops being live, so that it leaves as it would
    // have from that place.
    static void Rest(Component& component, Component::FrameHook hook);
    static void Wake(Component& component, Component::FrameHook hook);
    static void Disable(Component& component);

    static void RunFirstFrames();

    // As many as fit into the game time that has passed.
    static void RunFixedSteps();

    static void RunFrame();
    static void RunLateFrame();
    static void RunBeforeCanvases();

private:
    // Plain pointers, which each component's destructor takes out: a frame looks at nothing but
    // the components themselves. Beside them, the order in which each was enabled, read only to
    // give a waking component its place.
    struct List {
        std::vector<Component*> components;
        std::vector<std::uint64_t> orders;
        // While a pass is under way: the place of the next to be called, and the end of those
        // that were there when it began.
        std::size_t next = 0;
        std::size_t end = 0;
    };

    static void Run(Component::FrameHook hook, void (Component::*method)());
    static void PutBack(Component& component, Component::FrameHook hook);
    static void Shed(Component::FrameHook hook);
    static std::uint64_t TakeRestingOrder(const Component& component, Component::FrameHook hook);

    // The order of one that rests, out of its list.
    struct Resting {
        const Component* component;
        Component::FrameHook hook;
        std::uint64_t order;
    };

    // Components that outlive the lists, at the program's exit, find them closed.
    struct Lists : std::array<List, Component::FrameHookCount> {
        // Kept aside, since few rest.
        std::vector<Resting> resting;

        ~Lists() { _areClosed = true; }
    };

    static Lists _lists;
    static inline bool _areClosed = false;
    static inline std::uint64_t _enlisted = 0;
    static inline float _unsteppedSeconds = 0.0f;
};

} // namespace engine
