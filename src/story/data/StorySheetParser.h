#pragma once

#include "story/data/StoryLocaleData.h"
#include "story/data/StoryLogicData.h"

#include <map>
#include <string_view>

// Turns the main story's sheets, one to a language, into its logic and its texts. It never fails:
// every problem is a warning, and the result holds what could be read. Only the tools call it.
class StorySheetParser final {
public:
    using CsvByCode = std::map<std::string, std::string>;

    struct BuildResult {
        const StoryLocaleData* LocaleEn() const;

        StoryLogicData Logic;
        // Every story language, filled from English where its sheet has nothing.
        StoryLocales Locales;
        std::vector<std::string> Warnings;
        // For each warning, the file code of the sheet that it is about; empty for the characters.
        std::vector<std::string> WarningSheets;
        int ChapterCount = 0;
        int LineCount = 0;
    };

    static BuildResult BuildFromLocaleCsv(std::string_view engCsv, const CsvByCode& localeCsvByCode,
                                          std::string_view characterCsv);
    static BuildResult BuildFromLocaleCsv(std::string_view engCsv, std::string_view gerCsv,
                                          std::string_view characterCsv);

private:
    struct RawStoryRow;
    using Rows = std::vector<RawStoryRow>;

    static Rows ParseConversationRows(std::string_view csv);

    void ParseCharacterNames(std::string_view csv);
    void BuildLogicAndEnglish(const Rows& rows);
    void BeginChapter(const RawStoryRow& row);
    void AddLine(const RawStoryRow& row);
    int ResolveCharacterId(const RawStoryRow& row);
    void FillLocaleFromRows(const std::string& code, const Rows& rows);
    void Validate();

    StoryLocaleData& GetOrCreateLocale(const std::string& code) { return _result.Locales[code]; }
    StoryLocaleData& English();
    const StoryLocaleLineEntry* FindEnLocale(std::string_view key);
    void Warn(std::string sheet, std::string warning);

    BuildResult _result;
};
