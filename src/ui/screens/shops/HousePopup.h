#pragma once

#include "foundation/ui/BasePopup.h"

// The shop for the room items of the current house.
class HousePopup final : public BasePopup {
public:
    // Lets the list scroll, or locks it.
    void ActiveScrollRect(bool isActive);
};
