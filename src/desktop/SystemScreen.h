#pragma once

#include "engine/scene/Object.h"
#include "engine/values/Color.h"

#include <string>

namespace desktop {

// A screen of the phone's own, such as the store's or an ad's, that covers the game and takes its
// focus. A phone would also pause the game, but here the game's frames are what draws the screen;
// so the game hears of its pause as the screen closes, just before it is resumed.
class SystemScreen final : public engine::Component {
public:
    // The template fills the screen's object, which is as large as the window.
    static SystemScreen& Open(std::string name, engine::Color backdrop,
                              const engine::Template& build);
    void Close();

    // The pause and resume alone, for a visit that shows nothing.
    static void InterruptGame();
};

} // namespace desktop
