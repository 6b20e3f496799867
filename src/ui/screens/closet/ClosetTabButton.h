/*
 * Declares a tab widget that holds one filter value and two looks, and passes that value to a
 * single handler when clicked.
 */
#pragma once

#include "core/closet/ClosetDataSO.h"
#include "engine/scene/Component.h"
#include "engine/values/Color.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// One of the filters above the closet's grid.
class ClosetTabButton final : public engine::Component {
public:
    // Decides both the label and the value that a click reports.
    ClosetTab tab = ClosetTab::All;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> label;
    engine::Sprite activeSprite;
    engine::Sprite inactiveSprite;
    engine::Color activeLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color inactiveLabelColor{0.45f, 0.3f, 0.7f, 1.0f};

    ClosetTab Tab() const { return tab; }
    void Init(engine::Callback<ClosetTab> handler);
    void SetSelected(bool isSelected);

private:
    void OnCreated() override;
    // Init has to come before the first click, since it supplies the handler.
    void OnClick() { onSelected(tab); }
    const char* GetLabelKey() const;

    engine::Callback<ClosetTab> onSelected;
};
