#pragma once

#include "engine/render/Drawable.h"

// A drawable that plays from the start each time it is enabled, and knows for how long it has.
class TimedDrawable : public engine::Drawable {
protected:
    // Game-time seconds since the drawable was last enabled.
    float Age() const { return _age; }

    void OnEnabled() override;
    void OnFrame() override;

private:
    float _age = 0;
};
