#pragma once

#include "engine/scene/Component.h"

// The button under the previewed outfit.
class ClosetPreviewAction final : public engine::Component {
public:
    engine::Object* ButtonTransform() const;
};
