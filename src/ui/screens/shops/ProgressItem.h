#pragma once

#include "engine/scene/Component.h"
#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

// A bar divided into steps, for levels bought or videos watched.
class ProgressItem final : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> fill;
    // One for each step that the bar can have.
    std::vector<engine::Ref<engine::Image>> lines;

    // Both hide the bar for a negative level or a maximum of 0. The first draws at once; the second
    // animates the fill and leaves the steps as they are.
    void Init(int levelCurrent, int levelMax, int levelMin);
    void UpdateProgress(int levelCurrent, int levelMax, int levelMin);

private:
    // The share to fill, after showing the bar; or none, after hiding it.
    std::optional<float> Prepare(int levelCurrent, int levelMax, int levelMin);
};

ProgressItem& BuildProgressItem(kit::Parent parent, std::string name, int maxSteps, kit::Tone tone,
                                const kit::Place& place);
