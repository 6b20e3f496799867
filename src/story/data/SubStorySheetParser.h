#pragma once

#include "story/data/StoryLocaleData.h"
#include "story/data/SubStoryData.h"

#include <map>
#include <string_view>

// Turns the sub-stories' sheets, one to a language, into their file and their texts. It stops at
// the first fault. Only the tools call it.
class SubStorySheetParser final {
public:
    using CsvByCode = std::map<std::string, std::string>;

    struct BuildResult {
        // The English rows, with their text keys.
        SubStoryData Data;
        int ChapterCount = 0;
        StoryLocales Locales;
        // Translations that were filled from English.
        std::vector<std::string> Warnings;
    };

    // A value, or else the fault that prevented it.
    template <class T>
    struct Outcome {
        std::optional<T> value{};
        SubStoryFault error{};
    };

    static Outcome<BuildResult> TryBuildFromLocaleCsv(std::string_view englishCsv,
                                                      const CsvByCode& localeCsvByCode);
    // The rows of an English sheet, without keys.
    static Outcome<SubStoryData> TryParse(std::string_view csv);
};
