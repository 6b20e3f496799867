/*
 * Builds bars and sliders from a track and an inset fill that grows with the value. Bar adds a
 * text, Meter puts a locked slider on a Bar, and Slider adds a knob and a taller root to touch.
 */
#include "ui/kit/Bars.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Panels.h"

namespace kit {
namespace {

constexpr engine::Vec2 BarSize{520.0f, 56.0f};
constexpr float FillInset = 6.0f;
constexpr float SliderTrackHeight = 44.0f;

engine::Image& AddFill(engine::Image& track, Tone tone) {
    auto& fill = Box(track, "Fill", Fill(FillInset)).Add<engine::Image>(BarSprite(tone));
    fill.SetFillMode(engine::FillMode::Grow);
    fill.SetFillAmount(0.0f);
    // More than any bar needs: the border then shrinks to exactly round ends.
    fill.SetBorderScale(2.0f);
    return fill;
}

engine::Image& Track(Parent parent, std::string name, const Place& place) {
    engine::Image& track = Shape(parent, std::move(name), "kit/bar-track", color::White, place);
    track.SetBorderScale(2.0f);
    return track;
}

} // namespace

// Children given a bar as their parent hang on the track, not on the fill.
BarParts::operator Parent() const {
    return track;
}

BarParts Bar(Parent parent, std::string name, Tone tone, const Place& place) {
    engine::Image& track = Track(parent, std::move(name), place.OrWideIn(parent).OrSize(BarSize));
    engine::Image& fill = AddFill(track, tone);
    // The negative insets let the text box reach 4 past the track above and below, 64 high on a
    // bar of 56.
    return {track, fill, Text(track, "Text", "", style::Small, Fill(16, -4, 16, -4))};
}

engine::Slider& Meter(Parent parent, std::string name, Tone tone, const Place& place) {
    const BarParts bar = Bar(parent, std::move(name), tone, place);
    auto& slider = bar.track.Owner().Add<engine::Slider>();
    slider.fill = bar.fill;
    slider.SetInteractable(false);
    return slider;
}

engine::Slider& Slider(Parent parent, std::string name, Tone tone, const Place& place) {
    engine::Object& root =
        Box(parent, std::move(name), place.OrWideIn(parent).OrSize({BarSize.x, size::MinTouch}));
    // The root takes the touches, so the finger has more height than the track shows.
    root.Add<engine::HitArea>();
    engine::Image& fill = AddFill(Track(root, "Track", Wide(SliderTrackHeight, 16)), tone);
    // Insets keep the knob's travel off the ends: 520 wide leaves 432.
    engine::Object& travel = Box(root, "Travel", Fill(44, 0, 44, 0));

    auto& slider = root.Add<engine::Slider>();
    slider.fill = fill;
    slider.handle = Picture(travel, "Knob", "kit/knob").Owner();
    slider.SetValueSilently(0.0f);
    return slider;
}

} // namespace kit
