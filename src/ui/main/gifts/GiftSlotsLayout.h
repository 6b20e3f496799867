#pragma once

#include "ui/ScreenNames.h"

namespace engine {
class Object;
}

// Fills a box at the screen's left edge with the column of gift slots.
void BuildGiftSlots(engine::Object& box, GamePlayUI& screen);
