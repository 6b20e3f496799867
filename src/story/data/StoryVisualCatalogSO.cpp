/*
 * Looks up portraits and backgrounds by walking the lists read from the asset, and finds a sprite
 * only once its entry is chosen. A portrait can fall back on the character's default, while a
 * background has no such fallback and comes back empty.
 */
#include "story/data/StoryVisualCatalogSO.h"

#include "engine/values/JsonMapping.h"
#include "engine/values/Text.h"
#include "foundation/singletons/ResourceAsset.h"

#include <algorithm>

using engine::Sprite;

const StoryVisualCatalogSO* StoryVisualCatalogSO::Data() {
    static ResourceAsset<StoryVisualCatalogSO> ResourceLoader(ResourceFolderPath);
    return ResourceLoader.Value();
}

Sprite StoryVisualCatalogSO::GetPortrait(int characterId, std::string_view emotion) const {
    const StoryCharacterVisualEntry* character = FindCharacter(characterId);
    if (!character) {
        return {};
    }
    const std::string_view wanted = engine::IsBlank(emotion) ? NoEmotion : engine::Trim(emotion);
    for (const StoryEmotionSpriteEntry& entry : character->emotions) {
        // An entry with no sprite address is passed over, so an emotion listed but not yet given a
        // picture shows the default portrait.
        if (!entry.sprite.empty() && engine::EqualsIgnoreCase(entry.emotion, wanted)) {
            return Sprite::Find(entry.sprite);
        }
    }
    return Sprite::Find(character->defaultSprite);
}

Sprite StoryVisualCatalogSO::GetBackground(std::string_view backgroundId) const {
    if (engine::IsBlank(backgroundId)) {
        return {};
    }
    for (const StoryBackgroundVisualEntry& entry : backgrounds) {
        if (!entry.sprite.empty() && engine::EqualsIgnoreCase(entry.id, backgroundId)) {
            return Sprite::Find(entry.sprite);
        }
    }
    return {};
}

bool StoryVisualCatalogSO::IsMainCharacter(int characterId) const {
    const StoryCharacterVisualEntry* character = FindCharacter(characterId);
    return character && character->isMainCharacter;
}

const StoryCharacterVisualEntry* StoryVisualCatalogSO::FindCharacter(int characterId) const {
    const auto found =
        std::ranges::find(characters, characterId, &StoryCharacterVisualEntry::characterId);
    // The first entry wins if an id is listed twice. The pointer leads into characters, so it must
    // not outlive a change to that list.
    return found == characters.end() ? nullptr : &*found;
}
