#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace ZORTool::UI {
class BasePopup;
}

namespace engine {
class CanvasGroup;
}

namespace kit {

// Keeps the buttons of a popup that the game opens by itself out of reach, and grey, until it has
// settled. A finger that was tapping the idol or reaching for another button when the popup came up
// meant something else, so the popup answers no press that began before it finished showing, nor
// one in the moment after.
class ArrivalGuard final : public engine::Component {
public:
    // Real seconds after the show has ended.
    static constexpr double SettleSeconds = 0.5;

    explicit ArrivalGuard(ZORTool::UI::BasePopup& popup);

    // Whether its buttons answer now.
    bool HasSettled() const;

private:
    void OnEnabled() override;
    engine::Task Settle();

    engine::Ref<ZORTool::UI::BasePopup> _popup;
    engine::Ref<engine::CanvasGroup> _group;
    engine::TaskHandle _settle;
};

// For the layout of such a popup.
void GuardArrival(ZORTool::UI::BasePopup& popup);

} // namespace kit
