/*
 * Builds the controls that a player sets: a checkbox, a switch, a dropdown and a text field. Each
 * starts as a framed picture that takes the touches; the engine's control is added to that same
 * object and then given references to the pieces built inside it. Checkbox, Dropdown and TextField
 * share FieldFrame, and AddClickable gives a control its click sound. The pieces must exist before
 * they are assigned, so the order within each function matters.
 */
#include "ui/kit/Controls.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Panels.h"
#include "ui/kit/PressFeedback.h"

namespace kit {
namespace {

constexpr engine::Vec2 FieldSize{560.0f, size::MinTouch};
constexpr engine::Vec2 SwitchSize{184.0f, 88.0f};
constexpr float CheckboxSide = 84.0f;
constexpr float OptionHeight = 96.0f;
constexpr TextStyle FieldText = style::Heading.Sized(44).Left();

engine::Image& FieldFrame(Parent parent, std::string name, const Place& place) {
    engine::Image& frame = Shape(parent, std::move(name), "kit/field", color::White, place);
    frame.SetHitTarget(true);
    return frame;
}

// The control comes first because the sound is constructed with it.
template <class Control>
Control& AddClickable(Parent object) {
    auto& control = object->Add<Control>();
    object->Add<ClickSound>(control);
    return control;
}

// One row of a dropdown's list. The highlight is the toggle's checkmark and the tick is its child,
// so both appear and vanish together. The tick ends 16 + 56 = 72 from the right edge, within the
// 80 that the label leaves free.
void BuildOption(engine::Object& list) {
    engine::Object& option = Box(list, "Item", Wide(OptionHeight));
    option.Add<engine::HitArea>();
    engine::Image& highlight = Shape(option, "Chosen", "kit/rounded", color::Rose.WithAlpha(0.3f));
    Picture(highlight, "Check", "kit/check", Right(16).Size(56));
    Text(option, "Label", "", FieldText.Sized(40), Fill(24, 0, 80, 0));
    AddClickable<engine::Toggle>(option).checkmark = highlight.Owner();
}

void BuildOptionList(engine::Object& root) {
    auto& list = Shape(root, "Options", "kit/bubble", color::White, Top().Wide());
    // Takes the touches that land on the padding around the options, which would otherwise reach
    // what lies behind the list.
    list.SetHitTarget(true);
    ArrangeInColumn(list, {.gap = 0, .padding = {16, 24, 16, 16}});
    BuildOption(list.Owner());
}

} // namespace

engine::Toggle& Checkbox(Parent parent, std::string name, const Place& place) {
    auto& frame = FieldFrame(parent, std::move(name), place.OrSize({CheckboxSide, CheckboxSide}));
    frame.SetBorderScale(0.8f);
    // Widens the touch area by half of what the side lacks on each edge, so that 84 plus two
    // margins makes MinTouch.
    frame.SetHitMargin(engine::Vec2{1.0f, 1.0f} * (size::MinTouch - CheckboxSide) / 2.0f);
    auto& toggle = AddClickable<engine::Toggle>(frame);
    toggle.checkmark = Hidden(Picture(frame, "Check", "kit/check", Fill(6, 8, -6, -4))).Owner();
    return toggle;
}

SwitchParts::operator Parent() const {
    return frame;
}

SwitchParts Switch(Parent parent, std::string name, const Place& place) {
    auto& frame =
        Shape(parent, std::move(name), "kit/switch-off", color::White, place.OrSize(SwitchSize));
    frame.SetHitTarget(true);
    frame.SetHitMargin({0.0f, (size::MinTouch - frame.GetTransform().Size().y) / 2.0f});
    auto& button = AddClickable<engine::Button>(frame);
    button.image = frame;

    constexpr float KnobSide = 100.0f;
    // Puts the knob's centre in the middle of a round end. At the default size this is (184 - 88)
    // / 2 = 48, which leaves 44, half the height, to the edge. The width is read from the frame,
    // so a wider switch has a longer travel: 300 gives 106.
    const float travel = (frame.GetTransform().Size().x - SwitchSize.y) / 2.0f;
    const Place on = Centre(travel).Size(KnobSide);
    const Place off = Centre(-travel).Size(KnobSide);
    // The knob starts at the off place. Both texts share its anchoring and size, so either one's
    // local position can be given to the knob as it is. The off sprite is read from the frame
    // while it still shows it.
    return {.button = button,
            .frame = frame,
            .knob = Picture(frame, "Knob", "kit/knob", off),
            .onText = Text(frame, "On", "", style::Small, on),
            .offText = Text(frame, "Off", "", style::Small, off),
            .frameOn = engine::Sprite::Load("kit/switch-on"),
            .frameOff = frame.GetSprite()};
}

engine::Dropdown& Dropdown(Parent parent, std::string name, const Place& place) {
    auto& frame = FieldFrame(parent, std::move(name), place.OrWideIn(parent).OrSize(FieldSize));
    auto& dropdown = AddClickable<engine::Dropdown>(frame);
    // The right inset of 100 clears the arrow, which takes up 26 + 60 = 86.
    dropdown.caption = Text(frame, "Label", "", FieldText, Fill(36, 6, 100, 12));
    Picture(frame, "Arrow", "kit/arrow", Right(26, -3).Size(60)).SetColor(color::Rose);

    // Switched off before it is filled, so that nothing in it takes this for an opening.
    engine::Object& list = Hidden(Box(frame, "Template", Bottom(-8).Wide()));
    BuildOptionList(list);
    dropdown.listTemplate = list;
    return dropdown;
}

engine::TextInput& TextField(Parent parent, std::string name, const std::string& placeholderKey,
                             const Place& place) {
    auto& frame = FieldFrame(parent, std::move(name), place.OrWideIn(parent).OrSize(FieldSize));
    engine::Object& window = Box(frame, "Window", Fill(28, 6, 28, 12));
    window.Add<engine::RectMask>();
    const TextStyle hint = style::Caption.Sized(40).Left();
    const Place line = Fill(6, 0, 6, 0);
    engine::Text& placeholder = Label(window, "Placeholder", placeholderKey, hint, line);

    engine::Text& label = Text(window, "Text", "", FieldText, line);
    // ApplyStyle has made this text shrink to fit, which would change the size of the letters
    // while the player types. The format is read, changed and written back so that the rest of the
    // style stays.
    label.SetKind(engine::TextKind::Basic);
    engine::TextFormat format = label.GetFormat();
    format.autoSize = false;
    label.SetFormat(format);

    auto& input = frame.Owner().Add<engine::TextInput>();
    input.label = label;
    input.placeholder = placeholder.Owner();
    // A child of the label, so it moves along with the text. Its image is switched off here rather
    // than its object, and the input holds the reference to show it by.
    input.caret = Shape(label, "Caret", "kit/pill", color::Pink, Left().Size(5, 56));
    input.caret->SetEnabled(false);
    return input;
}

} // namespace kit
