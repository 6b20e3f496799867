#pragma once

#include "engine/scene/Component.h"

// The idol's card: her avatar, name and rank, and the followers towards the next rank.
class StreamerProfile final : public engine::Component {
public:
    // Screens call this once they have shown; the card keeps itself current without it.
    void Init() {}
};
