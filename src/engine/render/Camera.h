#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Affine.h"
#include "engine/values/Color.h"

namespace engine {

// Looks at the world from its object's position and rotation.
class Camera final : public Component {
public:
    // The camera that the screen shows: of those that are live, the last enabled. May be null.
    static Camera* Main();

    // Half the height of what is seen, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    // From the world to screen pixels.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _orthographicSize = 5;
    Color _background{0, 0, 0, 1};
};

} // namespace engine
