/*
 * Builds a price with a red line across it, and later fills that price in or hides it.
 */
#include "ui/screens/offers/OldPrice.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/values/Text.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Panels.h"

engine::Text& BuildOldPrice(kit::Parent parent, const kit::Place& place) {
    using namespace kit;
    engine::Text& price = Text(parent, "OldPrice", "", style::Caption.Sized(38).Heavy(), place);
    // The line is built under the text, so switching off the text's object in ShowOldPrice takes
    // the line with it.
    Pill(price, "Line", Centre().Wide(3, -6), color::Red).GetTransform().SetRotation(6);
    return price;
}

void ShowOldPrice(engine::Ref<engine::Text> text, const std::optional<std::string>& label) {
    if (!text) {
        return;
    }
    const bool isShown = label && !engine::IsBlank(*label);
    text->Owner().SetActive(isShown);
    if (isShown) {
        text->SetText(*label);
    }
}
