#pragma once

#include "engine/scene/Component.h"

// One of the main screen's gift slots.
class GiftSlotView final : public engine::Component {
public:
    int slotIndex = 0;

    void Refresh();
};
