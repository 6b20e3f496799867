#pragma once

#include "foundation/ui/BasePopup.h"

// Asks for the idol's name. A bool payload sets the first-play flag too.
class SetNamePopup final : public BasePopup {
public:
    // At first play there is no way out but to confirm a name.
    SetNamePopup& SetFirstPlay(bool isFirstPlay);
};
