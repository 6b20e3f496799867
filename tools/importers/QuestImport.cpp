/*
 * Turns the quest sheet into the quest file, passing the parser's warnings on to the Import.
 */
#include "data/tables/DataBuildPaths.h"
#include "engine/values/JsonMapping.h"
#include "importers/Import.h"
#include "story/quests/QuestSheetParser.h"

namespace importers {

void ImportQuests(Import& import) {
    constexpr char Sheet[] = "quests.csv";
    const auto result = QuestSheetParser::BuildFromCsv(import.ReadSheet(Sheet));
    for (const std::string& warning : result.Warnings) {
        // Routine conversions become notes, which are not counted and so do not fail a strict run.
        if (QuestSheetParser::IsConversionNotice(warning)) {
            import.Note(Sheet, warning);
        } else {
            import.Warn(Sheet, warning);
        }
    }
    // Checked after the warnings are out, so that they can explain why no row was left.
    if (result.RowCount == 0) {
        import.Fail(Sheet, "it has no quest that can be read");
    }
    import.AddFile(DataBuildPaths::QuestNormalAssetPath, engine::ToJson(result.Config));
}

} // namespace importers
