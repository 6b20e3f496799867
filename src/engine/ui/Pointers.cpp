/*
 * Turns a frame's touches and mouse state into handler calls, with one tracker for each pointer. A
 * tracker is moved first, which refreshes the chain of objects under it and carries on a drag; a
 * press or release follows, so that it acts on what is under the pointer now. A press remembers
 * two targets, the nearest press handler and the nearest drag handler, and a drag can take the
 * press away from the first. The trackers and the selection are shared state that Start empties.
 */
#include "engine/ui/Pointers.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>
#include <map>
#include <optional>

namespace engine {
namespace {

// A press becomes a drag once it has travelled this share of the screen's width.
constexpr float DragThreshold = 0.018f;

// Where a press is tried within an object's bounds, in each direction, from the middle outwards.
constexpr std::array PressSamples{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

Ref<Object> selected;

template <class Handler>
std::vector<Handler*> LiveHandlers(const Object& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components()) {
        // The handler interfaces do not derive from Component, so the cast goes sideways to
        // another base of the same object.
        if (auto* handler = dynamic_cast<Handler*>(component.get());
            handler && component->IsLive()) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

template <class Handler>
Object* NearestWith(Object* object) {
    while (object && LiveHandlers<Handler>(*object).empty()) {
        object = object->Parent();
    }
    return object;
}

// Parameter and Argument are deduced apart because most handler methods take a reference to a
// Pointer, but OnWheel takes its Vec2 by value. Every live handler on the target hears the call,
// and an empty target is skipped, so callers need no check.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<Object>& target, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!target) {
        return;
    }
    for (Handler* handler : LiveHandlers<Handler>(*target)) {
        Guarded(typeid(*handler), [&] { (handler->*method)(argument); });
    }
}

Object* ObjectAt(Vec2 screenPoint) {
    const Graphic* hit = Canvas::HitTest(screenPoint);
    return hit ? &hit->Owner() : nullptr;
}

// Follows one finger, or the mouse, and tells the objects that it meets.
class PointerTracker {
public:
    explicit PointerTracker(int id) { _pointer.id = id; }

    Vec2 Position() const { return _pointer.position; }
    Object* Hovered() const { return _hoverChain.empty() ? nullptr : _hoverChain.front().Get(); }

    void MoveTo(Vec2 position) {
        _pointer.position = position;
        Hover(ObjectAt(position));
        Drag();
    }

    void Press() {
        _pointer.pressPosition = _pointer.position;
        _pressed = NearestWith<PressHandler>(Hovered());
        _draggable = NearestWith<DragHandler>(Hovered());
        // Pressing the selected object again keeps the selection. Clearing comes before
        // OnPointerDown, so a selection made by that handler stays.
        if (_pressed != selected) {
            Pointers::ClearSelection();
        }
        Send(_draggable, &DragHandler::OnDragPossible, _pointer);
        Send(_pressed, &PressHandler::OnPointerDown, _pointer);
    }

    void Release(bool mayClick) {
        // The press is taken out of the tracker, and the click decided, before any handler runs,
        // so nothing that OnPointerUp changes can alter the outcome. With no press and nothing
        // under the pointer both sides are null and count as a click, but Send ignores the empty
        // target.
        const Ref<Object> pressed = std::exchange(_pressed, nullptr);
        const bool isClick = mayClick && pressed.Get() == NearestWith<PressHandler>(Hovered());
        Send(pressed, &PressHandler::OnPointerUp, _pointer);
        if (isClick) {
            Send(pressed, &PressHandler::OnPointerClick, _pointer);
        }
        if (std::exchange(_isDragging, false)) {
            Send(_draggable, &DragHandler::OnDragEnded, _pointer);
        }
        _draggable = nullptr;
    }

    void Hover(Object* object) {
        // Hovered() can be null while the chain still holds ancestors, so for a null object the
        // chain itself must be empty before there is nothing to do.
        if (object ? object == Hovered() : _hoverChain.empty()) {
            return;
        }
        std::vector<Ref<Object>> chain;
        for (; object; object = object->Parent()) {
            chain.emplace_back(object);
        }
        const std::vector<Ref<Object>> before = std::exchange(_hoverChain, chain);
        // Only the difference is told. Going from one child to its sibling sends an exit to the
        // first and an enter to the second, while their common parent hears nothing.
        SendToMissing(before, chain, &HoverHandler::OnPointerExit);
        SendToMissing(chain, before, &HoverHandler::OnPointerEnter);
    }

private:
    void SendToMissing(const std::vector<Ref<Object>>& objects,
                       const std::vector<Ref<Object>>& others,
                       void (HoverHandler::*method)(const Pointer&)) const {
        for (const Ref<Object>& object : objects) {
            if (std::find(others.begin(), others.end(), object) == others.end()) {
                Send(object, method, _pointer);
            }
        }
    }

    void Drag() {
        const float travelled = (_pointer.position - _pointer.pressPosition).Length();
        // On a screen 1000 pixels wide the drag starts 18 pixels from the press point. Without a
        // press there is no _draggable, so plain movement never starts one.
        if (_draggable && !_isDragging && travelled >= DragThreshold * Screen::Size().x) {
            _isDragging = true;
            // Another object's press ends here with an early up, and the emptied _pressed keeps
            // Release from sending a second up or a click. An object that is both pressed and
            // dragged keeps its press.
            if (_pressed != _draggable) {
                Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _pointer);
            }
            Send(_draggable, &DragHandler::OnDragStarted, _pointer);
        }
        // Not an else: the call that starts a drag also sends its first OnDrag.
        if (_isDragging) {
            Send(_draggable, &DragHandler::OnDrag, _pointer);
        }
    }

    Pointer _pointer;
    // The hit object, then its ancestors.
    std::vector<Ref<Object>> _hoverChain;
    Ref<Object> _pressed;
    Ref<Object> _draggable;
    bool _isDragging = false;
};

PointerTracker mouse(Input::MousePointerId);
std::map<int, PointerTracker> fingers;

void DispatchTouch(const Touch& touch) {
    // Makes a tracker for a finger that is new and finds the existing one, with its press and
    // drag, for a finger already known.
    PointerTracker& finger = fingers.try_emplace(touch.fingerId, touch.fingerId).first->second;
    finger.MoveTo(touch.position);
    if (touch.phase == TouchPhase::Began) {
        finger.Press();
    } else if (!touch.IsDown()) {
        // A touch that ends in a phase other than Ended gets its up but no click. Release needs
        // the hover chain for the click, so hover is cleared after it, and the tracker goes last.
        finger.Release(touch.phase == TouchPhase::Ended);
        finger.Hover(nullptr);
        fingers.erase(touch.fingerId);
    }
}

void DispatchMouse() {
    const bool isWheelTurning = Input::Wheel() != Vec2{};
    // A resting mouse skips the hit test. A held button does not count as resting, because OnDrag
    // is due in every frame of a drag.
    const bool isResting = Input::MousePosition() == mouse.Position() && !Input::IsMouseHeld() &&
                           !Input::WasMouseReleased() && !isWheelTurning;
    if (isResting) {
        return;
    }
    mouse.MoveTo(Input::MousePosition());
    if (Input::WasMousePressed()) {
        mouse.Press();
    } else if (Input::WasMouseReleased()) {
        mouse.Release(true);
    }
    if (isWheelTurning) {
        Send(NearestWith<WheelHandler>(mouse.Hovered()), &WheelHandler::OnWheel, Input::Wheel());
    }
}

std::optional<Vec2> FindPressPoint(Object& object) {
    Rect bounds = ScreenBounds(object.GetTransform());
    // An object without an area of its own is judged by the first graphic found in it or below it.
    if (const Graphic* graphic = object.GetInChildren<Graphic>(); graphic && bounds.IsEmpty()) {
        bounds = ScreenBounds(graphic->GetTransform());
    }
    bounds = bounds.Intersection({{}, Screen::Size()});
    if (bounds.IsEmpty()) {
        return std::nullopt;
    }
    for (const float y : PressSamples) {
        for (const float x : PressSamples) {
            const Vec2 point = bounds.PointAt({x, y});
            // Up to 49 points are tried, beginning with the centre. A point counts only if a press
            // there would end up at this very object, which rules out spots that are covered or
            // that belong to a nested press handler.
            if (NearestWith<PressHandler>(ObjectAt(point)) == &object) {
                return point;
            }
        }
    }
    return std::nullopt;
}

void CollectPressables(Object& object, std::vector<Pressable>& found) {
    if (!object.IsActiveInTree()) {
        return;
    }
    const std::vector<PressHandler*> handlers = LiveHandlers<PressHandler>(object);
    // all_of is true for an empty list, so having a handler at all is tested apart.
    if (!handlers.empty() && std::ranges::all_of(handlers, &PressHandler::CanBePressed)) {
        if (const std::optional<Vec2> point = FindPressPoint(object)) {
            found.push_back({object, *point});
        }
    }
    for (Object* child : object.Children()) {
        CollectPressables(*child, found);
    }
}

} // namespace

bool Pointers::IsOverInterface(int pointerId) {
    if (pointerId == Input::MousePointerId) {
        // While the button is down, what the press met counts, even if it has gone since.
        return Input::IsMouseHeld() ? mouse.Hovered() : ObjectAt(Input::MousePosition());
    }
    const auto finger = fingers.find(pointerId);
    return finger != fingers.end() && finger->second.Hovered();
}

Object* Pointers::Selected() {
    return selected.Get();
}

void Pointers::Select(Object* object) {
    selected = object;
}

std::vector<Pressable> Pointers::Pressables() {
    std::vector<Pressable> found;
    for (Object* root : Scenes::Roots()) {
        CollectPressables(*root, found);
    }
    return found;
}

// The old trackers are dropped silently: no handler gets an up, an exit or a drag's end.
void Pointers::Start() {
    mouse = PointerTracker(Input::MousePointerId);
    fingers.clear();
    selected = {};
}

void Pointers::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        DispatchTouch(touch);
    }
    DispatchMouse();
}

} // namespace engine
