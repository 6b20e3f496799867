#pragma once

#include "engine/scene/Component.h"

// Marks the card of a pack in a shop. The shop itself does the selling.
class ItemPackIap final : public engine::Component {};
