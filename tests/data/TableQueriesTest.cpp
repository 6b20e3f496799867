/*
 * Checks the answers that DataManager works out from tables handed to it directly, with no loading
 * in between. A test parses or builds a table, installs it through one of the Set functions, puts
 * levels, coins or ranks into StaticVariables and then asks. DataManager holds the tables and
 * StaticVariables the player's progress, so an answer depends on both. Tables are kept small
 * enough for the expected numbers to be worked out by hand.
 */
#include "data/DataTest.h"

#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/resources/RoomStages.h"
#include "data/tables/TableFiles.h"
#include "data/tables/TableRepair.h"

#include <cmath>

namespace {

class TableQueriesTest : public DataTest {
protected:
    // Item 0 has three levels, item 1 depends on it, and the gate item asks for rank 4.
    static RoomData House() {
        // Items and levels are listed out of order and parsing sorts them. Afterwards Items[0] is
        // the lamp, with its levels 0, 1 and 2 in turn, and the tests index into the house on that
        // footing.
        return TryParseRoomJson(R"({"Items":[
            {"Index":10,"Name":"House","IndexDependency":4,"Levels":[{"Price":"1000","Follower":"0"}]},
            {"Index":1,"Name":"Rug","IndexDependency":0,"Levels":[{"Price":"100","Follower":"8"}]},
            {"Index":0,"Name":"Lamp","Levels":[
                {"Level":2,"Price":"30","Follower":"4","PassRate":3000},
                {"Level":0,"Price":"10","Follower":"1","PassRate":1000},
                {"Level":1,"Price":"20","Follower":"2","PassRate":2000}]}]})")
            .value();
    }
};

} // namespace

TEST_F(TableQueriesTest, TheClosetIsRenumberedAndGivenPositiveRates) {
    // The null is dropped and the rest sorted and renumbered without gaps: level 1 stays 1 and
    // level 4 becomes 2, so there is no level 3.
    const auto closet = TryParseClothesJson(
        R"({"Levels":[{"Level":4,"StatRate":30000},null,{"Level":1,"StatRate":-5}]})");
    DataManager::SetClothesData(closet.value(), "test");
    EXPECT_EQ(DataManager::GetClosetLevelData(2)->Level, 2);
    EXPECT_EQ(DataManager::GetClosetLevelData(3), nullptr);
    // The rate of -5 is replaced by 10000. A level beyond the table, such as 99, takes the rate of
    // the last one.
    EXPECT_EQ(DataManager::GetClosetStatRate(1), 10000);
    EXPECT_EQ(DataManager::GetClosetStatRate(99), 30000);
    // A list with nothing usable in it gives no table at all, not an empty one.
    EXPECT_FALSE(TryParseClothesJson(R"({"Levels":[null]})"));
}

TEST_F(TableQueriesTest, OnlyASoundHouseCanBeMovedInto) {
    EXPECT_TRUE(HasValidRoomData(House()));
    // Each entry breaks one rule of a sound house: a repeated index, an item that depends on
    // itself, a dependency on an absent item, a blank name, a repeated level, an empty follower
    // count, a negative price, a time that is not a number, and a null item.
    void (*const faults[])(RoomData&) = {
        [](RoomData& room) { room.Items[1].Index = 0; },
        [](RoomData& room) { room.Items[1].IndexDependency = 1; },
        [](RoomData& room) { room.Items[1].IndexDependency = 7; },
        [](RoomData& room) { room.Items[0].Name = " "; },
        [](RoomData& room) { room.Items[0].Levels[1].Level = 0; },
        [](RoomData& room) { room.Items[0].Levels[1].Follower.clear(); },
        [](RoomData& room) { room.Items[0].Levels[1].Price = "-1"; },
        [](RoomData& room) { room.Items[0].Levels[1].UpgradeTime = NAN; },
        [](RoomData& room) {
            // The pattern matches where the last item and the list of items close, so the
            // replacement appends a null item. Parsing accepts it, and the refusal comes only at
            // the promotion.
            room = *TryParseRoomJson(engine::Replace(engine::ToJson(room), "]}]}", "]},null]}"));
        },
    };
    // The reference matters: the message subtracts the array's start from the element's address to
    // give the fault's number, which a copy would not allow.
    for (const auto& spoil : faults) {
        RoomData room = House();
        spoil(room);
        DataManager::SetNextRoomData(room, HouseType::House2, "test");
        EXPECT_FALSE(DataManager::TryPromoteNextRoomToCurrent()) << &spoil - faults;
    }
}

TEST_F(TableQueriesTest, ALevelCountsOnlyOnceItsUpgradeHasEnded) {
    NewObject().Add<RemoteConfig>();
    DataManager::SetCurrentRoomData(House(), HouseType::House1, "test");
    DataManager::SetSkillData({{{.Levels = {{.PassRate = 500}}}}}, "test");
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 1);
    StaticVariables::SetTimeItemRoomUpgrade(TypeItemRoom::Item1, InSeconds(1));
    StaticVariables::SetSkillLevel(TypeSkill::Talk, 1);
    StaticVariables::SetTimeSkillUpgrade(TypeSkill::Talk, InSeconds(1));
    EXPECT_EQ(DataManager::GetTotalProductIncome().ToString(), "0.007");
    // While the upgrades run, the lamp still counts as level 0 and the skill not at all: 1 + 1000
    // / 10000 = 1.1. Once they end, the lamp's level 1 and the skill add up: 1 + (2000 + 500) /
    // 10000 = 1.25.
    EXPECT_FLOAT_EQ(DataManager::TotalPassRate(), 1.1f);

    StepSeconds(1.1);
    EXPECT_EQ(DataManager::GetTotalProductIncome().ToString(), "0.01410285");
    EXPECT_FLOAT_EQ(DataManager::TotalPassRate(), 1.25f);
    // A completed house counts its items at their last level. Only the lamp has a pass rate, 3000
    // at level 2. House3 has no table here, so it has no answer.
    EXPECT_EQ(DataManager::TryGetRoomCompletionEconomy(HouseType::House1)->passRate, 3000);
    EXPECT_FALSE(DataManager::TryGetRoomCompletionEconomy(HouseType::House3));
    EXPECT_EQ(RoomStages::GetVisualIndex(TypeItemRoom::Item1, 2), RoomStages::LastStage);

    // A level this far beyond the table drives the income past what a Decimal holds, and it has to
    // stop at the maximum.
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item2, 1'000'000);
    EXPECT_EQ(DataManager::GetTotalProductIncome(), engine::Decimal::Max());
}

TEST_F(TableQueriesTest, TheNextHouseCostsTheRestOfThisOneAndARank) {
    DataManager::SetCurrentRoomData(House(), HouseType::House1, "test");
    const RoomItemData& lamp = DataManager::GetCurrentRoomItemData(0);
    DataManager::SetNextRoomData(House(), HouseType::House2, "test");
    EXPECT_FALSE(DataManager::CanBuyRoomItem(1));
    StaticVariables::UpgradeRoom(TypeItemRoom::Item1, 1);
    EXPECT_TRUE(DataManager::CanBuyRoomItem(1));
    // The lamp's first level is paid for, which leaves 2 + 4 for the lamp and 8 for the rug.
    EXPECT_EQ(DataManager::GetRemainingUnupgradedRoomFollowers(), 14);

    // The coins needed are the rest of this house and the gate item: 20 + 30 + 100 + 1000 = 1150.
    // One coin less, or rank 3 where the gate asks for 4, is refused.
    for (const auto& [coins, rank, canBuy] :
         {std::tuple(1150, 3, false), {1149, 4, false}, {1150, 4, true}}) {
        StaticVariables::SetCoin(coins);
        StaticVariables::SetIndexCurrentRankFollower(rank);
        EXPECT_EQ(DataManager::CanBuyNextRoom(), canBuy) << coins << " at rank " << rank;
    }
    ASSERT_TRUE(DataManager::TryPromoteNextRoomToCurrent());
    // The reference was taken from the house that the promotion replaced, and it must still be
    // readable.
    EXPECT_EQ(lamp.Name, "Lamp");
}

TEST_F(TableQueriesTest, ASkillStopsAndChangesItsLookAtEachHouseCondition) {
    SkillItemData skill;
    skill.Levels = {{.Level = 0},
                    {.Level = 1, .UpgradeTime = 5},
                    {.Level = 2},
                    {.Level = 3, .UpgradeTime = 5, .Condition = 1},
                    {.Level = 4}};
    DataManager::SetSkillData({{skill}}, "test");
    std::vector<int> icons;
    std::vector<int> frames;
    std::vector<bool> canBuy;
    // Level 5 lies one past the last entry and stands for a finished skill, which has nothing left
    // to buy.
    for (int level = 0; level <= 5; ++level) {
        StaticVariables::SetSkillLevel(TypeSkill::Talk, level);
        icons.push_back(DataManager::GetSkillIconVisualIndex(TypeSkill::Talk, level));
        frames.push_back(DataManager::GetSkillFrameTier(TypeSkill::Talk, level));
        canBuy.push_back(DataManager::CanBuySkill(0));
    }
    // The icon moves on at level 3, which carries the condition, and again at the end. The frame
    // rises after a timed level, at 2 and 4, and drops back whenever the icon changes. Buying is
    // blocked at 3 by the unmet condition and at 5 by the end of the table.
    EXPECT_THAT(icons, ElementsAre(0, 0, 0, 1, 1, 2));
    EXPECT_THAT(frames, ElementsAre(0, 0, 1, 0, 1, 0));
    EXPECT_THAT(canBuy, ElementsAre(true, true, true, false, true, false));
}

TEST_F(TableQueriesTest, TheLadderAlwaysGivesARankAndSkipsUnreadableThresholds) {
    // No table is installed yet, so this has to be a neutral default.
    EXPECT_EQ(DataManager::GetRankFollowerData(3).RankBoostRate, 1);
    DataManager::SetRankFollowerData({{{1, "F", "10"}, {2, "E", "many"}, {6, "D", "100"}}}, "test");
    EXPECT_EQ(DataManager::GetRankFollowerData(0).Reward, "0");
    // An index in a gap takes the nearest rank below it, here 2, and one beyond the end takes the
    // last.
    EXPECT_EQ(DataManager::GetRankFollowerData(4).Rank, "E");
    EXPECT_EQ(DataManager::GetRankFollowerData(99).Rank, "D");
    // Nine followers reach no threshold. With 99 the unreadable threshold of rank 2 is passed over
    // and rank 1 stands, while exactly 100 is enough for rank 6.
    EXPECT_EQ(DataManager::GetIndexRankFollower(9), 0);
    EXPECT_EQ(DataManager::GetIndexRankFollower(99), 1);
    EXPECT_EQ(DataManager::GetIndexRankFollower(100), 6);
}

TEST_F(TableQueriesTest, TheChatNeverRepeatsANameOrAnIdleDonation) {
    DataManager::SetChatNamesData({{"Ann", "Bo", "Cy"}}, "test");
    std::string names;
    std::string lines;
    for (int line = 0; line < 500; ++line) {
        // The names have different first letters, so one letter stands for each and a repeat shows
        // up as two equal neighbours.
        names += DataManager::GetRandomChatName().front();
        lines += DataManager::ShouldReplaceChatWithDonate(ChatSpawnState::Idle) ? '$' : '.';
    }
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
    // An even draw gives about 167 of 500. The lower bound leaves room for chance but catches a
    // last name that is rarely picked.
    EXPECT_GT(std::ranges::count(names, 'C'), 130);
    EXPECT_EQ(lines.find("$$"), std::string::npos);
    EXPECT_GT(std::ranges::count(lines, '$'), 40);
}
