/*
 * Makes texts and gives them their style. Label goes through Text, so both get the same box, style
 * and fitting; a label then also binds its key for translation. ApplyStyle must run before the
 * open sides are fitted, because the size depends on the font.
 */
#include "ui/kit/Labels.h"

#include "engine/text/Text.h"
#include "engine/ui/SizeFitter.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/localization/LocalizedTypography.h"

namespace kit {
namespace {

// In shares of the style's size.
constexpr float OutlineWidth = 0.115f;
constexpr float ShadowDrop = 0.06f;

LocalizationTextRole RoleOf(const TextStyle& style) {
    return style.isHeavy ? LocalizationTextRole::Display : LocalizationTextRole::Body;
}

engine::TextAlignment AlignmentOf(const TextStyle& style) {
    // The alignments count from the top left, three to a row, while alignY grows upwards and so is
    // flipped. Left and middle, 0 and 0.5, gives column 0 and row 1, hence 3.
    const int column = engine::RoundToInt(style.alignX * 2.0f);
    const int row = engine::RoundToInt((1.0f - style.alignY) * 2.0f);
    return static_cast<engine::TextAlignment>(row * 3 + column);
}

} // namespace

engine::Text& Label(Parent parent, std::string name, const std::string& key, const TextStyle& style,
                    const Place& place) {
    engine::Text& label = Text(parent, std::move(name), "", style, place);
    // Without a key there is no binding that could overwrite what code writes.
    if (!key.empty()) {
        TextBinding::Of(label).Bind(key, RoleOf(style), {});
    }
    return label;
}

engine::Text& Text(Parent parent, std::string name, const std::string& text, const TextStyle& style,
                   const Place& place) {
    engine::Object& object = Box(parent, std::move(name), place);
    auto& widget = object.Add<engine::Text>(text);
    ApplyStyle(widget, style);
    FitOpenSides(object);
    return widget;
}

void ApplyStyle(engine::Text& text, const TextStyle& style) {
    text.SetColor(style.color);
    text.SetFontSize(style.size);
    // A long translation shrinks to fit, but never below the smallest size that can be read.
    text.SetAutoSize(std::min(style.size, size::MinText), style.size);
    text.SetAlignment(AlignmentOf(style));
    text.SetWrap(style.wraps);
    if (style.isOutlined) {
        // A size of 100 gives an outline of 11.5 and a shadow 6 lower. A style without an outline
        // leaves any earlier one in place.
        text.SetOutline({color::Ink, style.size * OutlineWidth});
        text.SetShadow({color::Ink, {0.0f, -style.size * ShadowDrop}});
    }
    LocalizedTypography::Ensure(text.Owner(), RoleOf(style))->keepsDisplayFont = style.isHeavy;
}

void LimitWidth(engine::Text& text, float maxWidth) {
    // Does nothing to a text that has no fitter.
    if (auto* fitter = text.Owner().Get<engine::SizeFitter>()) {
        fitter->maxSize.x = maxWidth;
    }
}

} // namespace kit
