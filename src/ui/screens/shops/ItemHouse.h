#pragma once

#include "data/save/TypeItemRoom.h"
#include "engine/scene/Component.h"

// One item's row in the room shop.
class ItemHouse final : public engine::Component {
public:
    // The item that the row shows now.
    TypeItemRoom Type() const;

    // Marks the second upgrade tutorial done when the player's progress shows that it is.
    static bool TryCompleteUpgradeTutorial2FromProgress();
};
