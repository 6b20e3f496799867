#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <variant>
#include <vector>

namespace engine {
namespace {

struct MouseMoved {
    Vec2 position;
};
struct MouseButtonChanged {
    bool isDown;
    Vec2 position;
};
struct WheelTurned {
    Vec2 notches;
};
struct KeyChanged {
    Key key;
    bool isDown;
};
struct TextTyped {
    std::string text;
};
struct CompositionChanged {
    std::string text;
};
struct EverythingReleased {};

using Event = std::variant<Touch, MouseMoved, MouseButtonChanged, WheelTurned, KeyChanged,
                           TextTyped, CompositionChanged, EverythingReleased>;
using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

// Everything that Input reports. Each Apply returns false when its event must wait for the next
// frame, because it would hide a change that this frame has yet to show.
struct Devices {
    std::deque<Event> pending;

    std::vector<Touch> touches;
    Vec2 mousePosition;
    bool isMouseHeld = false;
    bool hasMouseChanged = false;
    Vec2 wheel;
    KeySet heldKeys;
    KeySet changedKeys;
    std::vector<Keystroke> keystrokes;
    std::string composition;
    std::optional<Rect> textEntryArea;

    void ForgetLastFrame() {
        std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
        }
        hasMouseChanged = false;
        wheel = {};
        changedKeys.reset();
        keystrokes.clear();
    }

    bool Apply(const Touch& event) {
        const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            if (event.phase == TouchPhase::Began) {
                touches.push_back(event);
            }
            return true;
        }
        if (touch->phase == TouchPhase::Began || !touch->IsDown()) {
            return false;
        }
        touch->position = event.position;
        touch->phase = event.IsDown() ? TouchPhase::Moved : event.phase;
        return true;
    }

    bool Apply(const MouseMoved& event) {
        if (hasMouseChanged) {
            return false;
        }
        mousePosition = event.position;
        return true;
    }

    bool Apply(const MouseButtonChanged& event) {
        if (hasMouseChanged) {
            return false;
        }
        mousePosition = event.position;
        hasMouseChanged = isMouseHeld != event.isDown;
        isMouseHeld = event.isDown;
        return true;
    }

    bool Apply(const WheelTurned& event) {
        wheel += event.notches;
        return true;
    }

    bool Apply(const KeyChanged& event) {
        const auto index = static_cast<size_t>(event.key);
        if (heldKeys[index] != event.isDown) {
            if (changedKeys[index]) {
                return false;
            }
            heldKeys[index] = event.isDown;
            changedKeys[index] = true;
        }
        if (event.isDown) {
            keystrokes.push_back({event.key, heldKeys[static_cast<size_t>(Key::Control)], {}});
        }
        return true;
    }

    bool Apply(const TextTyped& event) {
        composition.clear();
        keystrokes.push_back({std::nullopt, false, event.text});
        return true;
    }

    bool Apply(const CompositionChanged& event) {
        composition = event.text;
        return true;
    }

    bool Apply(const EverythingReleased&) {
        const auto hasJustBegun = [](const Touch& touch) {
            return touch.phase == TouchPhase::Began;
        };
        if (hasMouseChanged || changedKeys.any() || std::ranges::any_of(touches, hasJustBegun)) {
            return false;
        }
        for (Touch& touch : touches) {
            if (touch.IsDown()) {
                touch.phase = TouchPhase::Canceled;
            }
        }
        hasMouseChanged = isMouseHeld;
        isMouseHeld = false;
        heldKeys.reset();
        return true;
    }
};

Devices devices;

} // namespace

std::span<const Touch> Input::Touches() {
    return devices.touches;
}

Vec2 Input::MousePosition() {
    return devices.mousePosition;
}

bool Input::IsMouseHeld() {
    return devices.isMouseHeld;
}

bool Input::WasMousePressed() {
    return devices.hasMouseChanged && devices.isMouseHeld;
}

bool Input::WasMouseReleased() {
    return devices.hasMouseChanged && !devices.isMouseHeld;
}

Vec2 Input::Wheel() {
    return devices.wheel;
}

bool Input::IsKeyHeld(Key key) {
    return devices.heldKeys[static_cast<size_t>(key)];
}

bool Input::WasKeyPressed(Key key) {
    return IsKeyHeld(key) && devices.changedKeys[static_cast<size_t>(key)];
}

std::span<const Keystroke> Input::Keystrokes() {
    return devices.keystrokes;
}

const std::string& Input::Composition() {
    return devices.composition;
}

const std::optional<Rect>& Input::TextEntryArea() {
    return devices.textEntryArea;
}

void Input::SetTextEntryArea(std::optional<Rect> area) {
    devices.textEntryArea = area;
    if (!area) {
        devices.composition.clear();
    }
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 position) {
    devices.pending.emplace_back(Touch{fingerId, position, phase});
}

void Input::FeedMouseMove(Vec2 position) {
    devices.pending.emplace_back(MouseMoved{position});
}

void Input::FeedMouseButton(bool isDown, Vec2 position) {
    devices.pending.emplace_back(MouseButtonChanged{isDown, position});
}

void Input::FeedWheel(Vec2 notches) {
    devices.pending.emplace_back(WheelTurned{notches});
}

void Input::FeedKey(Key key, bool isDown) {
    devices.pending.emplace_back(KeyChanged{key, isDown});
}

void Input::FeedText(std::string text) {
    devices.pending.emplace_back(TextTyped{std::move(text)});
}

void Input::FeedComposition(std::string text) {
    devices.pending.emplace_back(CompositionChanged{std::move(text)});
}

void Input::ReleaseAll() {
    devices.pending.emplace_back(EverythingReleased{});
}

void Input::Start() {
    devices = {};
}

void Input::BeginFrame() {
    devices.ForgetLastFrame();
    const auto apply = [](const auto& event) { return devices.Apply(event); };
    while (!devices.pending.empty() && std::visit(apply, devices.pending.front())) {
        devices.pending.pop_front();
    }
}

} // namespace engine
