/*
 * Joins an address prefix for the kind of widget with the name of a tone and loads the sprite
 * found there. Bars and ribbons first swap the tones that have no art of their own; cards look up
 * a whole address instead.
 */
#include "ui/kit/Theme.h"

#include <array>
#include <string>

namespace kit {
namespace {

// In the order of the enumerations.
constexpr std::array ToneNames{"primary", "buy",   "coin", "skill",   "ad",
                               "alert",   "plain", "dark", "disabled"};
constexpr std::array CardAddresses{"kit/card",      "kit/card-gold",   "kit/card-pink",
                                   "kit/card-mint", "kit/card-violet", "kit/card-locked"};

// The name is picked by the tone's number, and `at` throws for a number past the table.
engine::Sprite Toned(const std::string& prefix, Tone tone) {
    return engine::Sprite::Load(prefix + ToneNames.at(static_cast<std::size_t>(tone)));
}

bool IsNeutral(Tone tone) {
    return tone == Tone::Plain || tone == Tone::Dark;
}

} // namespace

engine::Sprite ButtonSprite(Tone tone) {
    return Toned("kit/button-", tone);
}

engine::Sprite RoundButtonSprite(Tone tone) {
    return Toned("kit/round-", tone);
}

engine::Sprite BarSprite(Tone tone) {
    return Toned("kit/bar-", IsNeutral(tone) ? Tone::Disabled : tone);
}

// Tone::Plain gives "kit/ribbon-skill" here, but "kit/bar-disabled" for a bar.
engine::Sprite RibbonSprite(Tone tone) {
    return Toned("kit/ribbon-", IsNeutral(tone) || tone == Tone::Disabled ? Tone::Skill : tone);
}

engine::Sprite CardSprite(CardTone tone) {
    return engine::Sprite::Load(CardAddresses.at(static_cast<std::size_t>(tone)));
}

} // namespace kit
