#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDispatcher.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// The idol's card: her avatar, name and rank, and the followers towards the next rank.
class StreamerProfile final : public engine::Component {
public:
    engine::Ref<engine::Image> iconAvatar;
    engine::Ref<engine::Text> textNameIdol;
    engine::Ref<engine::Text> textRank;
    engine::Ref<engine::Text> textFollower;
    // The follower bar as a whole, and its fill.
    engine::Ref<engine::Image> barFillFollower;
    engine::Ref<engine::Image> fillFollower;
    engine::Ref<engine::Button> btnRankUp;
    engine::Ref<engine::Button> btnEditName;

    // Screens call this once they have shown; the card keeps itself current without it.
    void Init() {}

    void _OnClickRankUp();
    void _OnClickEditName();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnGameEvent(EventName name, const EventData&);

    void OnChangeAvatar();
    void ChangeNameIdol();
    void OnAddFollower();
    void ChangeFillFollower();
};

// Fills a box of about 420 by 132 with the card.
StreamerProfile& BuildStreamerProfile(engine::Object& box);
