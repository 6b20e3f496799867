/*
 * Builds the pictures that the rest of the kit is drawn on, from plain images to plates with an
 * icon and a text. Everything but Amount, which is a row, rests on Surface, a box with an image.
 * Picture keeps a sprite's proportions and falls back on its size, while Shape tints a sprite and
 * takes the place as it is. The plates add a label from Labels, and convert to a Parent so that
 * more can be put on them.
 */
#include "ui/kit/Panels.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Labels.h"

namespace kit {
namespace {

constexpr engine::Vec2 RibbonSize{760.0f, 144.0f};
constexpr engine::Vec2 TagSize{140.0f, 56.0f};
constexpr engine::Vec2 CounterSize{320.0f, 76.0f};

engine::Image& Surface(Parent parent, std::string name, engine::Sprite sprite, const Place& place) {
    return Box(parent, std::move(name), place).Add<engine::Image>(std::move(sprite));
}

} // namespace

engine::Image& Picture(Parent parent, std::string name, std::string_view address,
                       const Place& place) {
    // Loaded before the box is made, because its size stands in for one that the place does not
    // give.
    const engine::Sprite sprite = engine::Sprite::Load(address);
    engine::Image& image = Surface(parent, std::move(name), sprite, place.OrSize(sprite.Size()));
    image.SetPreservesAspect(true);
    return image;
}

engine::Image& Shape(Parent parent, std::string name, std::string_view address, engine::Color tint,
                     const Place& place) {
    engine::Image& image = Surface(parent, std::move(name), engine::Sprite::Load(address), place);
    image.SetColor(tint);
    return image;
}

engine::Image& Panel(Parent parent, std::string name, const Place& place) {
    engine::Image& panel = Shape(parent, std::move(name), "kit/dialog", color::White, place);
    // Stops a tap on the panel from reaching a backdrop or button behind it.
    panel.SetHitTarget(true);
    return panel;
}

engine::Image& Card(Parent parent, std::string name, CardTone tone, const Place& place) {
    return Surface(parent, std::move(name), CardSprite(tone), place);
}

engine::Image& Well(Parent parent, std::string name, const Place& place) {
    return Shape(parent, std::move(name), "kit/well", color::White, place);
}

engine::Image& Glass(Parent parent, std::string name, const Place& place) {
    return Shape(parent, std::move(name), "kit/rounded", color::Glass, place);
}

engine::Image& Pill(Parent parent, std::string name, const Place& place, engine::Color tint) {
    return Shape(parent, std::move(name), "kit/pill", tint, place);
}

engine::Image& Bubble(Parent parent, std::string name, const Place& place) {
    engine::Image& bubble = Shape(parent, std::move(name), "kit/bubble", color::White, place);
    // Hangs 28 below the bubble's edge. It is an image of its own, so a new colour for the bubble
    // must be set on the tail as well.
    Picture(bubble, "Tail", "kit/bubble-tail", Bottom(-28).Floating());
    return bubble;
}

engine::Image& Backdrop(Parent parent, std::string name) {
    engine::Image& backdrop = Shape(parent, std::move(name), "", color::Dim, Fill());
    // Catches the taps meant for whatever the backdrop covers.
    backdrop.SetHitTarget(true);
    return backdrop;
}

Plate::operator Parent() const {
    return image;
}

Plate Ribbon(Parent parent, std::string name, const std::string& key, Tone tone,
             const Place& place) {
    auto& image = Surface(parent, std::move(name), RibbonSprite(tone), place.OrSize(RibbonSize));
    // The band is a share of the picture, whatever its height.
    engine::Text& text = Label(image, "Text", key, style::Title, Fill(132, 0, 132, 0));
    // The insets above and below are 0, so these shares alone set the text's height: on a ribbon
    // 144 high it runs from about 32 to 135. The insets of 132 at the sides leave 760 - 264 = 496
    // of the default width.
    text.GetTransform().SetAnchors({0.0f, 0.22f}, {1.0f, 0.94f});
    return {image, text};
}

Plate Tag(Parent parent, std::string name, const std::string& key, const Place& place) {
    auto& image = Shape(parent, std::move(name), "kit/tag", color::White, place.OrSize(TagSize));
    // On a tag of the default size the text has 140 - 32 = 108 by 56 - 8 = 48 to fit into.
    return {image, Label(image, "Text", key, style::Light.Sized(32).Heavy(), Fill(16, 4, 16, 4))};
}

Plate Counter(Parent parent, std::string name, std::string_view icon, const Place& place) {
    engine::Image& pill = Pill(parent, std::move(name), place.OrSize(CounterSize));
    // Stands out by 8 at the left, top and bottom, so at the default height of 76 it is 92 square.
    // It ends 84 from the left edge, and the text starts at 90.
    Picture(pill, "Icon", icon, Left(-8).Tall(92, -8));
    return {pill, Text(pill, "Text", "0", style::Light.Sized(44).Heavy(), Fill(90, 0, 26, 0))};
}

AmountParts Amount(Parent parent, std::string name, std::string_view icon, const TextStyle& style,
                   const Place& place) {
    constexpr float IconToText = 1.25f;
    constexpr float GapToText = 0.2f;
    // Gap and icon follow the text's size: a style of 40 gives a gap of 8 and an icon of 50. The
    // text keeps to one line, so a longer number widens the row instead of wrapping.
    engine::Object& row = Row(parent, std::move(name), {.gap = style.size * GapToText}, place);
    engine::Image& image = Picture(row, "Icon", icon, Size(style.size * IconToText));
    engine::Text& text = Text(row, "Text", "0", style.OneLine());
    return {row, image, text};
}

} // namespace kit
