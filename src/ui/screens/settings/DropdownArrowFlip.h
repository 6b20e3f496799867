#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Vec2.h"

// Turns the arrow of the dropdown on its object upside down while the list is open.
class DropdownArrowFlip final : public engine::Component {
public:
    static constexpr char DropdownListName[] = "Dropdown List";

    // The child "Arrow" unless set.
    engine::Ref<engine::Object> arrow;

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDisabled() override { SetOpen(false); }

    void SetOpen(bool open);

    engine::Vec2 closedScale;
    engine::Vec2 openScale;
    bool isOpen = false;
};
