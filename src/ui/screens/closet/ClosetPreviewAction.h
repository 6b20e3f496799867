#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

enum class ClosetActionIcon { None, Ads, Ticket };

// The button under the previewed outfit. The closet says what it reads and does.
class ClosetPreviewAction final : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Object> adsIcon;
    engine::Ref<engine::Object> ticketIcon;

    void Show(bool interactable, ClosetActionIcon icon, engine::Callback<> clickHandler);
    void Hide();

    engine::Object* ButtonTransform() const;
    const engine::Ref<engine::Text>& Label() const { return label; }

private:
    void OnCreated() override;
    void OnClick() { onClicked(); }

    engine::Callback<> onClicked;
};
