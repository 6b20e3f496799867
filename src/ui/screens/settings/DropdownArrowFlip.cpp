/*
 * Looks for the open list among the object's children on each late frame, and flips the arrow when
 * the answer changes.
 */
#include "ui/screens/settings/DropdownArrowFlip.h"

#include "engine/log/Log.h"
#include "engine/scene/Object.h"

void DropdownArrowFlip::OnCreated() {
    if (!arrow) {
        arrow = Owner().Find("Arrow");
    }
    if (!arrow) {
        engine::Log::Warning("[DropdownArrowFlip] Missing Arrow reference on {}", Owner().Name());
        SetEnabled(false);
        return;
    }
    closedScale = arrow->GetTransform().Scale();
    // Only y is negated: a scale of (1, 1) opens as (1, -1), which mirrors the arrow top to
    // bottom.
    openScale = {closedScale.x, -closedScale.y};
}

void DropdownArrowFlip::OnLateFrame() {
    SetOpen(Owner().Find(DropdownListName) != nullptr);
}

void DropdownArrowFlip::SetOpen(bool open) {
    if (open != isOpen && arrow) {
        isOpen = open;
        arrow->GetTransform().SetScale(isOpen ? openScale : closedScale);
    }
}
