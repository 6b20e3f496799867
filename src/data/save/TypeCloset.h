#pragma once

#include "engine/values/EnumNames.h"

// The outfits. None is the idol's default look.
ENGINE_ENUM(TypeCloset, Closet_1, Closet_2, Closet_3, Closet_4, Closet_5, Closet_6, Closet_7,
            Closet_8, Closet_9, Closet_10, Closet_11, Closet_12, Closet_13, Closet_14, Closet_15,
            Closet_16, Closet_17, Closet_18, Closet_19, Closet_20, Closet_21, Closet_22, Closet_23,
            Closet_24, Closet_25, Closet_26, Closet_27, Closet_28, Closet_29, None = 1000);
