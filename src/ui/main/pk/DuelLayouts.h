#pragma once

#include "ui/ScreenNames.h"

namespace engine {
class Object;
}

// Fills a box that covers the main screen with the score board of a duel.
void BuildDuelHud(engine::Object& box, GamePlayUI& screen);

void BuildPkWinLosePopup(engine::Object& root);
void BuildPkRequestPopup(engine::Object& root);
void BuildPkPopup(engine::Object& root);
