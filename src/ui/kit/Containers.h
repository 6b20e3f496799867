#pragma once

#include "engine/ui/Axis.h"
#include "engine/ui/Margins.h"
#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace engine {
class RecyclingView;
class ScrollView;
} // namespace engine

namespace kit {

// How a container spaces its children.
struct Flow {
    float gap = size::Gap;
    engine::Margins padding{};
    // Where they gather when there is room to spare, as fractions from the bottom left.
    engine::Vec2 align{0.5f, 0.5f};
};

// These place their active children in order. A side that the place leaves open fits the children,
// except that a container inside a column takes its width.
engine::Object& Row(Parent parent, std::string name, const Flow& flow = {},
                    const Place& place = {});
engine::Object& Column(Parent parent, std::string name, const Flow& flow = {},
                       const Place& place = {});
engine::Object& Grid(Parent parent, std::string name, int columns, engine::Vec2 cellSize,
                     const Flow& flow = {}, const Place& place = {});

// Empty room in a row or column, besides the gaps.
void Space(Parent parent, float length);

// Makes an object that exists already, such as a card, place its children.
void ArrangeInRow(Parent object, const Flow& flow = {});
void ArrangeInColumn(Parent object, const Flow& flow = {});

// A column (or a row) that scrolls; children go into its content.
struct ScrollParts {
    engine::ScrollView& view;
    engine::Object& content;

    operator Parent() const { return content; }
};
ScrollParts Scroll(Parent parent, std::string name, const Flow& flow = {}, const Place& place = {},
                   engine::Axis axis = engine::Axis::Vertical);

struct ListOptions {
    // The name that the list's provider asks for, and how such an item is built. The item's root
    // is given the size of its cell.
    std::string itemName;
    engine::Template item;
    float itemHeight = 200.0f;
    // More than one makes a grid.
    int columns = 1;
    float gap = 16.0f;
    engine::Margins padding = engine::Margins::Symmetric(0.0f, 20.0f);
};

// A scrolling list or grid that reuses its items.
engine::RecyclingView& List(Parent parent, std::string name, ListOptions options,
                            const Place& place = {});

} // namespace kit
