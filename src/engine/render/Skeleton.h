#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Motion.h"
#include "engine/values/Color.h"
#include "engine/values/Fields.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Jointed pictures and their named clips, which a SkeletonPlayer shows. Lengths are canvas units.
struct Skeleton {
    // A joint, which may carry a sprite by its pivot. It follows its parent's pose and alpha.
    struct Bone {
        std::string name;
        // Empty for a root. A parent comes before its children.
        std::string parent{};
        Sprite sprite{};
        // The sprite's own size when zero.
        Vec2 size{};
        Color color{1, 1, 1, 1};
        bool additive = false;
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
        ENGINE_FIELDS(name, parent, sprite, size, color, additive, position, rotation, scale, alpha)
    };

    struct Clip {
        std::string name;
        float duration = 1;
        // By the name of the bone that each moves.
        std::map<std::string, Motion> bones{};
        ENGINE_FIELDS(name, duration, bones)
    };

    const Clip* FindClip(std::string_view name) const;

    // When not zero, a box of this size around the origin is stretched over the player's
    // rectangle, as a curtain must be. Otherwise the origin is the rectangle's centre.
    Vec2 size{};
    // Back to front.
    std::vector<Bone> bones{};
    std::vector<Clip> clips{};
    ENGINE_FIELDS(size, bones, clips)
};

} // namespace engine
