#pragma once

#include "data/save/TypeItemRoom.h"
#include "engine/assets/Sprite.h"
#include "engine/values/Fields.h"

#include <vector>

namespace engine {
class Object;
}

// A house's room as its content pack describes it. Positions are in world units.
struct RoomPrefab {
    struct Item {
        TypeItemRoom Type = TypeItemRoom::None;
        engine::Vec2 position;
        int sortingOrder = 0;
        std::vector<engine::Sprite> stages;

        ENGINE_FIELDS(Type, position, sortingOrder, stages)
    };

    struct Shadow {
        engine::Sprite sprite;
        engine::Vec2 position;
        int sortingOrder = 0;

        ENGINE_FIELDS(sprite, position, sortingOrder)
    };

    std::vector<Item> items;
    std::vector<Shadow> shadows;

    // Makes the room's objects and their RoomVisualController.
    void Build(engine::Object& root) const;

    ENGINE_FIELDS(items, shadows)
};
