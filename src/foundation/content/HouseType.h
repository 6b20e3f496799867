#pragma once

#include "engine/values/EnumNames.h"

// The houses, in the order in which the idol moves through them. Saves store the number, and text
// keys the name.
ENGINE_ENUM(HouseType, House1, House2, House3, House4, House5, House6, None = 1000);
