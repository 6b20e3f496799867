#pragma once

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>
#include <string_view>

// The plain look of the phone's own screens, which must not be mistaken for the game's.
namespace desktop::system {

inline constexpr engine::Color Paper = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color Mist = engine::Color::Hex(0xECEFF4);
inline constexpr engine::Color Ink = engine::Color::Hex(0x1F2430);
inline constexpr engine::Color FaintInk = engine::Color::Hex(0x667085);
inline constexpr engine::Color Accent = engine::Color::Hex(0x2563EB);
inline constexpr engine::Color Shade = engine::Color::Hex(0x0B0E14, 0.66f);

// Points of a rectangle, as fractions from its bottom left.
inline constexpr engine::Vec2 TopLeft{0, 1};
inline constexpr engine::Vec2 Top{0.5f, 1};
inline constexpr engine::Vec2 TopRight{1, 1};
inline constexpr engine::Vec2 Left{0, 0.5f};
inline constexpr engine::Vec2 Middle{0.5f, 0.5f};
inline constexpr engine::Vec2 Right{1, 0.5f};
inline constexpr engine::Vec2 Bottom{0.5f, 0};

// A rectangle whose `anchor` point lies at `offset` from the same point of its parent.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset;
    engine::Vec2 size;
};

struct LabelStyle {
    float size = 40.0f;
    engine::Color color = Ink;
    engine::TextAlignment alignment = engine::TextAlignment::Center;
};

enum class Emphasis { Strong, Quiet };

// A canvas above all of the game's, which outlives scenes.
engine::Object& AddLayer(std::string name, const engine::Template& build);

engine::Object& Box(engine::Object& parent, std::string name, const Place& place);
// Round-cornered.
engine::Image& Panel(engine::Object& parent, std::string name, engine::Color color,
                     const Place& place);
engine::Image& Picture(engine::Object& parent, std::string name, std::string_view address,
                       const Place& place);
// Wraps, and shrinks to fit.
engine::Text& Label(engine::Object& parent, std::string name, std::string_view text,
                    const LabelStyle& style, const Place& place);
// Scripts tap it by its name.
engine::Button& Button(engine::Object& parent, std::string name, std::string_view text,
                       Emphasis emphasis, const Place& place);
engine::Object& SimulatedBadge(engine::Object& parent, engine::Vec2 anchor, engine::Vec2 offset);

} // namespace desktop::system
