#pragma once

#include "engine/values/Color.h"
#include "story/quests/QuestConfig.h"

#include <optional>
#include <string>
#include <string_view>

struct UserQuestState;

// Words a quest in the player's language.
class QuestDescriptionTemplates final {
public:
    static constexpr int HouseCount = 6;

    struct Arguments {
        std::string first{};
        std::optional<std::string> second{};
    };

    QuestDescriptionTemplates() = delete;

    // Empty without a config. The record may be null.
    static std::string Format(const QuestConfigEntry* config, const UserQuestState* persist,
                              std::optional<engine::Color> parameterColor = {});
    static Arguments ResolveArgs(const QuestConfigEntry& config, const UserQuestState* persist);

    // The number in the key of the type's text.
    static std::optional<int> TryGetTaskIndex(QuestConditionType type);
    static bool NeedsArg0(QuestConditionType type);

    // The first three give back a text that they cannot read.
    static std::string FormatAmount(std::string_view raw);
    static std::string FormatProductionName(std::string_view param1);
    static std::string FormatRoomNumber(std::string_view param1);
    static std::string FormatGiftName(std::string_view param1);
};
