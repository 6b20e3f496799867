/*
 * Arranges the active children of an object in a line or a grid, and skips the work while its
 * inputs stay the same. Refresh gathers sizes and settings, compares them with those of the last
 * arrangement, and lets the derived class measure and place the children. Arrangements count
 * rightwards and downwards from the top left inside the padding, and Place turns that into upward
 * coordinates.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Object.h"

namespace engine {

Vec2 LayoutGroup::ContentSize() {
    return Measure(Gather().children) + padding.Total();
}

void LayoutGroup::Place(const Child& child, Vec2 corner, Vec2 size) const {
    Transform& transform = *child.transform;
    const Vec2 bottomLeft{padding.left + corner.x, -padding.top - corner.y - size.y};
    transform.SetAnchor({0.0f, 1.0f});
    transform.SetSizeDelta(size);
    // The position is that of the pivot, so its share of the size is added to the bottom left
    // corner.
    transform.SetPosition(bottomLeft + size * transform.Pivot());
}

Vec2 LayoutGroup::AlignedCorner(Vec2 spare) const {
    // Alignment counts from the bottom but corners from the top, hence the flip: an alignment of 1
    // leaves no spare room above.
    return spare * Vec2{alignment.x, 1.0f - alignment.y};
}

bool LayoutGroup::Refresh() {
    const Inputs& inputs = Gather();
    if (_arranged == inputs) {
        return false;
    }
    Arrange(inputs.children, inputs.size - padding.Total());
    // Gathered again because placing can resize children, and their sizes are inputs. Keeping the
    // earlier values would make the next Refresh see a change. `inputs` refers to the same
    // storage, so this must follow Arrange.
    _arranged = Gather();
    return true;
}

void LayoutGroup::Invalidate() {
    _arranged.reset();
    _knownOrder.reset();
}

const LayoutGroup::Inputs& LayoutGroup::Gather() {
    _current.size = GetTransform().Size();
    _current.padding = padding;
    _current.spacing = spacing;
    _current.alignment = alignment;
    _current.children.clear();

    const bool isSameOrder = _knownOrder == Owner().Revision();
    _knownOrder = Owner().Revision();
    _known.resize(Owner().ChildCount());
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        Object& child = Owner().Child(index);
        if (!child.IsActiveSelf()) {
            continue;
        }
        KnownChild& known = _known[index];
        // The LayoutItem is looked up again when the child's revision differs or, after a change
        // of order, when another object has this place.
        if ((!isSameOrder && known.object.Get() != &child) || known.revision != child.Revision()) {
            known = {child, child.Revision(), child.Get<LayoutItem>()};
        }
        const LayoutItem* item = known.item.Get();
        if (!item || !item->isIgnored) {
            Transform& transform = child.GetTransform();
            _current.children.push_back(
                {&transform, transform.Size(), item ? item->flex : 0.0f, item && item->stretches});
        }
    }
    return _current;
}

Vec2 LineLayout::Measure(const std::vector<Child>& children) const {
    const float gap = Along(_axis, spacing);
    // Starts one gap short, as each child adds one: three children of 50 with gaps of 10 need -10
    // + 3 * 60 = 170.
    float length = children.empty() ? 0.0f : -gap;
    float breadth = 0.0f;
    for (const Child& child : children) {
        // A flexible length is a result of the arrangement, so it does not count as a need, though
        // its gap does.
        length += gap + (child.flex > 0.0f ? 0.0f : Along(_axis, child.size));
        breadth = std::max(breadth, child.stretches ? 0.0f : Across(_axis, child.size));
    }
    return Compose(_axis, length, breadth);
}

void LineLayout::Arrange(const std::vector<Child>& children, Vec2 room) const {
    float totalFlex = 0.0f;
    for (const Child& child : children) {
        totalFlex += child.flex;
    }
    const Vec2 spare = room - Measure(children);
    // In an overfull line, flexible children get no length instead of a negative one. With 100 to
    // spare, flexes of 1 and 3 get 25 and 75.
    const float spareLength = std::max(Along(_axis, spare), 0.0f);

    float cursor = totalFlex > 0.0f ? 0.0f : Along(_axis, AlignedCorner(spare));
    for (const Child& child : children) {
        const float length =
            child.flex > 0.0f ? spareLength * child.flex / totalFlex : Along(_axis, child.size);
        const float breadth = Across(_axis, child.stretches ? room : child.size);
        const Vec2 size = Compose(_axis, length, breadth);
        Place(child, Compose(_axis, cursor, Across(_axis, AlignedCorner(room - size))), size);
        cursor += length + Along(_axis, spacing);
    }
}

Vec2 GridLayout::Measure(const std::vector<Child>& children) const {
    return SizeOfCells(static_cast<int>(children.size()));
}

void GridLayout::Arrange(const std::vector<Child>& children, Vec2 room) const {
    const int count = static_cast<int>(children.size());
    const float top = AlignedCorner(room - SizeOfCells(count)).y;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // Seven children in three columns leave one cell for the third row, which is then aligned
        // by its own width.
        const int cellsInRow = std::min(columns, count - row * columns);
        const float left = AlignedCorner(room - SizeOfCells(cellsInRow)).x;
        const Vec2 cell{static_cast<float>(index % columns), static_cast<float>(row)};
        Place(children[index], Vec2{left, top} + cell * (cellSize + spacing), cellSize);
    }
}

Vec2 GridLayout::SizeOfCells(int count) const {
    if (count == 0) {
        return {};
    }
    // Rounds up, so seven children in three columns make 9 / 3 = 3 rows. `columns` must be at
    // least 1.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cells{static_cast<float>(std::min(count, columns)), static_cast<float>(rows)};
    return cells * (cellSize + spacing) - spacing;
}

} // namespace engine
