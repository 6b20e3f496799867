#pragma once

namespace engine {
class Object;
}

class GamePlayUI;

// Fills a box on the main screen with the two buttons and their countdowns.
void BuildBoosters(engine::Object& box, GamePlayUI& screen);

void BuildDoubleCoinsPopup(engine::Object& root);
void BuildAutoClickPopup(engine::Object& root);
