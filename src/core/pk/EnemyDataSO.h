#pragma once

#include "core/pk/PkEnemySession.h"
#include "engine/values/Fields.h"

#include <optional>
#include <string>
#include <vector>

// The names and faces from which rivals are drawn. Blank names and missing faces are passed over.
struct EnemyDataSO {
    std::vector<std::string> EnemyName;
    std::vector<engine::Sprite> EnemyAvatar;

    // The packaged asset, or none when it is missing.
    static const EnemyDataSO* Get();

    // The excluded look is taken only when there is no other.
    std::optional<PkEnemySession> TryCreateRandomEnemy(int excludedVisualIndex, int rankIndex,
                                                       std::string rankName) const;
    std::optional<int> TryGetRandomAvatarIndex(int excludedVisualIndex) const;
    int CountValidAvatars(int excludedVisualIndex) const;
    engine::Sprite GetEnemyAvatar(int enemyIndex) const;

    std::optional<std::string> TryGetRandomName() const;
    std::string GetRandomName() const { return TryGetRandomName().value_or(""); }

    ENGINE_FIELDS(EnemyName, EnemyAvatar)
};
