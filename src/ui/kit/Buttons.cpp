/*
 * Builds the kit's buttons. Most makers only fill in ButtonOptions and call the main Button, which
 * creates the root, joins face, control and content, and has Print lay out icon and label in
 * proportion to the height. MakeButton instead turns an existing object into a button that shrinks
 * when pressed, and TextButton builds on it. TapArea makes a bare area to press.
 */
#include "ui/kit/Buttons.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "ui/kit/ButtonFace.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Panels.h"
#include "ui/kit/PressFeedback.h"

namespace kit {
namespace {

constexpr float RoundSide = 112.0f;
constexpr float CloseSide = 104.0f;
constexpr float SidePadding = 22.0f;
constexpr float IconGap = 12.0f;
// Reached at a height of about 155, where the lip's share of 0.11 comes to 17.
constexpr float MaxLip = 17.0f;
constexpr float MaxTextSize = 54.0f;

// In shares of the button's height.
constexpr float LipShare = 0.11f;
constexpr float TextShare = 0.35f;
constexpr float IconShare = 0.56f;
constexpr float StackedTextShare = 0.22f;

// Keeps a label that fits its text within what the row's icon leaves of the button, whose width
// may not be known until it is laid out.
class LabelLimit final : public engine::Layout {
public:
    // The reserved width is what the icon, the gap and the side padding take from the button.
    LabelLimit(engine::Text& label, float reserved) : _label(label), _reserved(reserved) {}

private:
    bool Refresh() override {
        const float room = std::max(GetTransform().Size().x - _reserved, 0.0f);
        // Reporting no change when the room is the same lets the layout come to rest.
        if (room == _room || !_label) {
            return false;
        }
        _room = room;
        LimitWidth(*_label, room);
        return true;
    }

    engine::Ref<engine::Text> _label;
    float _reserved;
    // Room is never below zero, so this start value makes the first pass set a limit.
    float _room = -1.0f;
};

// A small button can still be hit with a thumb.
void ReachMinimumTouch(engine::Graphic& graphic) {
    // A length of zero or less belongs to a stretched axis, whose real size is not known here, so
    // it gets no margin. A side 20 short of the minimum gets 10 at each end.
    const auto margin = [](float length) {
        return length > 0.0f ? std::max((size::MinTouch - length) / 2.0f, 0.0f) : 0.0f;
    };
    const engine::Vec2 ownSize = graphic.GetTransform().SizeDelta();
    graphic.SetHitMargin({margin(ownSize.x), margin(ownSize.y)});
}

// An explicit text size is taken as given; only the natural one is clamped. A natural 70 becomes
// 54. The key wins over the literal text when both are set.
engine::Text& AddLabel(Parent parent, const ButtonOptions& options, float naturalSize,
                       const Place& place) {
    const TextStyle look = options.tone == Tone::Plain ? style::Heading : style::Outlined;
    const TextStyle sized =
        look.Sized(options.textSize > 0.0f ? options.textSize
                                           : std::clamp(naturalSize, size::MinText, MaxTextSize));
    return options.key.empty() ? Text(parent, "Label", options.text.value_or(""), sized, place)
                               : Label(parent, "Label", options.key, sized, place);
}

// At a height of 200, and if the text minimum does not apply, the text is 44, its box 57.2 and the
// box's top 71.2 from the bottom. The icon starts at 65.2, reaching 6 into the label's box.
void PrintStacked(ButtonParts& parts, const ButtonOptions& options, float height) {
    const float textSize = std::max(height * StackedTextShare, size::MinText);
    const float labelHeight = textSize * 1.3f;
    const float labelTop = height * 0.07f + labelHeight;
    parts.icon =
        &Picture(parts.content, "Icon", options.icon, Fill(10, labelTop - 6, 10, height * 0.07f));
    parts.label = &AddLabel(parts.content, options, textSize,
                            Bottom(labelTop - labelHeight).Wide(labelHeight, 14));
}

void PrintInRow(ButtonParts& parts, const ButtonOptions& options, float height) {
    const float iconSide = height * IconShare;
    engine::Object& row = Row(parts.content, "Row", {.gap = IconGap}, Fill());
    parts.icon = &Picture(row, "Icon", options.icon, Size(iconSide));
    parts.label = &AddLabel(row, options, height * TextShare, {});
    // Without the limit a long text would run past the button. With a height of 100 the icon takes
    // 56, the gap 12 and the padding 44, so a button 300 wide leaves the label 188.
    row.Add<LabelLimit>(*parts.label, iconSide + IconGap + 2.0f * SidePadding);
}

void Print(ButtonParts& parts, const ButtonOptions& options, float height) {
    // The text counts by being set, whatever it holds, so buttons made from a key get a label
    // object even if that key is empty.
    const bool hasLabel = !options.key.empty() || options.text;
    if (options.icon.empty()) {
        if (hasLabel) {
            parts.label = &AddLabel(parts.content, options, height * TextShare,
                                    Fill(SidePadding, 6, SidePadding, 6));
        }
    } else if (!hasLabel) {
        // An icon on its own scales with the button, with 16 percent of the height as margin on
        // each side.
        parts.icon = &Picture(parts.content, "Icon", options.icon, Fill(height * 0.16f));
    } else if (options.isStacked) {
        PrintStacked(parts, options, height);
    } else {
        PrintInRow(parts, options, height);
    }
}

ButtonParts RewardButton(Parent parent, std::string name, const std::string& key, std::string icon,
                         Tone tone, const Place& place) {
    return Button(parent, std::move(name),
                  {.key = key, .text = "", .icon = std::move(icon), .tone = tone}, place);
}

} // namespace

ButtonParts::operator engine::Ref<engine::Button>() const {
    return button;
}

// Children given the parts as their parent hang on the root, so they stay put when the face sinks.
// Use content for what should move with it.
ButtonParts::operator Parent() const {
    return button;
}

ButtonParts Button(Parent parent, std::string name, const ButtonOptions& options,
                   const Place& place) {
    // The extra height is for the lip: 124.3 less a lip of 13.7 leaves a face 110.6 high and 112
    // wide, close to round.
    const engine::Vec2 roundSize{RoundSide, RoundSide * (1.0f + LipShare)};
    engine::Object& root =
        Box(parent, std::move(name), place.OrSize(options.isRound ? roundSize : size::Button));
    // A stretched button's height is not known yet; it is printed like one of the usual size.
    const float ownHeight = root.GetTransform().SizeDelta().y;
    const float height = ownHeight > 0.0f ? ownHeight : size::Button.y;
    const float lip = std::min(height * LipShare, MaxLip);

    // One choice serves both sprites, so the disabled face keeps the shape of the enabled one.
    const auto sprite = options.isRound ? &RoundButtonSprite : &ButtonSprite;
    auto& face = root.Add<ButtonFace>(sprite(options.tone), sprite(Tone::Disabled), lip);
    auto& button = root.Add<engine::Button>();
    root.Add<ClickSound>(button);
    // Raised by the lip, so that icon and label centre on the face and not on the whole button.
    engine::Object& content = Box(root, "Content", Fill(0, lip, 0, 0));
    button.image = face;
    // The face reads its control and content on every update without checking them, so both must
    // be set here, before it first runs.
    face.control = button;
    face.content = content.Add<engine::CanvasGroup>();
    ReachMinimumTouch(face);

    // Icon and label stay unset unless Print makes them, so check them before use on a button that
    // may lack one.
    ButtonParts parts{button, face, content};
    Print(parts, options, height);
    return parts;
}

ButtonParts Button(Parent parent, std::string name, const std::string& key, Tone tone,
                   const Place& place) {
    return Button(parent, std::move(name), {.key = key, .text = "", .tone = tone}, place);
}

ButtonParts IconButton(Parent parent, std::string name, std::string icon, Tone tone,
                       const Place& place) {
    return Button(parent, std::move(name), {.icon = std::move(icon), .tone = tone, .isRound = true},
                  place);
}

// Slightly smaller than other round buttons, with the same allowance for the lip: 104 wide and
// 115.4 high.
ButtonParts CloseButton(Parent parent, std::string name, const Place& place) {
    return IconButton(parent, std::move(name), "kit/close", Tone::Alert,
                      place.Or(TopRight(size::Gap, size::Gap))
                          .OrSize({CloseSide, CloseSide * (1.0f + LipShare)}));
}

ButtonParts PriceButton(Parent parent, std::string name, const Place& place) {
    return Button(parent, std::move(name), {.text = "0", .icon = "ui/coin", .tone = Tone::Buy},
                  place);
}

SalePriceParts SalePrices(const ButtonParts& button) {
    // The coin hangs on the price and the stroke on the old price, so that each goes with its text.
    auto& prices = Column(button.content, "GridTextPrices", {.gap = -6}, Fill(66, 4, 12, 4));
    auto& oldPrice = Text(prices, "TextPriceSaleOff", "", style::Small.Sized(28), Size(130, 34));
    Shape(oldPrice, "Stroke", "kit/pill", color::Red, Size(104, 4)).GetTransform().SetRotation(8);
    // Hides the stroke too, as its child. Code that has an old price to show switches this one
    // object on.
    oldPrice.Owner().SetActive(false);
    auto& price = Text(prices, "TextPrice", "", style::Outlined.Sized(46), Wide(58));
    Picture(price, "Coin", "ui/coin", Left(-50).Size(56));
    return {prices, oldPrice, price};
}

ButtonParts AdButton(Parent parent, std::string name, const std::string& key, const Place& place) {
    return RewardButton(parent, std::move(name), key, "ui/play_ad", Tone::Ad, place);
}

ButtonParts TicketButton(Parent parent, std::string name, const std::string& key,
                         const Place& place) {
    return RewardButton(parent, std::move(name), key, "ui/ticket", Tone::Skill, place);
}

// A flat pill without a lip, so the press shows through the shrink that MakeButton adds.
ButtonParts TextButton(Parent parent, std::string name, const std::string& key,
                       const Place& place) {
    auto& face = Shape(parent, std::move(name), "kit/pill", color::Lilac,
                       place.OrSize({size::Button.x, 88.0f}));
    engine::Object& content = Box(face, "Content");
    const TextStyle look = style::Caption.Sized(38).Heavy();
    engine::Text& label = Label(content, "Label", key, look, Fill(SidePadding, 0, SidePadding, 0));
    return {MakeButton(face), face, content, &label};
}

engine::Button& MakeButton(Parent object) {
    // An existing graphic takes the hits itself; an object without one gets a hit area, as a
    // button needs something to be hit.
    auto* graphic = object->Get<engine::Graphic>();
    if (!graphic) {
        graphic = &object->Add<engine::HitArea>();
    }
    graphic->SetHitTarget(true);
    ReachMinimumTouch(*graphic);

    auto& button = object->Add<engine::Button>();
    // Stays null when the object has no image, as with a bare hit area.
    button.image = object->Get<engine::Image>();
    object->Add<ClickSound>(button);
    object->Add<PressShrink>(button);
    return button;
}

// Has no click sound, no shrink and no added margin, so it answers exactly within its place.
engine::Button& TapArea(Parent parent, std::string name, const Place& place) {
    engine::Object& area = Box(parent, std::move(name), place);
    area.Add<engine::HitArea>();
    return area.Add<engine::Button>();
}

} // namespace kit
