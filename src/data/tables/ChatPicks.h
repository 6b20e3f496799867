#pragma once

#include "data/tables/TableRecords.h"
#include "engine/values/EnumNames.h"

// How lively the chat is, which follows what the idol is doing.
ENGINE_ENUM(ChatSpawnState, Idle, Tapping, FullHype);

// The pace of the chat in one state.
struct ChatSpawnRuleData {
    float CommentsPerSecond;
    float IntervalReducePercentPerRank;
    float DonateReplaceChance;
    int MaxConsecutiveDonate;
};

// Who says what in the simulated chat. A pick never repeats the one before it.
class ChatPicks {
public:
    // Empty, and none, while there is no table.
    static std::string GetRandomChatName();
    static std::optional<ChatCommentItemData> GetRandomChatComment();

    static const ChatSpawnRuleData& GetChatSpawnRule(ChatSpawnState state);
    // Rolls for the next line, within the rule's limit of donations in a row.
    static bool ShouldReplaceChatWithDonate(ChatSpawnState state);

private:
    friend class GameTables;

    static void UseNames(ChatNamesData table);
    static void UseComments(ChatCommentsData table);
};
