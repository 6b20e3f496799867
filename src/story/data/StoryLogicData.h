#pragma once

#include "engine/values/Fields.h"

#include <optional>
#include <string>
#include <vector>

// A line as it is stored. Its words are in the story texts, under `key`.
struct StoryLineJson {
    std::string key{};
    // 0 or less for narration.
    int characterId = 0;
    std::string emotion{};
    std::string lineEvent{};
    // Only sub-stories use these three. The first two serve where the texts have nothing.
    std::string speakerName{};
    std::string fallbackText{};
    bool hideCharacters = false;

    ENGINE_FIELDS(key, characterId, emotion, lineEvent, speakerName, fallbackText, hideCharacters)
};

// A choice of a sub-story as it is stored.
struct StoryChoiceJson {
    std::optional<StoryLineJson> label{};
    std::vector<StoryLineJson> lines{};
    std::vector<std::string> rewards{};

    ENGINE_FIELDS(label, lines, rewards)
};

// A chapter as it is stored, in no language.
struct StoryChapterJson {
    std::string id{};
    std::string trigger{};
    std::string backgroundId{};
    bool useLiteUi = false;
    std::vector<StoryLineJson> lines{};
    bool isSubStory = false;
    std::vector<StoryChoiceJson> choices{};

    ENGINE_FIELDS(id, trigger, backgroundId, useLiteUi, lines, isSubStory, choices)
};

// The story logic file.
struct StoryLogicData {
    std::vector<StoryChapterJson> chapters;

    ENGINE_FIELDS(chapters)
};
