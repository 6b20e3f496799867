/*
 * Turns a description of where a widget goes into anchors, pivot and offsets on its transform.
 * Places are values: each chained call changes a copy, and a widget fills in what is still open
 * with an Or method before ApplyTo writes the result. ApplyTo first lets the parent's layout group
 * have its say, so the object must already be in its parent, and the group on it. FitOpenSides
 * comes last, since it reads the open sides back from the transform.
 */
#include "ui/kit/Place.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SizeFitter.h"

namespace kit {

using engine::Vec2;

// Ends any stretch, so that Size called after Wide gives a fixed width.
void Place::Span::SetLength(float value) {
    length = value;
    stretches = false;
}

void Place::Span::Stretch(float low, float high) {
    stretches = true;
    lowMargin = low;
    highMargin = high;
}

// Only this constructor marks a place as given, and chained copies keep the mark. The free
// functions therefore start from an anchor, since Or would drop a Size set on a default place.
Place::Place(Vec2 anchor, Vec2 offset)
    : _x{.anchor = anchor.x, .offset = offset.x}, _y{.anchor = anchor.y, .offset = offset.y},
      _isGiven(true) {}

Place Place::Size(float width, float height) const {
    Place place = *this;
    place._x.SetLength(width);
    place._y.SetLength(height);
    return place;
}

Place Place::Wide(float height, float margin) const {
    return Wide(height, margin, margin);
}

Place Place::Wide(float height, float left, float right) const {
    Place place = *this;
    place._x.Stretch(left, right);
    place._y.length = height;
    return place;
}

Place Place::Tall(float width, float margin) const {
    return Tall(width, margin, margin);
}

Place Place::Tall(float width, float bottom, float top) const {
    Place place = *this;
    place._x.length = width;
    place._y.Stretch(bottom, top);
    return place;
}

Place Place::Pivot(float x, float y) const {
    Place place = *this;
    place._pivot = Vec2{x, y};
    return place;
}

Place Place::Flex(float share) const {
    Place place = *this;
    place._flex = share;
    return place;
}

Place Place::Floating() const {
    Place place = *this;
    place._isFloating = true;
    return place;
}

// Settles each side on its own: with a natural size of 200 by 80, Top().Size(300, 0) becomes 300
// by 80. A natural length of 0 leaves that side open.
Place Place::OrSize(Vec2 natural) const {
    Place place = Or(Centre());
    if (!_x.IsSettled()) {
        place._x.length = natural.x;
    }
    if (!_y.IsSettled()) {
        place._y.length = natural.y;
    }
    return place;
}

Place Place::OrFill(Parent parent) const {
    // In a layout group at most the width is filled in, because Fill would claim a share of the
    // length in a row or column.
    return parent->Get<engine::LayoutGroup>() ? OrWideIn(parent) : Or(Fill());
}

Place Place::OrWideIn(Parent parent) const {
    const bool isInColumn = !_isFloating && parent->Get<engine::ColumnLayout>();
    return isInColumn && !_x.IsSettled() ? Wide(_y.length) : *this;
}

void Place::ApplyTo(engine::Object& object) const {
    const Place place = JoinLayoutGroup(object);
    const Span& x = place._x;
    const Span& y = place._y;

    engine::Transform& transform = object.GetTransform();
    // A stretched side spans the parent and its offsets are margins; otherwise both anchors meet
    // in one point and the offsets give the length. TopLeft(24, 24).Size(400, 120) runs from 24 to
    // 424 across and from -144 to -24 upwards.
    transform.SetAnchors({x.stretches ? 0.0f : x.anchor, y.stretches ? 0.0f : y.anchor},
                         {x.stretches ? 1.0f : x.anchor, y.stretches ? 1.0f : y.anchor});
    transform.SetPivot(_pivot.value_or(Vec2{x.NaturalPivot(), y.NaturalPivot()}));
    transform.SetOffsets({x.Low(), y.Low()}, {x.High(), y.High()});
}

// In the result, the sides that the group will set count as settled.
Place Place::JoinLayoutGroup(engine::Object& object) const {
    const engine::Object& parent = *object.Parent();
    if (_isFloating) {
        object.GetOrAdd<engine::LayoutItem>().isIgnored = true;
        return *this;
    }
    if (const auto* grid = parent.Get<engine::GridLayout>()) {
        return Size(grid->cellSize.x, grid->cellSize.y);
    }
    if (!parent.Get<engine::LineLayout>()) {
        return *this;
    }

    Place place = *this;
    const bool isInRow = parent.Get<engine::RowLayout>() != nullptr;
    Span& along = isInRow ? place._x : place._y;
    const Span& across = isInRow ? place._y : place._x;
    // The group shares out the length along its line, so a stretch that way becomes a flex of 1
    // unless Flex gave another.
    const float flex = along.stretches && _flex == 0.0f ? 1.0f : _flex;
    if (flex > 0.0f || across.stretches) {
        auto& item = object.GetOrAdd<engine::LayoutItem>();
        item.flex = flex;
        item.stretches = across.stretches;
        // Marks a flexed side as settled, which keeps its pivot in the middle and FitOpenSides
        // from adding a fitter to it.
        along.stretches = flex > 0.0f;
    }
    return place;
}

Place Centre(float x, float y) {
    return {{0.5f, 0.5f}, {x, y}};
}

Place Top(float inset, float x) {
    return {{0.5f, 1.0f}, {x, -inset}};
}

Place Bottom(float inset, float x) {
    return {{0.5f, 0.0f}, {x, inset}};
}

Place Left(float inset, float y) {
    return {{0.0f, 0.5f}, {inset, y}};
}

Place Right(float inset, float y) {
    return {{1.0f, 0.5f}, {-inset, y}};
}

Place TopLeft(float left, float top) {
    return {{0.0f, 1.0f}, {left, -top}};
}

Place TopRight(float right, float top) {
    return {{1.0f, 1.0f}, {-right, -top}};
}

Place BottomLeft(float left, float bottom) {
    return {{0.0f, 0.0f}, {left, bottom}};
}

Place BottomRight(float right, float bottom) {
    return {{1.0f, 0.0f}, {-right, bottom}};
}

Place Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Place Fill(float left, float bottom, float right, float top) {
    // Both stretches last, because Tall sets the length across to 0 but leaves the stretch there
    // alone.
    return Centre().Wide(0.0f, left, right).Tall(0.0f, bottom, top);
}

Place Size(float width, float height) {
    return Centre().Size(width, height);
}

Place Size(float side) {
    return Size(side, side);
}

Place Wide(float height, float margin) {
    return Centre().Wide(height, margin);
}

Place Flex(float share) {
    return Centre().Flex(share);
}

engine::Object& Box(Parent parent, std::string name, const Place& place) {
    engine::Object& object = parent->AddChild(std::move(name));
    place.OrFill(parent).ApplyTo(object);
    return object;
}

void FitOpenSides(Parent object) {
    const engine::Transform& transform = object->GetTransform();
    const Vec2 anchorSpan = transform.AnchorMax() - transform.AnchorMin();
    // With both anchors on one point the size delta is the length itself, so 0 means none was
    // given. On a stretched side it would only mean that the margins add up to 0.
    const bool isWidthOpen = anchorSpan.x == 0.0f && transform.SizeDelta().x == 0.0f;
    const bool isHeightOpen = anchorSpan.y == 0.0f && transform.SizeDelta().y == 0.0f;
    if (isWidthOpen && isHeightOpen) {
        object->Add<engine::SizeFitter>(engine::Fit::Both);
    } else if (isWidthOpen || isHeightOpen) {
        object->Add<engine::SizeFitter>(isWidthOpen ? engine::Fit::Width : engine::Fit::Height);
    }
}

} // namespace kit
