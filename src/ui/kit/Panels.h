#pragma once

#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// Pictures, and the surfaces that things stand on. Surfaces fill their parent unless placed. Only
// Panel and Backdrop stop pointers; for others, call SetHitTarget on the result.
namespace kit {

// A sprite in its own proportions, and in its own size unless placed. With the address "" it shows
// nothing until code gives it a sprite.
engine::Image& Picture(Parent parent, std::string name, std::string_view address,
                       const Place& place = {});

// A sprite stretched or nine-sliced over the place. These are white, for tinting: "kit/rounded",
// "kit/outline", "kit/pill", "kit/circle", "kit/ring", "kit/glow", "kit/rays", "kit/shadow" and
// "kit/fade" (solid at the bottom). The address "" is a plain rectangle.
engine::Image& Shape(Parent parent, std::string name, std::string_view address,
                     engine::Color tint = color::White, const Place& place = {});

// Paper with an ink outline and a pink rim, as under a dialog.
engine::Image& Panel(Parent parent, std::string name, const Place& place = {});
// A raised row or tile on paper.
engine::Image& Card(Parent parent, std::string name, CardTone tone = CardTone::White,
                    const Place& place = {});
// A hollow in paper, for a picture or a list.
engine::Image& Well(Parent parent, std::string name, const Place& place = {});
// Dark glass under text on the room.
engine::Image& Glass(Parent parent, std::string name, const Place& place = {});
// The same with round ends, or in any colour.
engine::Image& Pill(Parent parent, std::string name, const Place& place = {},
                    engine::Color tint = color::Glass);
// A white speech bubble; its tail is the child "Tail", at the middle of the bottom.
engine::Image& Bubble(Parent parent, std::string name, const Place& place = {});
// Dims all that is behind it.
engine::Image& Backdrop(Parent parent, std::string name = "Background");

// A surface with a text on it.
struct Plate {
    engine::Image& image;
    engine::Text& text;

    operator Parent() const;
};

// A title on a banner with tails. The key "" leaves the text to code.
Plate Ribbon(Parent parent, std::string name, const std::string& key, Tone tone = Tone::Primary,
             const Place& place = {});

// A small red sticker such as "NEW" or "-50%". The key "" leaves the text to code.
Plate Tag(Parent parent, std::string name, const std::string& key, const Place& place = {});

// An icon and a number on a pill of glass, as for the coins. The icon is the child "Icon".
Plate Counter(Parent parent, std::string name, std::string_view icon, const Place& place = {});

// An icon and a text side by side, centred together whatever the text's length.
struct AmountParts {
    engine::Object& root;
    engine::Image& icon;
    engine::Text& text;

    operator Parent() const { return root; }
};
AmountParts Amount(Parent parent, std::string name, std::string_view icon,
                   const TextStyle& style = style::Reward, const Place& place = {});

} // namespace kit
