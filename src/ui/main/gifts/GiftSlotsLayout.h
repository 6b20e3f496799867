#pragma once

namespace engine {
class Object;
}

class GamePlayUI;

// Fills a box at the screen's left edge with the column of gift slots.
void BuildGiftSlots(engine::Object& box, GamePlayUI& screen);
