#pragma once

#include "foundation/ui/BasePopup.h"

// The closet: its level, and the outfits to try on, unlock and wear.
class ClosetPopup final : public BasePopup {
public:
    bool IsFirstOutfitSelected() const;
    // Lets the grid scroll, or locks it.
    void ActiveScrollRect(bool isActive);
};
