/*
 * Turns the main chapters and the sub-stories into files for the game: one with the logic or data
 * of each kind, and one for every language. Both importers read the sheets of all languages first,
 * let a parser combine them with English as the base, report its warnings and add the files to the
 * Import. A fault that leaves nothing usable ends the run through Fail, which throws.
 */
#include "data/tables/DataBuildPaths.h"
#include "engine/values/JsonMapping.h"
#include "importers/Import.h"
#include "story/data/StoryLanguageUtility.h"
#include "story/data/StorySheetParser.h"
#include "story/data/SubStoryLogicLoader.h"
#include "story/data/SubStorySheetParser.h"

#include <fmt/core.h>

namespace importers {
namespace {

constexpr const char* English = StoryLanguageUtility::CodeEnglish;
constexpr char CharacterSheet[] = "characters.csv";
constexpr char MainFolder[] = "main";
constexpr char SubFolder[] = "sub";

std::string SheetOf(std::string_view folder, std::string_view code) {
    return fmt::format("{}/{}.csv", folder, code);
}

// Keyed by the language's file code. Every listed language needs its sheet in the folder, as
// ReadSheet throws for one that it cannot read.
std::map<std::string, std::string> ReadLanguages(const Import& import, std::string_view folder) {
    std::map<std::string, std::string> csvByCode;
    for (const StoryLanguageDef& language : StoryLanguageUtility::GetAll()) {
        csvByCode.emplace(language.FileCode, import.ReadSheet(SheetOf(folder, language.FileCode)));
    }
    return csvByCode;
}

void ImportMainChapters(Import& import) {
    const auto sheets = ReadLanguages(import, MainFolder);
    // The English sheet is passed twice, as the base and among the languages. `at` throws if
    // English is not in the list of languages.
    const auto result = StorySheetParser::BuildFromLocaleCsv(sheets.at(English), sheets,
                                                             import.ReadSheet(CharacterSheet));
    for (std::size_t index = 0; index < result.Warnings.size(); ++index) {
        // Warnings and WarningSheets run in parallel: the same index gives a message and the code
        // of its sheet. An empty code stands for the character sheet, which belongs to no
        // language.
        const std::string& code = result.WarningSheets[index];
        import.Warn(code.empty() ? CharacterSheet : SheetOf(MainFolder, code),
                    result.Warnings[index]);
    }
    if (result.LineCount == 0) {
        import.Fail(SheetOf(MainFolder, English), "It has no chapter with a line.");
    }
    import.AddFile(DataBuildPaths::StoryLogicAssetPath, engine::ToJson(result.Logic));
    for (const auto& [code, locale] : result.Locales) {
        import.AddFile(DataBuildPaths::GetStoryLocaleAssetPath(code), engine::ToJson(locale));
    }
}

// Points at the cell at fault. A fault without a code is laid to the English sheet, and one with
// row 0 to the sheet as a whole.
[[noreturn]] void Fail(const Import& import, const SubStoryFault& fault) {
    import.Fail(SheetOf(SubFolder, fault.code.empty() ? English : fault.code), fault.message,
                fault.sheetRow, fault.column);
}

void ImportSubStories(Import& import) {
    const auto sheets = ReadLanguages(import, SubFolder);
    const auto [result, error] =
        SubStorySheetParser::TryBuildFromLocaleCsv(sheets.at(English), sheets);
    // The parser gives either a result or an error, so the result may be used only past this
    // check.
    if (!result) {
        Fail(import, error);
    }
    // The game would refuse the whole file, and play on without a single sub-story.
    if (const auto check = SubStoryLogicLoader::TryBuildLogic(result->Data); !check.logic) {
        // This check's error has the same form as the parser's, so it too is reported with its
        // sheet, row and column.
        Fail(import, check.error);
    }
    // These warnings carry no language code, so they are reported against the folder.
    for (const std::string& warning : result->Warnings) {
        import.Warn(SubFolder, warning);
    }
    import.AddFile(DataBuildPaths::SubStoryAssetPath, engine::ToJson(result->Data));
    for (const auto& [code, locale] : result->Locales) {
        import.AddFile(DataBuildPaths::GetSubStoryLocaleAssetPath(code), engine::ToJson(locale));
    }
}

} // namespace

// Files of the main chapters that were already added stay in memory if the sub-stories then fail,
// and nothing of them reaches the disk.
void ImportStory(Import& import) {
    ImportMainChapters(import);
    ImportSubStories(import);
}

} // namespace importers
