#pragma once

#include "engine/values/EnumNames.h"

// The furnishing slots of a house. Item11 is the house itself, its gate item.
ENGINE_ENUM(TypeItemRoom, Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10,
            Item11, None = 1000);
