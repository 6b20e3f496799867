/*
 * Checks how spreadsheet text becomes story logic and translations. Main sheets are forgiving:
 * doubtful rows give warnings and the result is still built. Sub-story sheets are strict: parsing
 * comes first, then the logic is built, and one fault refuses the lot with a message and a sheet
 * row. Translations are tied to the English rows by chapter and position, and gaps are filled with
 * English.
 */
#include "engine/values/Text.h"
#include "story/SubStorySheets.h"
#include "story/data/StorySheetParser.h"
#include "story/data/SubStoryLogicLoader.h"
#include "story/data/SubStorySheetParser.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// Parsing must succeed here, as value() throws otherwise. The errors the tests look at therefore
// come from building the logic, not from reading the CSV.
SubStoryLogicLoader::Outcome LoadSheet(std::string_view csv) {
    return SubStoryLogicLoader::TryBuildLogic(SubStorySheetParser::TryParse(csv).value.value());
}

} // namespace

TEST(StorySheets, BuildsMainChaptersAndFillsTranslationsByPosition) {
    // The German sheet lists the chapters in reverse and has one row for 1-1, so rows are matched
    // within their chapter and not down the whole sheet. The quoted comma in "Hi, you" stays
    // inside its field.
    const auto result = StorySheetParser::BuildFromLocaleCsv(
        "header\n1-1,velmaee,,\"Hi, you\",,START_GAME\n,,,,,,change_context\n,Fizz,,Bravo, Smug "
        "\n2-1,,,knock-knock,,UNLOCK_ROOM_2\n",
        "header\n2-1,,,Klopf\n1-1,,,Hallo\n", "name,id\nFizz,11\n");

    ASSERT_EQ(result.LineCount, 4);
    const auto& chapters = result.Logic.chapters;
    EXPECT_EQ(chapters[0].backgroundId, "room1_intro");
    EXPECT_EQ(chapters[1].backgroundId, "");
    EXPECT_EQ(chapters[0].lines[0].characterId, 2);
    EXPECT_EQ(chapters[0].lines[1].lineEvent, "CurtainDrop");
    EXPECT_EQ(chapters[0].lines[2].characterId, 11);
    EXPECT_EQ(chapters[0].lines[2].emotion, "Smug");

    // The lines run through all chapters in English order. The curtain row takes number 001
    // although it has no text, which makes "Bravo" 002 and puts "Klopf" of 2-1 at index 3.
    const auto& german = result.Locales.at("de").lines;
    EXPECT_THAT(german[0], testing::FieldsAre("story.1-1.000", "velmaee", "Hallo"));
    EXPECT_EQ(german[2].text, "Bravo");
    EXPECT_EQ(german[3].text, "Klopf");
    // No Korean sheet was given at all, so that language is made wholly of English lines.
    EXPECT_EQ(result.Locales.at("ko").lines.at(0).text, "Hi, you");
    EXPECT_THAT(result.Warnings, Contains("DE missing key=story.1-1.002 — filled with EN."));
    // A row that names no character, like that of 2-1, is allowed and gives no warning.
    EXPECT_THAT(result.Warnings, Not(Contains(testing::HasSubstr("cannot resolve"))));
}

TEST(StorySheets, WarnsOfEveryDoubtfulMainRow) {
    // Row numbers include the header, so "Early" is row 2 and "Bob" row 3. The last row opens 1-1
    // again, restarting its numbering and so repeating key story.1-1.000.
    const auto result = StorySheetParser::BuildFromLocaleCsv(
        "header\n,Me,1,Early\n1-1,Bob,x,Hi,,SOON\n,Me,1,Yes,,START_GAME\n1-1,Me,1,Again\n", "",
        "name,id\n");
    EXPECT_THAT(result.Warnings, IsSupersetOf({
                                     "Character sheet empty — speaker names may be blank.",
                                     "Row 2: text before any chapter id — skipped.",
                                     "Row 3: cannot resolve character for 'Bob' / 'x'",
                                     "Chapter 1-1: trigger 'START_GAME' not on chapter header row.",
                                     "Locale 'de' CSV empty — skipped.",
                                     "Duplicate EN key=story.1-1.000",
                                     "Chapter 1-1: unknown trigger 'SOON'",
                                 }));
}

TEST(StorySheets, AssemblesBranchesInAnyOrder) {
    // The branches stand in the order 2, 1, 3 and must still land under their own labels. The
    // added row names no choice, so its 5 coins go to the branch still open, Choice_3. The chapter
    // id is written in small letters but its keys use the listed spelling.
    const auto outcome = LoadSheet(
        SubStorySheet(engine::Replace(FirstSubStory, "B1-1", "b1-1") + ",,,,,,, 5 coins \n"));
    ASSERT_TRUE(outcome.logic) << outcome.error.message;
    const StoryChapterJson& chapter = outcome.logic->chapters.front();
    EXPECT_EQ(chapter.choices[0].label->key, "Sub.B1-1.2");
    EXPECT_EQ(chapter.choices[0].lines.at(0).fallbackText, "Encore");
    EXPECT_TRUE(chapter.choices[2].lines.at(0).hideCharacters);
    EXPECT_THAT(chapter.choices[2].rewards, ElementsAre("1 coin", "5 coins"));
}

TEST(StorySheets, RefusesAllSubStoriesForOneFaultAndSaysWhere) {
    const struct {
        const char* from;
        const char* to;
        const char* message;
        int row;
    } cases[] = {
        {FirstSubStory, "", "Missing chapter B1-1 from PriorityOrder.", 0},
        {"B1-1", ",,,,Early\nB1-1", "Dialogue before the first Chapter_ID.", 2},
        {"B1-1", "1-1", "Chapter 1-1 is absent from PriorityOrder.", 2},
        {"B1-1", "b1-2", "Duplicate chapter B1-2.", 9},
        {"FOLLOWERS>=100", "START_GAME", "Invalid trigger in B1-1: START_GAME.", 2},
        {"Rest,,,", "Rest,,UNLOCK_ROOM_2,", "Conflicting triggers in B1-1.", 5},
        {"Me,1,Choice_2", "Me,0,Choice_2", "Invalid Character_ID in B1-1, line 3.", 4},
        {"Choice_1,Sing", "Choice_2,Sing", "Expected Choice_1 label in B1-1.", 3},
        {"Choice_1,Sing", "Choice_4,Sing", "Invalid choice Choice_4 in B1-1.", 3},
        {"Sing", "", "Empty choice text in B1-1.", 3},
        {"Sing,,,", "Sing,,,1 coin", "Reward on a choice label in B1-1.", 3},
        {"Choice_2,Twirl", ",Twirl", "Dialogue between choice labels and branches in B1-1.", 6},
        {"Choice_3,Silence", "Choice_1,Silence", "Repeated branch Choice_1 in B1-1.", 8},
        {"100,", "100,1 coin", "Invalid branch reward in B1-1: 1 coin.", 2},
        {"200 coins", "plenty", "Invalid branch reward in B1-1: plenty.", 6},
        {"200 coins", "", "Missing dialogue/reward for B1-1 Choice_2.", 2},
        {FirstSubStory, "B1-1,,,,Hi,,UNLOCK_ROOM_2\n", "Expected three choices in B1-1.", 2},
    };
    for (const auto& [from, to, message, row] : cases) {
        const auto outcome = LoadSheet(SubStorySheet(engine::Replace(FirstSubStory, from, to)));
        // The other chapters are still sound, yet none of them may get through.
        EXPECT_FALSE(outcome.logic) << message;
        EXPECT_EQ(outcome.error.message, message);
        EXPECT_EQ(outcome.error.sheetRow, row) << message;
    }
}

TEST(StorySheets, HoldsSubStoryTranslationsToTheEnglishRows) {
    const std::string english =
        "Chapter_ID,Character_name,Character_ID,Choice,Text_Conversation,Emotion,Trigger "
        "Chat,Reward\nb1-1,Sam,5,,Hi\n,Me,1,Choice_1,Sing\n";
    const auto build = [&](const std::string& french) {
        return SubStorySheetParser::TryBuildFromLocaleCsv(english, {{"fr", french}});
    };

    // The byte order mark, the heading "chapter" and the missing Choice column are all accepted,
    // and B1-1 finds b1-1.
    const auto result =
        build("\uFEFFchapter,Character_name,Text_Conversation\nB1-1,,Salut\n,Moi,\n").value.value();
    EXPECT_THAT(result.Locales.at("fr").lines,
                ElementsAre(testing::FieldsAre("Sub.b1-1.1", "Sam", "Salut"),
                            testing::FieldsAre("Sub.b1-1.2", "Moi", "Sing")));
    // The empty speaker is also filled from English, but the count covers the missing text alone.
    EXPECT_THAT(result.Warnings, ElementsAre("FR: 1 missing translations filled with EN."));

    const std::string header = "Chapter_ID,Choice,Text_Conversation\n";
    // Without a match in chapters, row counts and choice markers, filling by position could put a
    // text on the wrong line, so these sheets are refused. Data rows are counted after the header
    // here.
    const std::pair<std::string, std::string> faults[] = {
        {" ", "FR: SubStory CSV is empty."},
        {"Chapter_ID\nB1-1", "FR: SubStory locale sheet is missing a required column."},
        {header + ",,a\nB1-1,,b", "FR: Data row 1 appears before the first Chapter_ID."},
        {header + "B1-1,,a\nb1-1,,b", "FR: Duplicate chapter 'b1-1'."},
        {header + "B2-2,,a", "FR: chapter 'B2-2' does not exist in EN."},
        {header + "B1-1,,a", "FR: chapter b1-1 has 1 rows, EN has 2."},
        {header + "B1-1,,a\n,Choice_2,b",
         "FR: chapter b1-1, row 2 has a different Choice marker from EN."},
    };
    for (const auto& [french, message] : faults) {
        EXPECT_THAT(build(french).error.message, testing::StartsWith(message));
    }
}
