/*
 * Checks how text exported from spreadsheets becomes game tables: splitting CSV into rows, reading
 * numbers as people type them, building download addresses, and applying the rules of each table.
 * Most tests give a parser a small sheet with deliberate mistakes, then compare the surviving rows
 * and the logged reasons. The last one runs the chat name parser as a coroutine over several
 * frames.
 */
#include "data/DataTest.h"

#include "data/sheets/DataBuildUtility.h"

using Sheets = DataBuildUtility;
using SheetsTest = DataTest;

namespace {

// The text and the callback are taken by value, so the coroutine keeps its own copies between
// frames. The result is a reference and must outlive the task.
engine::Task ParseNames(std::string csv, ShouldCancel shouldCancel,
                        std::optional<ChatNamesData>& result) {
    result = co_await Sheets::ParseChatNamesDataAsync(csv, shouldCancel);
}

} // namespace

TEST_F(SheetsTest, ReadsQuotesAndEveryKindOfLineBreak) {
    // A doubled quote inside quotes stands for one quote, and the final line break adds no empty
    // row.
    EXPECT_EQ(Sheets::ParseCsv("a,\"b,\"\"c\"\"\",d\n"), (SheetRows{{"a", "b,\"c\"", "d"}}));
    // A blank line is kept as a row with one empty cell, and a comma at the end adds an empty
    // cell.
    EXPECT_EQ(Sheets::ParseCsv("a\r\n\nb\rc,"), (SheetRows{{"a"}, {""}, {"b"}, {"c", ""}}));
    // A quote may open in the middle of a cell. Left unclosed, it takes the comma and the line
    // break into the cell.
    EXPECT_EQ(Sheets::ParseCsv("é\"open,\n"), (SheetRows{{"éopen,\n"}}));
}

TEST_F(SheetsTest, ReadsNumbersAsPeopleTypeThem) {
    // In a whole number, points and commas group digits even in odd places, so 12.34 gives 1234,
    // while the zero fraction in 1234.0 is dropped.
    for (const char* cell :
         {"1 234", "1_234", "1.234", "1,234", "1234.0", "1.234,00", "1.234e3", "12.34"}) {
        EXPECT_EQ(Sheets::TryParseInt(cell), 1234) << cell;
    }
    for (const char* cell : {"1234.5", "1234,5", "1.234,5", "1,234.5"}) {
        EXPECT_EQ(Sheets::TryParseFloat(cell), 1234.5f) << cell;
    }
    // The result counts hundredths of a percent: 12.5% gives 1250. Without the sign the cell is a
    // fraction, so 0.12495 gives 1249.5, rounded to 1250.
    for (const char* cell : {"12.5%", "12,5 %", "0.125", "0.12495"}) {
        EXPECT_EQ(Sheets::TryParsePercentage(cell), 1250) << cell;
    }
    EXPECT_EQ(Sheets::TryNormalizeBigIntegerString("+001,000.000"), "1000000");
    EXPECT_FALSE(Sheets::TryNormalizeBigIntegerString("-5"));
    EXPECT_FALSE(Sheets::TryParseInt("3000000000"));
    EXPECT_FALSE(Sheets::TryParseFloat("Infinity"));
    EXPECT_FALSE(Sheets::TryParsePercentage("-1%"));
    EXPECT_FALSE(Sheets::TryParsePercentage("1e28"));
}

TEST_F(SheetsTest, TurnsShareLinksIntoExportAddresses) {
    Settings::Set("hosts.sheets", R"("https://sheets.test")");
    // The gid in the fragment selects the tab. An address that already asks for CSV passes
    // unchanged, and one that is neither is refused.
    EXPECT_EQ(Sheets::TryGetCsvUrl("https://x/spreadsheets/d/abc/edit?a=1#gid=42").url,
              "https://sheets.test/spreadsheets/d/abc/export?format=csv&gid=42");
    EXPECT_EQ(Sheets::TryGetCsvUrl("https://x/y?format=csv").url, "https://x/y?format=csv");
    EXPECT_FALSE(Sheets::TryGetCsvUrl("https://x/y"));
}

TEST_F(SheetsTest, RoomsFollowTheirHeadersAndSkipBadRows) {
    const RoomData room = Sheets::ParseRoomData(
        "A title\n"
        "Item,No.,Level,Price,Follower,Tap  Rate,Pass Rate,Time,Item Dependency\n"
        "House,10,1,5,1,0,0,,12\n"
        "Lamp,0,2,\"1,000\",3,15%,0.5,30,\n"
        ",,1,10,2,0,0,,\n"
        ",,1,99,2,0,0,,\n"
        ",,3,99,,0,0,,\n"
        "Twin,0,4,1,1,0,0,,\n"
        ",,5,1,1,0,0,,\n");
    ASSERT_EQ(room.Items.size(), 2U);
    // Lamp comes first by its number, although House stands above it. Rows with blank name and
    // number continue the item before them, and sheet levels 1 and 2 become 0 and 1. The repeated
    // level 1, the level 3 without followers and the rows of Twin, which reuses number 0, add
    // nothing.
    EXPECT_EQ(
        engine::ToJson(room.Items[0]),
        R"({"Index":0,"Name":"Lamp","IndexDependency":-1,"Levels":[)"
        R"({"Level":0,"Price":"10","Follower":"2","TapRate":0,"PassRate":0,"UpgradeTime":0.0},)"
        R"({"Level":1,"Price":"1000","Follower":"3","TapRate":1500,"PassRate":5000,"UpgradeTime":30.0}]})");
    EXPECT_TRUE(HasLogged("level 1 is duplicated for item No. 0. Row: , , 1, 99"));

    // Without headers the columns have a fixed order, number first. Rug's dependency on 7 empties
    // the whole result, Lamp included.
    EXPECT_THAT(Sheets::ParseRoomData("0,Lamp,1,1,1,0,0,,\n1,Rug,1,1,1,0,0,,7").Items, IsEmpty());
    EXPECT_TRUE(HasLogged("item No. 1 depends on invalid item index 7."));
}

TEST_F(SheetsTest, TheOtherTablesKeepTheirOwnRules) {
    const SkillData skills =
        Sheets::ParseSkillData("0,Talk,1,5,,0,0,,\n1,Dance,1,5,,0,0,,-1\n0,Again,2,5,,0,0,,3");
    // Unlike in the room table, a repeated number under another name continues the item: the row
    // "Again" supplies Talk's second level.
    ASSERT_EQ(skills.Items.size(), 1U);
    EXPECT_EQ(skills.Items[0].Levels.at(1).Condition, 3);
    EXPECT_EQ(skills.Items[0].Levels.at(1).Follower, "0");

    const ClothesData closet = Sheets::ParseClothesData(
        "Level,Price,Stat,Rank Dependency\n1,5,1,\n1,5,1,3\n2,5,1,\n4,5,1,x");
    ASSERT_EQ(closet.Levels.size(), 3U);
    // The first of two rows for level 1 wins. A blank or unreadable rank here gives one less than
    // the level: 0 for level 1, 3 for level 4. The gap before level 4 is logged, but the row
    // stays.
    EXPECT_EQ(closet.Levels[0].RankDependency, 0);
    EXPECT_EQ(closet.Levels[2].RankDependency, 3);
    EXPECT_TRUE(HasLogged("expected level 3 but found 4"));

    EXPECT_EQ(Sheets::ParseRankFollowerData("1,F,0,1,0\n2,E,10,15%,0").Items.size(), 1U);
    // Names are trimmed and blank lines skipped, but a repeated name is kept.
    EXPECT_THAT(Sheets::ParseChatNamesData("NAME CHAT\n Sam \n\nSam").Names,
                ElementsAre("Sam", "Sam"));

    const char* comments = "Comment Text,Emoji,Index,,Vi\nHi,\"1,,2\",7,,Chào\nBad,-1,8\n,,9";
    EXPECT_EQ(
        engine::ToJson(Sheets::ParseChatCommentsData(comments, ChatCommentLanguage::Vietnamese)),
        R"({"Items":[{"Index":7,"CommentText":"Chào","EmojiIndexes":[1,2]}]})");
    EXPECT_EQ(Sheets::ParseChatCommentsData(comments, ChatCommentLanguage::English)
                  .Items.at(0)
                  .CommentText,
              "Hi");
}

TEST_F(SheetsTest, ALongSheetIsSpreadOverFramesAndCanBeCancelled) {
    std::string csv;
    for (int row = 0; row < 64; ++row) {
        csv += std::string(399, 'n') + "\n";
    }
    std::optional<ChatNamesData> whole;
    std::optional<ChatNamesData> abandoned;
    bool isCancelled = false;
    engine::StartDetached(ParseNames(csv, nullptr, whole));
    const auto cancelled = engine::StartDetached(ParseNames(
        csv, [&] { return isCancelled; }, abandoned));

    // Two frames for the 25600 characters, and two for the rows.
    StepFrames();
    // Set after one frame, while the text is still being split, so the callback must be asked
    // again during the work.
    isCancelled = true;
    StepFrames(2);
    EXPECT_FALSE(whole);
    StepFrames();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Names.size(), 64U);
    // A cancelled parse has to finish, not just stop making progress, and must leave no partial
    // result.
    EXPECT_FALSE(cancelled.IsRunning() || abandoned);
}
