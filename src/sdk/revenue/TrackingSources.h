#pragma once

#include "engine/scene/Delegate.h"

#include <string>

namespace tvk {

using TextSource = engine::Delegate<std::string()>;

// Where an impression report reads what it says about the player. Any of them may be empty, but
// without a target level nothing reaches the in-house log.
struct TrackingSources {
    TextSource getTargetLevel = {};
    TextSource getGroup = {};
    TextSource getSubGroup = {};
    TextSource getUserType = {};
};

} // namespace tvk
