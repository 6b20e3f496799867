/*
 * Looks a clip up by exact name; of duplicates, the first in `clips` wins.
 */
#include "engine/render/Skeleton.h"

#include <algorithm>

namespace engine {

const Skeleton::Clip* Skeleton::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found != clips.end() ? &*found : nullptr;
}

} // namespace engine
