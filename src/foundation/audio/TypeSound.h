#pragma once

#include "engine/values/EnumNames.h"

// The kinds of sound effect; the sound table gives each its clip.
enum class TypeSound {
    None,
    ButtonUI,
    ShowPopup,
    ClosePopup,
    ClaimDonation,
    ButtonRewardAds,
    TapGameplay,
    ItemReveal,
    ItemSmallUpgrade,
    ItemBigUpgrade,
    IAP,
};
ENGINE_ENUM_NAMES(TypeSound, None, ButtonUI, ShowPopup, ClosePopup, ClaimDonation, ButtonRewardAds,
                  TapGameplay, ItemReveal, ItemSmallUpgrade, ItemBigUpgrade, IAP);
