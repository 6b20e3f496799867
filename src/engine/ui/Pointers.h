#pragma once

#include "engine/scene/Object.h"
#include "engine/values/Vec2.h"

#include <vector>

namespace engine {

// Something that the player could press now, and a screen point where a press reaches it.
struct Pressable {
    Ref<Object> object;
    Vec2 screenPoint;
};

// Turns the input of a frame into calls on the handlers under each finger and the mouse.
class Pointers final {
public:
    Pointers() = delete;

    // Whether a finger, or the mouse (Input::MousePointerId), is over a graphic that takes hits.
    static bool IsOverInterface(int pointerId);

    // The control that was pressed last, until a press lands elsewhere. A selected text field
    // takes what is typed.
    static Object* Selected();
    static void Select(Object* object);
    static void ClearSelection() { Select(nullptr); }

    // In the order of the tree. What is covered, clipped away or not interactable is left out.
    static std::vector<Pressable> Pressables();

    // The application calls it as it starts: no pointer is over, or presses, anything yet.
    static void Start();
    // The application calls it once a frame, before the frame hooks.
    static void Dispatch();
};

} // namespace engine
