#pragma once

#include "engine/values/EnumNames.h"

// The kinds of sound effect; the sound table gives each its clip.
ENGINE_ENUM(TypeSound, None, ButtonUI, ShowPopup, ClosePopup, ClaimDonation, ButtonRewardAds,
            TapGameplay, ItemReveal, ItemSmallUpgrade, ItemBigUpgrade, IAP);
