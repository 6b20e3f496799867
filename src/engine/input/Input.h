#pragma once

#include "engine/values/Rect.h"
#include "engine/values/Vec2.h"

#include <optional>
#include <span>
#include <string>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// The keys that mean something to the game. Letters and digits count on from A and Digit0.
enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Backquote,
    Control,
    Shift,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    // clang-format on
    Count
};

// What a text field is given, in the order of typing: a key (repeats too), or else some text.
struct Keystroke {
    std::optional<Key> key;
    bool withControl = false;
    std::string text;
};

// The state of fingers, mouse and keyboard in this frame. Positions are screen pixels from the
// bottom left. Whoever owns the window (or a script) feeds events at any time; they take effect
// with the next frame. A pointer or key changes at most once a frame, so a press and its release
// are always seen in different frames, however close together they came.
class Input final {
public:
    Input() = delete;

    // The pointer id of the mouse; fingers have ids from 0.
    static constexpr int MousePointerId = -1;

    // Fingers, oldest first. One that ends is listed for the last time in that frame.
    static std::span<const Touch> Touches();

    // The mouse and its left button.
    static Vec2 MousePosition();
    static bool IsMouseHeld();
    static bool WasMousePressed();
    static bool WasMouseReleased();
    // Notches turned in this frame; y is positive away from the player.
    static Vec2 Wheel();

    // The keyboard.
    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static std::span<const Keystroke> Keystrokes();
    // What the input method is still composing; empty when nothing.
    static const std::string& Composition();

    // Where on the screen a field is taking text, if one is. The window follows this to switch
    // the input method on and to place its candidate list.
    static const std::optional<Rect>& TextEntryArea();
    static void SetTextEntryArea(std::optional<Rect> area);

    // Feeding.
    static void FeedTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void FeedMouseMove(Vec2 position);
    static void FeedMouseButton(bool isDown, Vec2 position);
    static void FeedWheel(Vec2 notches);
    // A second press without a release is a repeat.
    static void FeedKey(Key key, bool isDown);
    static void FeedText(std::string text);
    static void FeedComposition(std::string text);
    // Lets go of everything, for when the window will not hear of the releases.
    static void ReleaseAll();

    // The application calls it as it starts: nothing is held, and nothing fed before counts.
    static void Start();
    // Applies what was fed; the application calls it once at the start of each frame.
    static void BeginFrame();
};

} // namespace engine
