#pragma once

#include "foundation/ui/BasePopup.h"

// The shop for the idol's skills.
class SkillPopup final : public BasePopup {
public:
    // Lets the list scroll, or locks it.
    void ActiveScrollRect(bool isActive);
};
