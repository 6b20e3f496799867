#pragma once

#include "engine/assets/Sprite.h"
#include "engine/values/Fields.h"

#include <string>
#include <string_view>
#include <vector>

// A character's portrait for one emotion.
struct StoryEmotionSpriteEntry {
    std::string emotion;
    std::string sprite;

    ENGINE_FIELDS(emotion, sprite)
};

// The portraits of one character.
struct StoryCharacterVisualEntry {
    int characterId = 0;
    // For whoever edits the file.
    std::string label;
    bool isMainCharacter = false;
    std::string defaultSprite;
    std::vector<StoryEmotionSpriteEntry> emotions;

    ENGINE_FIELDS(characterId, label, isMainCharacter, defaultSprite, emotions)
};

// The picture of one place.
struct StoryBackgroundVisualEntry {
    std::string id;
    std::string sprite;

    ENGINE_FIELDS(id, sprite)
};

// The story's cast and places. It holds the sprites' addresses, and loads only those asked for:
// the whole cast would not fit in texture memory.
struct StoryVisualCatalogSO {
    static constexpr char ResourceFolderPath[] = "SO/StoryVisualCatalogSO";
    // The emotion of a line that names none.
    static constexpr char NoEmotion[] = "None";

    // Null while the asset is missing.
    static const StoryVisualCatalogSO* Data();

    // The character's default portrait when it has none for the emotion.
    engine::Sprite GetPortrait(int characterId, std::string_view emotion) const;
    engine::Sprite GetBackground(std::string_view backgroundId) const;
    bool HasCharacter(int characterId) const { return FindCharacter(characterId) != nullptr; }
    bool IsMainCharacter(int characterId) const;

    std::vector<StoryCharacterVisualEntry> characters;
    std::vector<StoryBackgroundVisualEntry> backgrounds;

    ENGINE_FIELDS(characters, backgrounds)

private:
    const StoryCharacterVisualEntry* FindCharacter(int characterId) const;
};
