#pragma once

#include "engine/ui/Axis.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Margins.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A child's own say in the layout group of its parent.
class LayoutItem final : public Component {
public:
    // The group leaves the child alone.
    bool isIgnored = false;
    // Above 0, the child's length in a row or column is this share of what the others leave.
    float flex = 0.0f;
    // The child is as tall as its row, or as wide as its column.
    bool stretches = false;
};

// Places the active children of its object, in their order.
class LayoutGroup : public Layout {
public:
    Margins padding;
    // Between neighbours, sideways and downwards.
    Vec2 spacing;
    // Where the children gather when there is room to spare, as fractions from the bottom left.
    Vec2 alignment{0.5f, 0.5f};

    // What the children need, with the padding.
    Vec2 ContentSize();

protected:
    struct Child {
        Transform* transform = nullptr;
        Vec2 size;
        float flex = 0.0f;
        bool stretches = false;

        bool operator==(const Child&) const = default;
    };

    virtual Vec2 Measure(const std::vector<Child>& children) const = 0;
    // `room` is the size inside the padding.
    virtual void Arrange(const std::vector<Child>& children, Vec2 room) const = 0;

    // `corner` is the child's top left, measured rightwards and downwards inside the padding.
    void Place(const Child& child, Vec2 corner, Vec2 size) const;
    // The same measure for where a block starts that leaves `spare` room.
    Vec2 AlignedCorner(Vec2 spare) const;

private:
    // Everything that an arrangement depends on.
    struct Inputs {
        std::vector<Child> children;
        Vec2 size;
        Margins padding;
        Vec2 spacing;
        Vec2 alignment;

        bool operator==(const Inputs&) const = default;
    };

    struct KnownChild {
        Ref<Object> object;
        std::optional<std::uint32_t> revision;
        Ref<LayoutItem> item;
    };

    bool Refresh() final;
    void Invalidate() final;
    const Inputs& Gather();

    std::vector<KnownChild> _known;
    // The owner's revision when the children were last gathered: while it holds, each place has
    // the same object as then.
    std::optional<std::uint32_t> _knownOrder;
    Inputs _current;
    std::optional<Inputs> _arranged;
};

// Children side by side or one below the other, each in its own size.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(Axis axis) : _axis(axis) {}

private:
    Vec2 Measure(const std::vector<Child>& children) const override;
    void Arrange(const std::vector<Child>& children, Vec2 room) const override;

    Axis _axis;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};

// Children in cells of one size, row by row. A last row that is not full is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    int columns = 1;
    Vec2 cellSize{100.0f, 100.0f};

private:
    Vec2 Measure(const std::vector<Child>& children) const override;
    void Arrange(const std::vector<Child>& children, Vec2 room) const override;
    Vec2 SizeOfCells(int count) const;
};

} // namespace engine
