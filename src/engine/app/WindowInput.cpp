/*
 * Translates SDL events into calls on Input and keeps no state of its own. FeedInput picks the
 * call by event type; KeyOf turns key codes into keys, and FeedFinger handles touches. Mouse
 * places come in points and finger places as fractions of the window, so each is first scaled to
 * pixels and then passed through Screen::FromWindow.
 */
#include "engine/app/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <limits>
#include <optional>
#include <utility>

namespace engine {

namespace {

constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
};

// Letters and digits are found by offset, so Key must list A to Z and Digit0 to Digit9 in unbroken
// order: SDLK_c is 2 past SDLK_a and gives the key 2 past Key::A. A code found nowhere gives none.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
    }
    for (const auto& [namedCode, key] : NamedKeys) {
        if (namedCode == code) {
            return key;
        }
    }
    return std::nullopt;
}

void FeedFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // A touchpad reports fingers too, which are not on the window.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // Finger ids have 64 bits. Keeping the low 31 makes an int that is not negative, and the
        // same for a finger from its beginning to its end.
        const auto id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
        // A finger at (0.5, 0.25) in a window of 800 by 1600 pixels is at pixel (400, 400).
        Input::FeedTouch(id, phase,
                         Screen::FromWindow(Vec2{finger.x, finger.y} * Screen::WindowSize()));
    }
}

} // namespace

void FeedInput(const SDL_Event& event, float pixelsPerPoint) {
    const auto onScreen = [pixelsPerPoint](int x, int y) {
        return Screen::FromWindow(Vec2{static_cast<float>(x), static_cast<float>(y)} *
                                  pixelsPerPoint);
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        Input::FeedMouseMove(onScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            Input::FeedMouseButton(event.button.state == SDL_PRESSED,
                                   onScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        FeedFinger(event.tfinger, TouchPhase::Began);
        break;
    case SDL_FINGERMOTION:
        FeedFinger(event.tfinger, TouchPhase::Moved);
        break;
    case SDL_FINGERUP:
        FeedFinger(event.tfinger, TouchPhase::Ended);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key arrive as further presses, since the event's repeat mark is not
        // looked at.
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
            Input::FeedKey(*key, event.key.state == SDL_PRESSED);
        }
        break;
    // Typed text comes apart from the keys, so one keystroke may feed both a key and a text.
    case SDL_TEXTINPUT:
        Input::FeedText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::FeedComposition(event.edit.text);
        break;
    default:
        break;
    }
}

} // namespace engine
