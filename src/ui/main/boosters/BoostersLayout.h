#pragma once

#include "ui/ScreenNames.h"

namespace engine {
class Object;
}

// Fills a box on the main screen with the two buttons and their countdowns.
void BuildBoosters(engine::Object& box, GamePlayUI& screen);

void BuildDoubleCoinsPopup(engine::Object& root);
void BuildAutoClickPopup(engine::Object& root);
