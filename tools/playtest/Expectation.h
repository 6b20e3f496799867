#pragma once

#include "foundation/ui/PopupId.h"
#include "playtest/Line.h"

#include <functional>

namespace playtest {

// Something that a script says about the game, such as `save coin >= 10` or `no popup RatePopup`.
struct Expectation {
    std::function<bool()> holds;

    // What there is instead, for the failure's message.
    std::function<std::string()> found;
};

Expectation ReadExpectation(Line& line);
ZORTool::UI::PopupId ReadPopupId(Line& line);

} // namespace playtest
