#pragma once

#include "engine/assets/Sprite.h"
#include "engine/values/Color.h"

namespace kit {

// What a button, bar or ribbon is about, which gives it its colour.
enum class Tone {
    Primary,  // pink
    Buy,      // green: buy, confirm
    Coin,     // gold: coins, rewards
    Skill,    // violet
    Ad,       // blue: ads, tickets
    Alert,    // red: live, close
    Plain,    // white: the lesser choice
    Dark,     // on the room
    Disabled, // grey
};

enum class CardTone { White, Gold, Pink, Mint, Violet, Locked };

// For code that changes a widget's tone. The last three tones have no ribbon of their own, and
// Plain and Dark no bar: they get the nearest.
engine::Sprite ButtonSprite(Tone tone);
engine::Sprite RoundButtonSprite(Tone tone);
engine::Sprite BarSprite(Tone tone);
engine::Sprite RibbonSprite(Tone tone);
engine::Sprite CardSprite(CardTone tone);

namespace color {

inline constexpr auto White = engine::Color::White();
inline constexpr auto Ink = engine::Color::Hex(0x3A2352);
inline constexpr auto SoftInk = engine::Color::Hex(0x7E6699);
inline constexpr auto Paper = engine::Color::Hex(0xFFF6FB);
inline constexpr auto Lilac = engine::Color::Hex(0xEFE2F7);
inline constexpr auto Glass = engine::Color::Hex(0x1E1238, 0.66f);
inline constexpr auto Dim = engine::Color::Hex(0x140A28, 0.74f);

// Strong colours, for shapes and for text on paper.
inline constexpr auto Pink = engine::Color::Hex(0xFF4F98);
inline constexpr auto Green = engine::Color::Hex(0x17A877);
inline constexpr auto Amber = engine::Color::Hex(0xE88F0C);
inline constexpr auto Violet = engine::Color::Hex(0x6A4DF0);
inline constexpr auto Blue = engine::Color::Hex(0x1F9FD1);
inline constexpr auto Red = engine::Color::Hex(0xFF3B6B);

// Light colours, for outlined text and for text on glass.
inline constexpr auto Rose = engine::Color::Hex(0xFF8CC0);
inline constexpr auto Mint = engine::Color::Hex(0x7CF0C0);
inline constexpr auto Gold = engine::Color::Hex(0xFFE680);
inline constexpr auto Lavender = engine::Color::Hex(0xC9B8FF);
inline constexpr auto Sky = engine::Color::Hex(0x8FF0FA);

} // namespace color

// In canvas units.
namespace size {

inline constexpr float MinTouch = 110.0f;
inline constexpr float MinText = 28.0f;
inline constexpr float Gap = 24.0f;
inline constexpr engine::Vec2 Button{420.0f, 140.0f};

} // namespace size

// How a text is set. Start from one in `style` and adjust: style::Body.Left().Colored(color::Pink).
struct TextStyle {
    // The largest size; a text shrinks from there until it fits its rectangle.
    float size = 40.0f;
    engine::Color color = color::Ink;
    bool isHeavy = false;
    bool isOutlined = false;
    bool wraps = false;
    // Fractions of the rectangle from its bottom left.
    float alignX = 0.5f;
    float alignY = 0.5f;

    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(engine::Color tint) const { return With(&TextStyle::color, tint); }
    constexpr TextStyle Heavy() const { return With(&TextStyle::isHeavy, true); }
    constexpr TextStyle Outlined() const { return With(&TextStyle::isOutlined, true); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::wraps, false); }
    constexpr TextStyle Left() const { return With(&TextStyle::alignX, 0.0f); }
    constexpr TextStyle Right() const { return With(&TextStyle::alignX, 1.0f); }
    constexpr TextStyle Top() const { return With(&TextStyle::alignY, 1.0f); }
    constexpr TextStyle Bottom() const { return With(&TextStyle::alignY, 0.0f); }
};

namespace style {

// On paper.
inline constexpr TextStyle Heading{.size = 48.0f, .isHeavy = true};
inline constexpr TextStyle Body{.size = 40.0f, .wraps = true};
inline constexpr TextStyle Caption{.size = 32.0f, .color = color::SoftInk};

// On glass.
inline constexpr TextStyle Light{.size = 38.0f, .color = color::White};

// White with an ink outline: legible on anything.
inline constexpr TextStyle Outlined = Heading.Colored(color::White).Outlined();
inline constexpr TextStyle Small = Outlined.Sized(32.0f);
inline constexpr TextStyle Title = Outlined.Sized(60.0f);
inline constexpr TextStyle Reward = Outlined.Sized(80.0f).Colored(color::Gold);

} // namespace style

} // namespace kit
