#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/values/Decimal.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// One row of the quest list.
class TaskUI final : public engine::Component {
public:
    engine::Ref<engine::Text> _taskContent;
    engine::Ref<engine::Text> _coinReward;
    engine::Ref<engine::Image> _taskIcon;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Object> _coinRewardIcon;
    engine::Ref<engine::Object> _ticketRewardIcon;

    // The id of the quest shown; 0 while the row is empty.
    int TaskIndex = 0;

    // Without a sprite, the icon stays as it is.
    void Init(const engine::Sprite& sprite, const std::string& content, engine::Decimal coinReward,
              float progress, bool showTicketReward);
    void Clear();
};
