#pragma once

#include "engine/scene/Object.h"

#include <optional>
#include <string>

namespace kit {

// What a widget is put into: an object, or a component that stands for its object.
class Parent {
public:
    Parent(engine::Object& object) : _object(&object) {}
    Parent(const engine::Component& component) : _object(&component.Owner()) {}

    engine::Object& operator*() const { return *_object; }
    engine::Object* operator->() const { return _object; }

private:
    engine::Object* _object;
};

// Where a widget goes in its parent, in canvas units:
//
//     TopLeft(24, 24).Size(400, 120)    in that corner, 24 from both edges
//     Bottom(40).Wide(140, 60)          40 above the bottom, 140 high, 60 from both sides
//     Fill(16)                          all of the parent but a margin
//
// Without a size, a widget takes its natural one. A row, column or grid places its children
// itself, and heeds only Size, Wide, Tall and Flex.
class Place {
public:
    // Leaves the choice to the widget.
    Place() = default;
    // `offset` moves the rectangle from where its own `anchor` point meets the parent's.
    Place(engine::Vec2 anchor, engine::Vec2 offset);

    Place Size(float width, float height) const;
    Place Size(float side) const { return Size(side, side); }

    // From side to side of the parent but for margins. A height of 0 is the natural one.
    Place Wide(float height = 0.0f, float margin = 0.0f) const;
    Place Wide(float height, float left, float right) const;
    // The same from bottom to top.
    Place Tall(float width = 0.0f, float margin = 0.0f) const;
    Place Tall(float width, float bottom, float top) const;

    // The point about which the widget scales, turns and grows; its middle unless told.
    Place Pivot(float x, float y) const;

    // In a row or column: this share of the length that the other children leave.
    Place Flex(float share = 1.0f) const;
    // In a row, column or grid: placed as if there were none.
    Place Floating() const;

    // For widgets: filling in what the caller left open.
    Place Or(const Place& fallback) const { return _isGiven ? *this : fallback; }
    Place OrSize(engine::Vec2 natural) const;
    // Fills a parent that does not place its children.
    Place OrFill(Parent parent) const;
    // Takes the width of a parent that is a column.
    Place OrWideIn(Parent parent) const;

    void ApplyTo(engine::Object& object) const;

private:
    // The place in one direction.
    struct Span {
        float anchor = 0.5f;
        float offset = 0.0f;
        float length = 0.0f;
        bool stretches = false;
        float lowMargin = 0.0f;
        float highMargin = 0.0f;

        bool IsSettled() const { return stretches || length > 0.0f; }
        // Without a length it will fit its content, and must grow away from its anchor.
        float NaturalPivot() const { return IsSettled() ? 0.5f : anchor; }
        void SetLength(float value);
        void Stretch(float low, float high);
        // The two edges, each from its anchor.
        float Low() const { return stretches ? lowMargin : offset - length * anchor; }
        float High() const { return stretches ? -highMargin : Low() + length; }
    };

    Place JoinLayoutGroup(engine::Object& object) const;

    Span _x;
    Span _y;
    std::optional<engine::Vec2> _pivot;
    float _flex = 0.0f;
    bool _isFloating = false;
    bool _isGiven = false;
};

// Insets count inwards from the edges named; `x` and `y` shift to the right and upwards.
Place Centre(float x = 0.0f, float y = 0.0f);
Place Top(float inset = 0.0f, float x = 0.0f);
Place Bottom(float inset = 0.0f, float x = 0.0f);
Place Left(float inset = 0.0f, float y = 0.0f);
Place Right(float inset = 0.0f, float y = 0.0f);
Place TopLeft(float left = 0.0f, float top = 0.0f);
Place TopRight(float right = 0.0f, float top = 0.0f);
Place BottomLeft(float left = 0.0f, float bottom = 0.0f);
Place BottomRight(float right = 0.0f, float bottom = 0.0f);
Place Fill(float margin = 0.0f);
Place Fill(float left, float bottom, float right, float top);

// Short for Centre().Size(...) and so on.
Place Size(float width, float height);
Place Size(float side);
Place Wide(float height = 0.0f, float margin = 0.0f);
Place Flex(float share = 1.0f);

// An empty rectangle, which fills its parent unless placed.
engine::Object& Box(Parent parent, std::string name, const Place& place = {});

// Makes the sides to which a new object's place gave no length follow its content.
void FitOpenSides(Parent object);

// Switches a widget off for a start, and passes it on: popup.badge = Hidden(RedDot(button)).
template <class Widget>
Widget Hidden(Widget&& widget) {
    const Parent object = widget;
    object->SetActive(false);
    return std::forward<Widget>(widget);
}

} // namespace kit
