#pragma once

#include "foundation/ui/BasePopup.h"

// The versus screen, on which the popup form of a duel is fought.
class PkPopup final : public BasePopup {
public:
    // Fills in the idol's side, and that of the game controller's current rival.
    void PreparePkPresentation();
};
