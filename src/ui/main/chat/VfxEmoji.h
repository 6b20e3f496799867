#pragma once

#include "engine/assets/Sprite.h"
#include "ui/main/FloatingEffect.h"

#include <vector>

namespace engine {
class Image;
}

// A viewer's reaction: one emoji that floats up beside the chat and fades.
class VfxEmoji final : public FloatingEffect {
public:
    std::vector<engine::Sprite> listEmoji;
    engine::Ref<engine::Image> imageEmoji;

    void Init();

private:
    void AddEnding(const engine::Sequence& flight, float seconds) override;
};
