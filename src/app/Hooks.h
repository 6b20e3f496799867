#pragma once

// Connects the few calls that the lower layers make up into the game.
void SetHooks();
