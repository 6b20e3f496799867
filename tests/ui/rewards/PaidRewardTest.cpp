/*
 * Checks that a paid press is never half saved: for each row of a table it brings the game to the
 * press, presses, and then compares the save on the disk with the save in memory at steps of a
 * tenth of a second. The row travels as the test's parameter, and the fixture reads its fields
 * through GetParam(). Both saves are reduced to the same short list of strings, so that one
 * comparison covers what was spent and what was bought. The coins held before the press must be
 * noted first, since the paid mark is measured from them.
 */
#include "data/save/StaticVariables.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/values/BigInteger.h"
#include "engine/values/Json.h"
#include "engine/values/JsonMapping.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "support/GameTest.h"

#include <chrono>
#include <thread>

using engine::BigInteger;
using engine::Json;

namespace {

// A press that pays with a ticket or an ad, and the fields of the save that show what it paid and
// what it bought.
struct PaidReward {
    // Also becomes the test's name once everything but letters and digits is dropped, so two names
    // must still differ after that.
    const char* name;
    std::string setUp;
    std::string press;
    // Keys of the save's JSON. Their values are compared as text, in this order.
    std::vector<std::string> fields;
    // Coins go on rising with the income, so that a reward counts as paid from this much more.
    BigInteger coinsPaid = 0;
    // The moments after the press at which the game is stopped: a rewarded ad runs for 3 s.
    double seconds = 1;
};

// A ticket covers the ad button.
std::string Absence(int tickets) {
    // The text goes through fmt::format, where a pair of braces is the slot for the ticket count.
    // With 1 ticket the rows below press UseTicket, with 0 they press WatchAd.
    return fmt::format(R"(include setups/returning.play
save ticket {}
save totalCompletedRoomProductIncome "1000"
save economyFormulaVersion 2
include setups/launch.play
away 3600
until ClaimAfkPopup
await text "Claim x" 2
)",
                       tickets);
}

// Must stay above Rewards, whose rows append to it: strings and vectors at namespace scope are
// initialised in the order of their definitions. It is not passed through fmt::format, so the
// braces of the JSON stand single.
const std::string Shops = R"(include setups/returning.play
save coin "100000"
save ticket 5
save indexCurrentRankFollower 5
save roomData [{"Type": 10, "Level": 0}, {"Type": 0, "Level": 0}]
save closetDataVersion 1
include setups/launch.play
)";

// Both introductions are over, so that a booster button without tickets goes straight to its ad.
std::string Boosters(int tickets) {
    return fmt::format(R"(include setups/returning.play
save ticket {}
save autoClickIntroActivateCount 1
save x2CoinIntroActivateCount 1
include setups/lessons-done.play
include setups/launch.play
)",
                       tickets);
}

// A row that leaves coinsPaid at 0 has its coins ignored, and one with 1 counts a gain of a single
// coin as paid. The rows that watch an ad set seconds to 4, so that the checks run on past the end
// of the 3 s ad.
const std::vector<PaidReward> Rewards = {
    {.name = "the away reward for a ticket",
     .setUp = Absence(1),
     .press = "press UseTicket",
     .fields = {"ticket", "timeAfk", "afkRewardSeconds"},
     .coinsPaid = 300000},
    {.name = "the away reward for an ad",
     .setUp = Absence(0),
     .press = "press WatchAd",
     .fields = {"timeAfk", "afkRewardSeconds"},
     .coinsPaid = 300000,
     .seconds = 4},
    {.name = "a room item's Skip",
     .setUp = Shops + R"(tap Room
                         until HousePopup
                         taps Item1/Buy 40 0.2
                         await button Item1/UseTicket 60
                         wait 1)",
     .press = "tap Item1/UseTicket",
     .fields = {"ticket", "roomData"}},
    {.name = "a skill's Skip",
     .setUp = Shops + R"(tap Skills
                         until SkillPopup
                         tap MaxUpgrade
                         hold Talk/Buy 3
                         await button Talk/UseTicket 5
                         wait 1)",
     .press = "tap Talk/UseTicket",
     .fields = {"ticket", "skillData", "follower"}},
    {.name = "the closet's Skip",
     .setUp = Shops + R"(tap Closet
                         until ClosetPopup
                         tap MaxUpgrade
                         tap Upgrade
                         await save closetLevel 1 2
                         wait 1
                         tap Upgrade
                         await button SkipTicket 5
                         wait 1)",
     .press = "tap SkipTicket",
     .fields = {"ticket", "closetTimeUpgrade", "closetLevel"}},
    {.name = "a booster",
     .setUp = Boosters(2) + R"(press DoubleCoins
                               until Boosterx2HeartPopup)",
     .press = "tap UseTicket",
     .fields = {"ticket", "adsBoostRemainingSeconds"}},
    {.name = "a booster for an ad",
     .setUp = Boosters(0) + "await button AutoClick",
     .press = "press AutoClick",
     .fields = {"autoClickRemainingSeconds"},
     .seconds = 4},
    {.name = "a donation's doubling",
     .setUp = R"(include setups/returning.play
                 save firstClaimDonate true
                 save coinDonate "1200000.75"
                 save ticket 1
                 include setups/launch.play
                 tap Donation
                 until ClaimDonatePopup)",
     .press = "tap UseTicket",
     .fields = {"ticket", "coinDonate"},
     .coinsPaid = 2000000},
    {.name = "a step of a gift",
     .setUp = R"(include setups/returning.play
                 save isGiftUnlockedLifetime true
                 save ticket 5
                 save giftPlayDayCount 2
                 save giftFirstPlayDate "2026-01-01"
                 save giftLastPlayDate "2026-01-02"
                 save giftData [{"Type":0},{"Type":1,"cooldownEndTime":"700000000000000000"},{"Type":2,"cooldownEndTime":"700000000000000000"},{"Type":3,"cooldownEndTime":"700000000000000000"},{"Type":4,"cooldownEndTime":"700000000000000000"},{"Type":5,"cooldownEndTime":"700000000000000000"},{"Type":6,"cooldownEndTime":"700000000000000000"}]
                 include setups/launch.play
                 await button Gift 6
                 press Gift
                 until GiftPopup)",
     .press = "press UseTicket",
     .fields = {"ticket", "giftData"}},
    {.name = "the rank-up's bonus",
     .setUp = R"(include setups/returning.play
                 save follower "1600"
                 save ticket 2
                 start
                 until RankUpPopup
                 await text "0,23/s" 1)",
     .press = "press UseTicket",
     .fields = {"ticket"},
     .coinsPaid = 1},
};

// googletest finds this by the type's namespace and prints the name when a case fails, in place of
// the bytes of the struct.
void PrintTo(const PaidReward& reward, std::ostream* out) {
    *out << reward.name;
}

class PaidRewards : public GameTest, public testing::WithParamInterface<PaidReward> {
protected:
    // What a kill at this moment leaves in the data folder.
    Json OnDisk() const {
        // Reads the database file through a connection of its own, so it sees what has reached the
        // file and not what the game still holds in memory. A missing key or a value that is not a
        // string throws, which fails the test.
        engine::Prefs::Table stored;
        engine::PrefsDatabase(DataFolder() / "prefs.db", engine::PrefsDatabase::Access::ReadWrite)
            .ReadInto(stored);
        return Json::Parse(std::get<std::string>(stored.at(StringsSafeAccess::PREF_USER_DATA)));
    }

    // The live save is written to JSON and parsed back, so that it can be read by the same field
    // names as the one on the disk.
    static Json Shown() { return Json::Parse(engine::ToJson(StaticVariables::UserData())); }

    // The fields, and whether the coins have been paid.
    std::vector<std::string> Paid(const Json& save) const {
        std::vector<std::string> state;
        for (const std::string& field : GetParam().fields) {
            state.push_back(save[field].ToString());
        }
        // Only a word is kept, not the amount, because income may move the coins a little between
        // the two saves. With 500 coins before and 300000 to be paid, 300500 and above read as
        // "paid".
        if (GetParam().coinsPaid > 0) {
            const BigInteger coins = *BigInteger::TryParse(save["coin"].AsString());
            state.push_back(coins >= _coinsBefore + GetParam().coinsPaid ? "paid" : "unpaid");
        }
        return state;
    }

    // The game is stopped now: what comes back is what the player saw paid and bought.
    void ExpectAKillToKeepWhatWasShown(const std::string& moment) {
        EXPECT_EQ(Paid(OnDisk()), Paid(Shown())) << moment;
    }

    // Set by the test before its first call of Paid, which reads it for rows that pay coins.
    BigInteger _coinsBefore;
};

} // namespace

TEST_P(PaidRewards, AKillAtAnyMomentAfterThePressKeepsTheSpendAndWhatItBoughtTogether) {
    Play(GetParam().setUp);
    _coinsBefore = *BigInteger::TryParse(Shown()["coin"].AsString());
    const std::vector<std::string> before = Paid(Shown());
    Play(GetParam().press);
    ExpectAKillToKeepWhatWasShown("as the press ends");
    constexpr double Step = 0.1;
    // The script's wait has to equal Step, or the time in the message drifts from the game's. With
    // seconds at 1 the checks fall at 0.1, 0.2 and so on.
    for (double seconds = Step; seconds <= GetParam().seconds; seconds += Step) {
        Play("wait 0.1");
        ExpectAKillToKeepWhatWasShown(fmt::format("{:.1f} s after the press", seconds));
    }
    // After the writer's own commit, everything is on the disk whatever was flushed.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ExpectAKillToKeepWhatWasShown("a second and a half later");
    // Without this a press that did nothing would pass, since disk and memory would agree on the
    // unchanged save.
    EXPECT_NE(Paid(Shown()), before) << "nothing was paid";
}

INSTANTIATE_TEST_SUITE_P(, PaidRewards, testing::ValuesIn(Rewards), [](const auto& info) {
    std::string name = info.param.name;
    // googletest takes only letters, digits and underscores in a name: "a skill's Skip" becomes
    // "askillsSkip". The cast matters because std::isalnum is undefined for a negative char.
    std::erase_if(name,
                  [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
});
