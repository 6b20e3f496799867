#pragma once

#include "engine/values/Fields.h"

#include <map>
#include <string>
#include <vector>

// The words of one line in one language.
struct StoryLocaleLineEntry {
    std::string key;
    std::string speakerName;
    std::string text;

    ENGINE_FIELDS(key, speakerName, text)
};

// A character's name, by the id in decimal. The game does not read these.
struct StoryLocaleNameEntry {
    std::string id;
    std::string name;

    ENGINE_FIELDS(id, name)
};

// A file of story texts.
struct StoryLocaleData {
    std::vector<StoryLocaleLineEntry> lines;
    std::vector<StoryLocaleNameEntry> characterNames;

    ENGINE_FIELDS(lines, characterNames)
};

// By the languages' file codes, which are in lower case.
using StoryLocales = std::map<std::string, StoryLocaleData>;
