/*
 * Builds the widgets of the phone's screens in code. AddLayer makes the canvas they stand on, and
 * Box does the placing for the others: Panel, Picture and Label each add an image or a text to a
 * box. Button and SimulatedBadge are panels with a caption.
 */
#include "desktop/SystemWidgets.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace desktop::system {

namespace {

constexpr int LayerOrder = 32000;
constexpr float SmallestTextSize = 24.0f;
constexpr float ButtonTextSize = 44.0f;
constexpr float PressedScale = 0.96f;
constexpr Vec2 BadgeSize{250.0f, 60.0f};
constexpr Color BadgeColor = Color::Hex(0xFFD54A);
constexpr float BadgeTextSize = 30.0f;

// The label copies the panel's size as it is now, so the panel must have been placed before. The
// default anchor and offset centre it.
void Caption(const engine::Image& panel, std::string_view text, const LabelStyle& style) {
    Label(panel.Owner(), "Label", text, style, {.size = panel.GetTransform().Size()});
}

} // namespace

Object& AddLayer(std::string name, const engine::Template& build) {
    return engine::Scenes::Persistent().AddChild(std::move(name), [&build](Object& layer) {
        // The canvas is added first, so `build` finds it in place.
        layer.Add<engine::Canvas>(LayerOrder);
        build(layer);
    });
}

Object& Box(Object& parent, std::string name, const Place& place) {
    Object& box = parent.AddChild(std::move(name));
    engine::Transform& transform = box.GetTransform();
    transform.SetAnchor(place.anchor);
    transform.SetSizeDelta(place.size);
    // Moves from the anchor point to the middle of the box. With TopRight, an offset of (-20, -20)
    // and a size of 250 by 60, the position is (-20 - 125, -20 - 30) = (-145, -50). With Middle,
    // the offset is used unchanged.
    transform.SetPosition(place.offset + (Middle - place.anchor) * place.size);
    return box;
}

engine::Image& Panel(Object& parent, std::string name, Color color, const Place& place) {
    Object& box = Box(parent, std::move(name), place);
    auto& panel = box.Add<engine::Image>(engine::Sprite::Find("system/rounded"));
    panel.SetColor(color);
    return panel;
}

engine::Image& Picture(Object& parent, std::string name, std::string_view address,
                       const Place& place) {
    Object& box = Box(parent, std::move(name), place);
    auto& picture = box.Add<engine::Image>(engine::Sprite::Find(address));
    picture.SetPreservesAspect(true);
    return picture;
}

engine::Text& Label(Object& parent, std::string name, std::string_view text,
                    const LabelStyle& style, const Place& place) {
    Object& box = Box(parent, std::move(name), place);
    auto& label = box.Add<engine::Text>(text, engine::TextKind::Basic);
    // The style's size is the upper limit, from which text may shrink to SmallestTextSize.
    label.SetAutoSize(SmallestTextSize, style.size);
    label.SetColor(style.color);
    label.SetAlignment(style.alignment);
    return label;
}

engine::Button& Button(Object& parent, std::string name, std::string_view text, Emphasis emphasis,
                       const Place& place) {
    const bool isStrong = emphasis == Emphasis::Strong;
    // The face takes the button's name and also carries the Button component, so both are found
    // under that name.
    engine::Image& face = Panel(parent, std::move(name), isStrong ? Accent : Mist, place);
    face.SetHitTarget(true);
    Caption(face, text, {.size = ButtonTextSize, .color = isStrong ? Paper : Ink});

    auto& button = face.Owner().Add<engine::Button>();
    // Runs at each change of state, so the same handler shrinks the face on a press and restores
    // it afterwards.
    const auto showPress = [&button] {
        button.GetTransform().SetScale(button.IsPressed() ? PressedScale : 1.0f);
    };
    button.onStateChanged.Add({&button, showPress});
    return button;
}

Object& SimulatedBadge(Object& parent, Vec2 anchor, Vec2 offset) {
    const engine::Image& badge =
        Panel(parent, "Simulated", BadgeColor, {anchor, offset, BadgeSize});
    Caption(badge, "SIMULATED", {.size = BadgeTextSize});
    return badge.Owner();
}

} // namespace desktop::system
