#pragma once

#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

#include <optional>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// Buttons sink when pressed and turn grey while not interactable. A click makes the interface's
// sound and a light haptic, unless its listeners have made a sound of their own.
namespace kit {

struct ButtonOptions {
    // A key to translate, or else a text that code may rewrite. With neither there is no label.
    std::string key{};
    std::optional<std::string> text{};
    // A sprite's address.
    std::string icon{};
    Tone tone = Tone::Primary;
    // The icon above the label, as in the main menu, rather than before it.
    bool isStacked = false;
    bool isRound = false;
    // 0 suits the button's height.
    float textSize = 0.0f;
};

// Assign it to a Ref to the button, or use it as the parent of a marker or tag.
struct ButtonParts {
    engine::Button& button;
    // Also the button's `image`. Give it another ButtonSprite to change the tone.
    engine::Image& face;
    // What sinks with the face: the parent for anything more that is printed on the button.
    engine::Object& content;
    // Null when not asked for.
    engine::Text* label = nullptr;
    engine::Image* icon = nullptr;

    operator engine::Ref<engine::Button>() const;
    operator Parent() const;
};

ButtonParts Button(Parent parent, std::string name, const ButtonOptions& options,
                   const Place& place = {});
ButtonParts Button(Parent parent, std::string name, const std::string& key, Tone tone,
                   const Place& place = {});

// Round, with only an icon.
ButtonParts IconButton(Parent parent, std::string name, std::string icon, Tone tone = Tone::Dark,
                       const Place& place = {});
// A red cross, in the top right corner unless placed.
ButtonParts CloseButton(Parent parent, std::string name = "Close", const Place& place = {});
// A coin and a price that code writes.
ButtonParts PriceButton(Parent parent, std::string name, const Place& place = {});

struct SalePriceParts {
    engine::Object& group;
    // Struck out, and hidden until code shows it for a discount.
    engine::Text& oldPrice;
    engine::Text& price;
};

// A coin price on a button's face, with room above it for the price before a discount. Kept on
// the face, where nothing that lies over the button can hide it.
SalePriceParts SalePrices(const ButtonParts& button);
// A reward for watching an ad, or for a ticket. The key "" leaves the text to code.
ButtonParts AdButton(Parent parent, std::string name, const std::string& key,
                     const Place& place = {});
ButtonParts TicketButton(Parent parent, std::string name, const std::string& key,
                         const Place& place = {});
// Only words, for the way out that should not catch the eye.
ButtonParts TextButton(Parent parent, std::string name, const std::string& key,
                       const Place& place = {});

// Makes a button of anything, such as a card or a picture; it shrinks a little when pressed.
engine::Button& MakeButton(Parent object);
// An invisible button that gives no sign of being pressed. It fills its parent unless placed.
engine::Button& TapArea(Parent parent, std::string name, const Place& place = {});

} // namespace kit
