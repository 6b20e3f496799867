#pragma once

#include "data/save/TypeCloset.h"
#include "engine/scene/Component.h"

// One outfit in the closet's grid.
class ClosetOutfitCell final : public engine::Component {
public:
    // None while it shows no outfit.
    TypeCloset Type() const;
};
