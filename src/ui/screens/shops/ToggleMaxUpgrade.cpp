/*
 * Runs the max switch: each change stores the state, slides the knob, calls the shop's callback
 * and then raises OnMaxUpgrade. Init and a press take the same path.
 */
#include "ui/screens/shops/ToggleMaxUpgrade.h"

#include "engine/tween/Tweens.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float SlideSeconds = 0.2f;

} // namespace

void ToggleMaxUpgrade::Init(bool startsOn) {
    isOn = startsOn;
    SetToggle();
}

void ToggleMaxUpgrade::SetToggle() {
    background->SetSprite(isOn ? bgOn : bgOff);
    // This is a local position given to the knob as it is, so the knob and both frames must be
    // measured from the same parent.
    const engine::Vec2 rest = (isOn ? frameOn : frameOff)->GetTransform().LocalPosition();
    // Ends a slide still under way after a quick second press, or two tweens would pull the knob
    // apart.
    engine::KillTweens(iconToggle->Owner());
    engine::TweenLocalPosition(iconToggle->Owner(), rest, SlideSeconds);
    actionToggle(isOn);
    EventDispatcher::Instance().Dispatch(EventName::OnMaxUpgrade, isOn);
}

ToggleMaxUpgrade& BuildToggleMaxUpgrade(kit::Parent parent, const kit::Place& place) {
    using namespace kit;
    const SwitchParts parts = Switch(parent, "MaxUpgrade", place);
    Label(parts, "Caption", LocalizationKeys::Common::StateMax, style::Small.Sized(36),
          Top(-48).Wide(46));

    auto& toggle = parts.frame.Owner().Add<ToggleMaxUpgrade>();
    toggle.background = parts.frame;
    toggle.iconToggle = parts.knob;
    // The texts double as the knob's resting places, so moving one also moves where the knob
    // stops.
    toggle.frameOn = parts.onText.Owner();
    toggle.frameOff = parts.offText.Owner();
    toggle.bgOn = parts.frameOn;
    toggle.bgOff = parts.frameOff;
    parts.button.onClick.Add({&toggle, &ToggleMaxUpgrade::_OnChangeToggle});
    return toggle;
}
