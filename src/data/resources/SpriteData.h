#pragma once

#include "engine/assets/Sprite.h"
#include "engine/values/Fields.h"

#include <vector>

// The idol's pictures in one outfit: idle, blinking, a tap pose and then the hype frames.
class SpriteData final {
public:
    static constexpr int IdleSpriteIndex = 0;
    static constexpr int IdleBlinkSpriteIndex = 1;
    static constexpr int PoseSpriteIndex = 2;
    static constexpr int FirstHypeSpriteIndex = 3;

    int SpriteCount() const { return static_cast<int>(_sprites.size()); }
    // A read, despite its name. None outside the set.
    engine::Sprite SetSprites(int index) const { return At(_sprites, index); }

    int TapPoseCount() const { return static_cast<int>(_tapPoses.size()); }
    engine::Sprite TryGetTapPose(int index) const { return At(_tapPoses, index); }

    bool UseHalloweenEffect() const { return _useHalloweenEffect; }

    ENGINE_FIELDS(_sprites, _tapPoses, _useHalloweenEffect)

private:
    static engine::Sprite At(const std::vector<engine::Sprite>& sprites, int index) {
        return index >= 0 && index < std::ssize(sprites) ? sprites[index] : engine::Sprite();
    }

    std::vector<engine::Sprite> _sprites;
    std::vector<engine::Sprite> _tapPoses;
    bool _useHalloweenEffect = false;
};
