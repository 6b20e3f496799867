/*
 * Builds the containers that place children in rows, columns, grids and scrolling views. Row,
 * Column and Grid make a box and hand it to Arrange, which adds the layout group and fits the
 * sides that the place left open. Scroll and List start from EmptyScrollView, a root that holds a
 * viewport that holds the content. Scroll then arranges the content, while List leaves it to a
 * recycling view that places the items itself.
 */
#include "ui/kit/Containers.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollView.h"

namespace kit {
namespace {

// What scrolls fades out over this distance before the edge cuts it.
constexpr float ScrollFade = 18.0f;

// Adds a new group at each call, so an object should be arranged once. The gap goes into both axes
// of the spacing, which a grid needs; a row or column has one direction to use it in.
template <class Group>
Group& Arrange(Parent object, const Flow& flow) {
    auto& group = object->Add<Group>();
    group.spacing = {flow.gap, flow.gap};
    group.padding = flow.padding;
    group.alignment = flow.align;
    FitOpenSides(object);
    return group;
}

engine::ScrollView& EmptyScrollView(Parent parent, std::string name, const Place& place,
                                    engine::Axis axis) {
    engine::Object& root = Box(parent, std::move(name), place);
    engine::Object& viewport = Box(root, "Viewport");
    // The content has no picture of its own, so this is what a drag that begins between two
    // children can land on.
    viewport.Add<engine::HitArea>();
    // Fades along the scrolling axis alone: a vertical view gets 18 on y and 0 on x, so its sides
    // stay sharp.
    viewport.Add<engine::RectMask>().SetSoftness(engine::Compose(axis, ScrollFade, 0.0f));

    auto& view = root.Add<engine::ScrollView>();
    view.axis = axis;
    view.viewport = viewport;
    // Pinned to the edge where reading starts and as broad as the viewport. The side along the
    // axis stays open, so that the content can grow with what is put in it.
    view.content =
        Box(viewport, "Content", axis == engine::Axis::Vertical ? Top().Wide() : Left().Tall());
    return view;
}

} // namespace

engine::Object& Row(Parent parent, std::string name, const Flow& flow, const Place& place) {
    engine::Object& row = Box(parent, std::move(name), place.Or(Centre()));
    ArrangeInRow(row, flow);
    return row;
}

engine::Object& Column(Parent parent, std::string name, const Flow& flow, const Place& place) {
    engine::Object& column = Box(parent, std::move(name), place.Or(Centre()));
    ArrangeInColumn(column, flow);
    return column;
}

engine::Object& Grid(Parent parent, std::string name, int columns, engine::Vec2 cellSize,
                     const Flow& flow, const Place& place) {
    engine::Object& object = Box(parent, std::move(name), place.Or(Centre()));
    auto& grid = Arrange<engine::GridLayout>(object, flow);
    grid.columns = columns;
    grid.cellSize = cellSize;
    return object;
}

void Space(Parent parent, float length) {
    // Looks for a row layout on the parent, so arrange the parent first. Any other parent counts
    // as a column: a length of 40 gives 40 by 0 in a row and 0 by 40 elsewhere.
    const bool isInRow = parent->Get<engine::RowLayout>() != nullptr;
    Box(parent, "Space", isInRow ? Size(length, 0.0f) : Size(0.0f, length));
}

void ArrangeInRow(Parent object, const Flow& flow) {
    Arrange<engine::RowLayout>(object, flow);
}

void ArrangeInColumn(Parent object, const Flow& flow) {
    Arrange<engine::ColumnLayout>(object, flow);
}

ScrollParts Scroll(Parent parent, std::string name, const Flow& flow, const Place& place,
                   engine::Axis axis) {
    engine::ScrollView& view = EmptyScrollView(parent, std::move(name), place, axis);
    if (axis == engine::Axis::Vertical) {
        ArrangeInColumn(*view.content, flow);
    } else {
        ArrangeInRow(*view.content, flow);
    }
    return {view, *view.content};
}

engine::RecyclingView& List(Parent parent, std::string name, ListOptions options,
                            const Place& place) {
    auto& scrollView = EmptyScrollView(parent, std::move(name), place, engine::Axis::Vertical);
    auto& list = scrollView.Owner().Add<engine::RecyclingView>();
    list.scrollView = scrollView;
    list.columns = options.columns;
    list.cellHeight = options.itemHeight;
    list.spacing = {options.gap, options.gap};
    list.padding = options.padding;

    // A root without a size would make a container on it fit its content, and fight the list.
    list.AddTemplate(std::move(options.itemName),
                     [build = std::move(options.item)](engine::Object& item) {
                         item.GetTransform().Stretch();
                         build(item);
                     });
    return list;
}

} // namespace kit
