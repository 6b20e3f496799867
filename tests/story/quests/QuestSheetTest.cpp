/*
 * Checks the two text steps behind the quests: reading a production target such as "1_5_10", and
 * turning the quest sheet's CSV into entries with a list of warnings. Neither needs a scene or a
 * save, so plain tests do. Fields and warnings are mostly compared as exact text, so a change in
 * the wording of a message has to be made here too.
 */
#include "story/quests/QuestProductionTargetParser.h"
#include "story/quests/QuestSheetParser.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Joins the three fields that the parser fills in or corrects, so that a case can state them in
// one string such as "1.5|0|2.5".
std::string Summary(const QuestConfigEntry& quest) {
    return fmt::format("{}|{}|{}", quest.param1, quest.param2, quest.rewardNum);
}

} // namespace

TEST(QuestTargets, OnlyTheFourFormsWithKnownNumbersAreValid) {
    // These are the highest numbers that pass: 28 after "0_", room 5 with item 10, and skill 4.
    // Spaces and a plus sign are tolerated, but one number more, a missing part or an extra part
    // is not.
    for (const char* text : {"0", " 0_28 ", "1_5_10", "2_4", "+2_ 0"}) {
        EXPECT_TRUE(QuestProductionTargetParser::TryParse(text).IsValid) << text;
    }
    for (const char* text : {"", "x", "1", "0_29", "0_1000", "0_-1", "1_6_0", "1_2_11", "1_0",
                             "2_5", "3_1", "2_1_1"}) {
        EXPECT_FALSE(QuestProductionTargetParser::TryParse(text).IsValid) << text;
    }
}

TEST(QuestSheet, RowsAreCompletedAndEachDoubtIsReported) {
    struct Case {
        // The row from the type on, as the id is always 1.
        const char* cells;
        const char* quest;
        std::vector<std::string> warnings;
    };
    // The first two cases belong together: "1,5" is read as 1.5, but "1,500" could be a thousand
    // and is left as it stands with a warning. Rooms are written from 1 and stored from 0, so room
    // 3 becomes 2. A value that cannot be used is reported and kept, and empty cells become 0.
    const Case cases[] = {
        {R"(3,"1,5",,,"2,5")", "1.5|0|2.5", {}},
        {R"(1,"1,500",,,9)",
         "1,500|0|9",
         {"id=1: param1='1,500' is not a number that the game can read; leave out the group "
          "separators."}},
        {"4,,,Kiếm 30 GIÂY,30 seconds",
         "30|0|30",
         {"id=1: param1 inferred as 30s from description."}},
        {"7,3,,,5 VÉ", "2|0|5", {"id=1: UnlockHouse param1 Room 3 → index 2 (0=room đầu)."}},
        {"7,,,Enter Room 3,",
         "2|0|0",
         {"id=1: param1 inferred house/room index=2 from description."}},
        {"7,9,,,", "9|0|0", {"id=1: UnlockHouse param1='9' invalid (expect 0..5, 0=room đầu)."}},
        {"6,1_2_4,,Nâng lên CẤP 12,",
         "1_1_4|12|0",
         {"id=1: param2 inferred level=12 from description.",
          "id=1: ItemRoom idRoom 2 → index 1 (0=room đầu)."}},
        {"14,,,Hype,lots",
         "1|0|0",
         {"id=1: param1 set to 1 (count) from description/default.",
          "id=1: could not parse Reward text 'lots' — default rewardNum=0."}},
        {"10,,,A BIG pack,", "2|0|0", {}},
        {"15,,,x4 Tap,", "4|0|0", {}},
        {"5,3_1,,,",
         "3_1|0|0",
         {"id=1: type=5 param1='3_1' is not valid x_y_z (0 closet | 0_idCloset | "
          "1_idRoom_indexItem | 2_idSkill)."}},
        {"8,,,,", "0|0|0", {"id=1: type=8 missing Param1."}},
    };
    for (const Case& each : cases) {
        const auto result = QuestSheetParser::BuildFromCsv(
            fmt::format("ID,Type ID,Param_1,Param 2,Mô tả quest (VN),Reward\n1,{}", each.cells));
        // Stops here on a wrong count, because the next line reads the first item.
        ASSERT_EQ(result.RowCount, 1) << each.cells;
        EXPECT_EQ(Summary(result.Config.items[0]), each.quest) << each.cells;
        // The whole list is compared, so a row without doubts must stay silent.
        EXPECT_EQ(result.Warnings, each.warnings) << each.cells;
    }
}

TEST(QuestSheet, TheHeaderIsFoundBelowTitlesAndRowsWithoutAQuestAreSkipped) {
    // The header is the third line and uses other column names than above. The ids "abc" and 0 are
    // passed over silently, while a good id with an unreadable type is reported. Its row number
    // counts from the top of the text, titles included: 2 + 1 + 3 = 6.
    const auto result =
        QuestSheetParser::BuildFromCsv("Quests\nVersion 2\n"
                                       "id,Precondition,The ConditionType,Base num\n"
                                       "abc,,12,1\n0,,12,1\n4,,soon,1\n5,4,12,60");
    ASSERT_EQ(result.RowCount, 1);
    EXPECT_EQ(result.Config.items[0].preconditionId, 4);
    EXPECT_EQ(result.Config.items[0].rewardNum, "60");
    EXPECT_THAT(result.Warnings, ElementsAre("Row 6: invalid ConditionType for id=4"));

    // Text without a usable table gives a warning and no exception. An id column alone does not
    // make a header.
    EXPECT_THAT(QuestSheetParser::BuildFromCsv(" ").Warnings, ElementsAre("CSV empty."));
    EXPECT_THAT(QuestSheetParser::BuildFromCsv("ID,Name\n1,x").Warnings,
                ElementsAre(HasSubstr("Header row not found")));
}
