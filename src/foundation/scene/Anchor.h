#pragma once

#include "foundation/scene/ViewportHandler.h"

// Puts its object at a corner or edge of the screen, once there is a ViewportHandler.
class Anchor final : public engine::Component {
public:
    AnchorType anchorType = AnchorType::BottomLeft;
    engine::Vec2 anchorOffset;

private:
    void OnFirstFrame() override { StartTask(Place()); }
    engine::Task Place();
};
