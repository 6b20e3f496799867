/*
 * Feeds mouse and keyboard input to the running application and steps it, so that each gesture has
 * been handled when its call returns. All of them need a current Application.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

// What a player does with the mouse, each followed by the frames that it takes.
namespace gestures {

inline void Frames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) {
        engine::Application::Current().Step(1.0 / 60.0);
    }
}

inline engine::Vec2 PointOn(const engine::Object& object, engine::Vec2 fraction = {0.5f, 0.5f}) {
    return engine::ScreenBounds(object.GetTransform()).PointAt(fraction);
}

inline void Press(engine::Vec2 point) {
    engine::Input::FeedMouseButton(true, point);
    Frames();
}

// Moves in equal parts and ends exactly on the point: with two frames, halfway and then there. A
// button that is down stays down, which makes it a drag.
inline void MoveTo(engine::Vec2 point, int frames = 1) {
    const engine::Vec2 start = engine::Input::MousePosition();
    for (int frame = 1; frame <= frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        engine::Input::FeedMouseMove(engine::Lerp(start, point, progress));
        Frames();
    }
}

// Lets go wherever the mouse is, so a drag ends at its last move.
inline void Release() {
    engine::Input::FeedMouseButton(false, engine::Input::MousePosition());
    Frames();
}

inline void Tap(engine::Vec2 point) {
    // Press and release each get a frame, so the button is seen down before it goes up.
    Press(point);
    Release();
}

inline void Tap(const engine::Object& object) {
    Tap(PointOn(object));
}

inline void Strike(engine::Key key) {
    engine::Input::FeedKey(key, true);
    engine::Input::FeedKey(key, false);
    Frames(2);
}

inline void Type(std::string text) {
    engine::Input::FeedText(std::move(text));
    Frames();
}

} // namespace gestures
