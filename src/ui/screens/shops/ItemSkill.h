#pragma once

#include "data/save/TypeSkill.h"
#include "engine/scene/Component.h"

// One row of the skill shop.
class ItemSkill final : public engine::Component {
public:
    // The skill that the row shows now.
    TypeSkill Type() const;
};
