#pragma once

#include "engine/values/Fields.h"

#include <optional>
#include <string>
#include <vector>

// The headers of a sub-story sheet.
struct SubStoryColumn {
    static constexpr char ChapterId[] = "Chapter_ID";
    static constexpr char Chapter[] = "Chapter";
    static constexpr char CharacterName[] = "Character_name";
    static constexpr char CharacterId[] = "Character_ID";
    static constexpr char Choice[] = "Choice";
    static constexpr char TextConversation[] = "Text_Conversation";
    static constexpr char Emotion[] = "Emotion";
    static constexpr char TriggerChat[] = "Trigger Chat";
    static constexpr char TriggerInchat[] = "Trigger inchat";
    static constexpr char Reward[] = "Reward";
};

// A row of the sub-story sheet, its cells as they were written.
struct SubStoryRowData {
    // The line's text key, which the importer adds.
    std::string Key{};
    // On a chapter's first row only.
    std::string ChapterId{};
    std::string CharacterName{};
    std::string CharacterId{};
    std::string Choice{};
    std::string TextConversation{};
    std::string Emotion{};
    std::string TriggerChat{};
    std::string TriggerInchat{};
    std::string Reward{};
    // Where the importer found it, the header being row 1. It is not stored.
    int sheetRow = 0;

    ENGINE_FIELDS(Key, ChapterId, CharacterName, CharacterId, Choice, TextConversation, Emotion,
                  TriggerChat, TriggerInchat, Reward)
};

// The sub-story file.
struct SubStoryData {
    std::optional<std::vector<SubStoryRowData>> Items;

    ENGINE_FIELDS(Items)
};

// Why sub-stories were refused, and where, as far as that is known.
struct SubStoryFault {
    std::string message{};
    int sheetRow = 0;
    std::string column{};
    // The file code of the sheet's language; empty for the English sheet.
    std::string code{};
};
