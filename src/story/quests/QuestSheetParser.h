#pragma once

#include "data/sheets/DataBuildUtility.h"
#include "story/quests/QuestConfig.h"

#include <span>

// Turns the designers' quest sheet into the quest file. It forgives loose headers and numbers,
// fills missing parameters from the descriptions, and warns of whatever it changed or doubts.
class QuestSheetParser final {
public:
    static constexpr int HouseCount = 6;

    struct BuildResult {
        QuestConfigList Config;
        std::vector<std::string> Warnings;
        int RowCount = 0;
    };

    QuestSheetParser() = delete;

    // A sheet that cannot be read at all gives no quests, and one warning that says why.
    static BuildResult BuildFromCsv(std::string_view csv);
    // The warning only says that a room's number became its index, as happens in any good sheet.
    static bool IsConversionNotice(std::string_view warning);

    // Both give -1 when there is none.
    static int FindHeaderRow(const SheetRows& rows);
    static int FindColumn(const SheetRow& header, std::span<const std::string_view> names);

    // For comparing headers.
    static std::string Normalize(std::string_view raw);
    // Blank is "0", and a decimal comma becomes a point.
    static std::string NormalizeNumericToken(std::string_view raw);
    static bool IsNumericToken(std::string_view raw);
    static bool IsEmptyParam(std::string_view value);

    // From a description in English or Vietnamese.
    static std::optional<std::string> TryExtractSeconds(std::string_view text);
    static std::optional<std::string> TryExtractTimes(std::string_view text);
    static std::optional<std::string> TryExtractLevel(std::string_view text);
    static std::optional<int> TryExtractRoomIndex(std::string_view text);
};
