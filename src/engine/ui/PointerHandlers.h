#pragma once

#include "engine/values/Vec2.h"

// What a component implements to hear from pointers. A press, a drag or a turn of the wheel goes
// to the nearest object, from the hit graphic upwards, that has a live handler of that kind.
namespace engine {

// A finger or the mouse, in screen pixels.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const Pointer&) {}
    // Follows every down, wherever the pointer is by then; at once if a drag takes the press over.
    virtual void OnPointerUp(const Pointer&) {}
    // After the up, if that happened over the pressed object.
    virtual void OnPointerClick(const Pointer&) {}

    // Whether a press would do anything now.
    virtual bool CanBePressed() const { return true; }
};

// Hears when a pointer comes over its object or any descendant, and when it leaves or lifts off.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;

    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    // The pointer is down on it, and may or may not go on to drag.
    virtual void OnDragPossible(const Pointer&) {}
    virtual void OnDragStarted(const Pointer&) {}
    // In every frame of the drag, whether or not the pointer moved.
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnDragEnded(const Pointer&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    virtual void OnWheel(Vec2 notches) = 0;
};

// Decides where the graphics of its object and its descendants can be hit.
class HitFilter {
public:
    virtual ~HitFilter() = default;

    // False lets the pointer through to what is behind.
    virtual bool AcceptsHit(Vec2 screenPoint) = 0;
};

} // namespace engine
