/*
 * Builds the settings popup in code: a dialog card that receives three switches, the language
 * dropdown, the cheat zone and the version line, in the order of the calls. The helpers add their
 * part to the card they are given, and BuildSettingPopup stores the controls in the popup's
 * fields. The popup component is therefore added to the root first, because the card, the
 * dropdown's callback and those fields all need it.
 */
#include "ui/screens/settings/SettingPopup.h"

#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"
#include "ui/screens/cheats/CheatZone.h"
#include "ui/screens/settings/ButtonGetDeviceId.h"
#include "ui/screens/settings/ButtonToggle.h"
#include "ui/screens/settings/DropdownArrowFlip.h"
#include "ui/screens/settings/VersionText.h"

namespace {

using namespace kit;
namespace keys = LocalizationKeys::UI;

// An icon and a name on a card, which leave `controlWidth` free on the right.
engine::Image& AddRow(Parent card, const std::string& name, std::string_view icon, const char* key,
                      float controlWidth) {
    auto& row = Card(card, name + "Row", CardTone::White, Wide(156));
    Picture(row, "Icon", icon, Left(28, 4).Size(96));
    // The third inset grows with the control: a switch row passes 184, so the label gets 184 + 44
    // = 228 there and a long name stops short of the switch.
    Label(row, "Label", key, style::Heading.Sized(44).Left(), Fill(144, 8, controlWidth + 44, 0));
    return row;
}

ButtonToggle& AddSwitchRow(Parent card, const std::string& name, std::string_view icon,
                           const char* key) {
    const auto parts = Switch(AddRow(card, name, icon, key, 184), name, Right(36, 4));
    auto& toggle = parts.frame.Owner().Add<ButtonToggle>();
    toggle.m_ImageFrame = parts.frame;
    toggle.m_ImageState = parts.knob;
    toggle.m_TextOn = parts.onText;
    toggle.m_TextOff = parts.offText;
    toggle.m_SpriteFrameOn = parts.frameOn;
    toggle.m_SpriteFrameOff = parts.frameOff;
    // Both knob states take the sprite that the knob already has, so only the frame changes its
    // picture between on and off.
    toggle.m_SpriteStateOn = parts.knob.GetSprite();
    toggle.m_SpriteStateOff = parts.knob.GetSprite();
    parts.button.onClick.Add({&toggle, &ButtonToggle::OnClick});
    return toggle;
}

void AddLanguageRow(Parent card, SettingPopup& popup) {
    constexpr float Width = 390.0f;
    auto& row = AddRow(card, "Language", "ui/language", keys::SettingsLanguage, Width);
    auto& dropdown = Dropdown(row, "Language", Right(24, 4).Size(Width, size::MinTouch));
    dropdown.Owner().Add<DropdownArrowFlip>();
    dropdown.onValueChanged.Add({&popup, &SettingPopup::OnLanguageSelected});
    popup._languageDropdown = dropdown;
}

void AddVersion(Parent card) {
    auto& line = Box(card, "VersionLine", Wide(48));
    Label(line, "Text", "", style::Caption).Owner().Add<VersionText>();
    // The tap area has a size of its own, 400 by the minimum touch size, because the line it sits
    // on is laid out with only 48.
    TapArea(line, "Version", Size(400, size::MinTouch)).Owner().Add<ButtonGetDeviceId>();
}

} // namespace

void BuildSettingPopup(engine::Object& root) {
    auto& popup = root.Add<SettingPopup>();
    const auto card =
        Dialog(popup, {.title = keys::SettingsTitle, .width = 940, .tone = Tone::Skill, .gap = 20});
    popup.toggleSound = AddSwitchRow(card, "Sound", "ui/sound", keys::SettingsSound);
    popup.toggleMusic = AddSwitchRow(card, "Music", "ui/music", keys::SettingsMusic);
    popup.toggleVibration =
        AddSwitchRow(card, "Vibration", "ui/vibration", keys::SettingsVibration);
    AddLanguageRow(card, popup);
    // The field has to be set before the next call, which dereferences it to fill the box. The box
    // is hidden from the start.
    popup._cheatZone = Hidden(Box(card, "CheatPanel", Size(800, 380)));
    BuildCheatPanel(*popup._cheatZone);
    AddVersion(card);
}
