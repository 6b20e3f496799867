#pragma once

#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace engine {
class Text;
}

// Texts shrink until they fit their rectangle. One that is not placed fills its parent; in a
// column it takes the width and the height that it needs, and in a row the width that it needs. A
// place without a width or a height fits that side to the text.
namespace kit {

// The text of a key, in the player's language. The key "" leaves the text to code.
engine::Text& Label(Parent parent, std::string name, const std::string& key,
                    const TextStyle& style = style::Body, const Place& place = {});

// A text that code will write, or that is the same in every language.
engine::Text& Text(Parent parent, std::string name, const std::string& text,
                   const TextStyle& style = style::Body, const Place& place = {});

// For a new text that was made some other way.
void ApplyStyle(engine::Text& text, const TextStyle& style);

// Lets a text that fits its width grow no wider than this; it shrinks instead.
void LimitWidth(engine::Text& text, float maxWidth);

} // namespace kit
