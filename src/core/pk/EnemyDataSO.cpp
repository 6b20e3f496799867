/*
 * Draws a random rival by picking a name and a look separately from filtered copies of the asset's
 * lists. A look is identified by its position in EnemyAvatar.
 */
#include "core/pk/EnemyDataSO.h"

#include "engine/assets/Assets.h"
#include "engine/values/Random.h"
#include "engine/values/Text.h"

using engine::Random;

namespace {

// It matches no position, so it serves both as "exclude nothing" and as "no look found".
constexpr int NoIndex = -1;

// Returns positions in the full list: with faces at 0, 2 and 3 and 2 excluded, the result is 0 and
// 3.
std::vector<int> ValidAvatarIndices(const std::vector<engine::Sprite>& avatars, int excluded) {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(avatars); ++index) {
        if (avatars[index] && index != excluded) {
            indices.push_back(index);
        }
    }
    return indices;
}

} // namespace

const EnemyDataSO* EnemyDataSO::Get() {
    return engine::Assets::LoadResource<EnemyDataSO>("SO/EnemyDataSO").get();
}

std::optional<PkEnemySession> EnemyDataSO::TryCreateRandomEnemy(int excludedVisualIndex,
                                                                int rankIndex,
                                                                std::string rankName) const {
    std::string name = GetRandomName();
    // Without a usable face the look is -1 and the avatar an empty sprite; IsValid then decides
    // whether the rival stands.
    const int look = TryGetRandomAvatarIndex(excludedVisualIndex).value_or(NoIndex);
    PkEnemySession enemy{look, std::move(name), GetEnemyAvatar(look), rankIndex,
                         std::move(rankName)};
    if (!enemy.IsValid()) {
        return std::nullopt;
    }
    return enemy;
}

std::optional<int> EnemyDataSO::TryGetRandomAvatarIndex(int excludedVisualIndex) const {
    // If only face 4 exists and 4 is excluded, the count is 0, the exclusion is dropped and 4 is
    // drawn.
    const bool hasOthers = CountValidAvatars(excludedVisualIndex) > 0;
    const std::vector<int> indices =
        ValidAvatarIndices(EnemyAvatar, hasOthers ? excludedVisualIndex : NoIndex);
    if (indices.empty()) {
        return std::nullopt;
    }
    return Random::Pick(indices);
}

int EnemyDataSO::CountValidAvatars(int excludedVisualIndex) const {
    return static_cast<int>(ValidAvatarIndices(EnemyAvatar, excludedVisualIndex).size());
}

engine::Sprite EnemyDataSO::GetEnemyAvatar(int enemyIndex) const {
    const bool exists = enemyIndex >= 0 && enemyIndex < std::ssize(EnemyAvatar);
    return exists ? EnemyAvatar[enemyIndex] : engine::Sprite();
}

std::optional<std::string> EnemyDataSO::TryGetRandomName() const {
    std::vector<std::string> names = EnemyName;
    std::erase_if(names, [](const std::string& name) { return engine::IsBlank(name); });
    if (names.empty()) {
        return std::nullopt;
    }
    return Random::Pick(names);
}
