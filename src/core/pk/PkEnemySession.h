#pragma once

#include "engine/assets/Sprite.h"

#include <string>

// The rival of one duel.
struct PkEnemySession {
    // Which of the rivals' looks she has.
    int VisualIndex = -1;
    std::string Name;
    engine::Sprite Avatar;
    int RankIndex = -1;
    std::string RankName;

    bool IsValid() const;
};
