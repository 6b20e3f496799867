#pragma once

#include "engine/scene/Component.h"

// Shows the closet's level, and sells the next one.
class ClosetInfoPanel final : public engine::Component {
public:
    engine::Object* UpgradeButtonTransform() const;
};
