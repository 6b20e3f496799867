/*
 * Checks the saved user document behind StaticVariables: how setters change it, when it reaches
 * the preferences and the disk, and how a load repairs old or damaged text. Tests act through the
 * facade, or put a document into the preferences with LoadSave, and then compare the values in
 * memory with the stored text. A changed document is written to the preferences by the next frame
 * or by a flush, so several tests step frames before they look. Relaunch plays the end of one run
 * and the load of the next.
 */
#include "data/DataTest.h"

#include "data/remote/RemoteConfig.h"
#include "data/tables/GameTables.h"
#include "engine/values/NumberText.h"
#include "engine/values/Text.h"
#include "foundation/tools/ZORPrefs.h"

#include <cmath>
#include <fstream>

using engine::BigInteger;
using engine::DateTime;
using engine::Decimal;
using engine::Json;
using engine::Prefs;
using ZORTool::Tools::ZORPrefs;
using Save = StaticVariables;

namespace {

// The helpers look at the save in three places: the document in memory, its text in the
// preferences, and the files in the data folder.
class SaveTest : public DataTest {
protected:
    // Parses the text anew on each call, so a result held in a variable does not follow later
    // saves.
    static Json Stored() { return Json::Parse(Prefs::GetString(SaveKey)); }

    void Relaunch() {
        Restart();
        Save::Load();
    }

    // The document's field of that name, as JSON.
    static std::string FieldJson(std::string_view name) {
        // The fields have different types, so they are visited in turn and the match is turned
        // into text. An unknown name gives an empty string, which equals no JSON value.
        std::string json;
        engine::ForEachField(Save::UserData(), [&](std::string_view field, const auto& value) {
            if (field == name) {
                json = engine::ToJson(value);
            }
        });
        return json;
    }

    // A value of the stored document, by a path such as "roomData.1.Level".
    static Json StoredAt(std::string_view path) {
        Json node = Stored();
        for (const std::string& step : engine::Split(path, '.')) {
            const auto index = engine::TryParseInt(step);
            // A step that reads as an integer is an array index, any other a member name:
            // "roomData.1.Level" takes roomData, then element 1, then Level. The child is built as
            // a value of its own before it replaces the node it came from.
            node = index ? Json(node[static_cast<std::size_t>(*index)]) : Json(node[step]);
        }
        return node;
    }

    // Whether a crash at this moment would leave that text in the data folder.
    bool IsOnDisk(const std::string& text) const {
        // Searches the raw bytes of the files directly in the folder, so the check does not depend
        // on file names or on the store's format. The text must be one that the store writes
        // without escapes.
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            if (engine::Contains(bytes.str(), text)) {
                return true;
            }
        }
        return false;
    }
};

} // namespace

TEST_F(SaveTest, ProgressAndARunningClosetUpgradeSurviveTheSecondLaunch) {
    // Two calls within one run count as a single launch, as the count of 1 after the relaunch
    // shows.
    EXPECT_FALSE(Save::RegisterAppLaunch());
    EXPECT_FALSE(Save::RegisterAppLaunch());
    EXPECT_EQ(Stored()["closetDataVersion"], 0);
    EXPECT_EQ(Save::TimeAfk(), DateTime::Max());

    const DateTime deadline = InSeconds(600);
    // 10 to the power of 40 is far beyond 64 bits, and the name holds a quote and a non-ASCII
    // character, so both test the text form of the save.
    Save::SetCoin(BigInteger::Pow(10, 40));
    Save::SetIdolName("星 \"Mi\"");
    Save::SetClosetUpgradeTime(deadline);
    Relaunch();

    EXPECT_EQ(Save::Coin(), BigInteger::Pow(10, 40));
    EXPECT_EQ(Save::IdolName(), "星 \"Mi\"");
    EXPECT_EQ(Save::ClosetUpgradeTime(), deadline);
    EXPECT_EQ(Save::AppLaunchCount(), 1);
    // The version goes from 0 to 1 with the second launch, so the upgrade's deadline has to come
    // through that migration unchanged.
    EXPECT_EQ(Stored()["closetDataVersion"], 1);
}

// A run that ends without its pause or quit, as a crash or a kill ends it, stamps no start of the
// absence that follows: the next launch takes the moment when that run last saved, and only then.
TEST_F(SaveTest, ALaunchAfterARunWithoutItsQuitCountsTheAbsenceFromItsLastSave) {
    Save::SetCoin(5);
    // Lets the frame write the changed document, which stamps the moment of the save. The clock is
    // read just after it, hence the tolerance of one second below.
    StepFrames();
    const DateTime lastSaved = engine::WallClock::Now();
    engine::WallClock::Set(InSeconds(3600));
    Relaunch();
    EXPECT_LT(std::abs((Save::TimeAfk() - lastSaved).TotalSeconds()), 1.0);

    // The pause lies a minute before the save that follows it, so taking the moment of the last
    // save by mistake would show.
    const DateTime pause = InSeconds(-60);
    Save::SetTimeAfk(pause);
    StepFrames();
    engine::WallClock::Set(InSeconds(3600));
    Relaunch();
    EXPECT_EQ(Save::TimeAfk(), pause);
}

// The fields that this version added to the document, each with a value that is not a new game's.
// The moment of the last save is written anew by every save, and its test is the launch above.
TEST_F(SaveTest, EachAddedFieldSurvivesASaveAndALoad) {
    // The value is compared as text after the round trip, so it must be written as the serializer
    // writes it. 5400.25 is exact in binary and comes back unchanged.
    const std::pair<std::string_view, std::string_view> added[] = {
        {"afkRewardSeconds", "5400.25"},
    };
    for (const auto& [name, value] : added) {
        bool isField = false;
        engine::ForEachField(Save::UserData(), [&](std::string_view field, auto& stored) {
            // Reads the JSON into the field itself, whatever its type. The flag tells a misspelled
            // or removed field apart from one that was lost in saving.
            if (field == name) {
                engine::ReadJson(Json::Parse(value), stored);
                isField = true;
            }
        });
        EXPECT_TRUE(isField) << name;
    }
    // The field was written past the setters, so the save has to be asked for here.
    Save::SaveData(true);
    Relaunch();
    for (const auto& [name, value] : added) {
        EXPECT_EQ(FieldJson(name), value) << name;
    }
}

TEST_F(SaveTest, TheRepairMendsAndMigratesOldDocuments) {
    // Each pair is a document as loaded and the fields expected in the stored text afterwards. For
    // example, a claimed day count of 9 is limited to 7, and the follower index 2147483647 comes
    // down to 1073741823, half the int range. "12,5" is read with a decimal comma, while "1,000.5"
    // gives 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"dailyRewardClaimedDays":9,"appLaunchCount":-1,"pkTicket":-3,"idolName":" ","currentHouse":1000,"giftData":null})",
         R"({"dailyRewardClaimedDays":7,"appLaunchCount":0,"pkTicket":0,"idolName":"player123","currentHouse":0,"giftData":[]})"},
        {R"({"indexCurrentRankFollower":2147483647,"x2CoinIntroActivateCount":-2147483648})",
         R"({"indexCurrentRankFollower":1073741823,"x2CoinIntroActivateCount":0})"},
        {R"({"coinDonate":"12,5","totalCompletedRoomProductIncome":"1,000.5"})",
         R"({"coinDonate":"12.5","totalCompletedRoomProductIncome":"0"})"},
        {R"({"coinDonate":"-4"})", R"({"coinDonate":"0"})"},
        {R"({"closetTimeUpgrade":"5","closetData":[{"Type":2,"Level":1},null,{"Type":1000,"Level":2},{"Type":9}]})",
         R"({"closetLevel":8,"isBuyCloset":true,"closetTimeUpgrade":"","closetData":[]})"},
        {R"({"countRewardBooster":1})",
         R"({"autoClickIntroActivateCount":1,"firstX2Heart":false,"isQuestIntroTut":true,"isQuestClaimTut":true})"},
        {R"({"countRewardBooster":2,"questTutMigrated":true})",
         R"({"x2CoinIntroActivateCount":1,"isQuestIntroTut":false})"},
        {R"({"normalQuestStates":[{"id":1,"state":3}]})",
         R"({"isQuestClaimTut":true,"isQuestIntroTut":false})"},
        {R"({"allowOnboardingChain":true,"firstOnboardingTutShown":true,"isQuestClaimTut":true})",
         R"({"isQuestClaimTut":false,"isQuestClaimTutPending":true})"},
        {R"({"giftData":[{"cooldownEndTime":"0"}]})",
         R"({"firstFreeGiftFlagsInitialized":true,"firstFreeX10IncomeClaimed":false})"},
        {R"({"giftData":[{"effectEndTime":"77"}]})", R"({"firstFreeX10IncomeClaimed":true})"},
    };
    for (const auto& [before, after] : cases) {
        LoadSave(before);
        const Json expected = Json::Parse(after);
        // Compares just the members listed in the second document, so a repair that changes some
        // other field passes unnoticed. Add the field to the pair to have it checked.
        for (const auto& [field, value] : expected.Members()) {
            EXPECT_EQ(Stored()[field].ToString(), value.ToString()) << field << " of " << before;
        }
    }

    // One stored skill is filled up to five entries, and its level 6 also becomes the baseline for
    // the icon.
    LoadSave(R"({"skillData":[{"Type":3,"Level":6}]})");
    EXPECT_EQ(Stored()["skillData"].Size(), 5U);
    EXPECT_EQ(Save::GetSkillIconBaselineLevel(TypeSkill::Sing), 6);
}

TEST_F(SaveTest, TheOnboardingGateMayUseTheFacadeDuringTheFirstLoad) {
    DataHooks::resolveOnboardingGate = [] {
        // Runs while the load that called it is still under way: Coin must already return the
        // loaded 5, and using the facade must not begin another load.
        Save::SetAllowOnboardingChain(Save::Coin() == 5);
        Save::SetOnboardingGateResolved(true);
    };
    // Written to the preferences without a call to Load, so that the first use of the facade on
    // the next line does the loading.
    Prefs::SetString(SaveKey, R"({"coin":"5"})");
    EXPECT_TRUE(Save::AllowOnboardingChain());
    EXPECT_EQ(Stored()["onboardingGateResolved"], true);
}

TEST_F(SaveTest, AMalformedDocumentIsSetAsideAndAdRemovalComesBack) {
    Save::SetIsRemoveAds(true);
    // The first text breaks off inside a string. The second is valid JSON, but an array where an
    // object is needed.
    LoadSave(R"({"coin":"12)");
    LoadSave("[]");

    EXPECT_EQ(TakeErrors("cannot be read"), 2);
    // Each unreadable text gets a key of its own, so the second does not overwrite the first.
    EXPECT_EQ(Prefs::GetString("PREF_USER_DATA_UNREADABLE"), R"({"coin":"12)");
    EXPECT_EQ(Prefs::GetString("PREF_USER_DATA_UNREADABLE_2"), "[]");
    // Neither text mentions ad removal, so the purchase must have been remembered outside the
    // document.
    EXPECT_EQ(Stored()["isRemoveAds"], true);

    // A deliberate reset has to clear that memory as well, or the relaunch would bring the
    // purchase back.
    Save::ResetData();
    Relaunch();
    EXPECT_FALSE(Save::IsRemoveAds());
}

TEST_F(SaveTest, AnUnreadableValueCostsOnlyItself) {
    const std::string damaged =
        R"({"coin":"lots","follower":"70","timeAfk":"x","roomData":[{"Type":1,"Level":4,"timeUpgrade":"y"}]})";
    LoadSave(damaged);

    // One error each for coin, timeAfk and the room's timeUpgrade. The readable follower and the
    // room's level 4 stay, although they stand beside damaged values.
    EXPECT_EQ(TakeErrors("cannot be read"), 3);
    EXPECT_EQ(Save::Coin(), 0);
    EXPECT_EQ(Save::Follower(), 70);
    EXPECT_EQ(Save::TimeAfk(), DateTime::Max());
    // The two times fall back differently: an unreadable absence start becomes Max, an unreadable
    // upgrade end becomes Min.
    EXPECT_EQ(Save::GetTimeItemRoomUpgrade(TypeItemRoom::Item2), DateTime::Min());
    EXPECT_EQ(Save::GetItemRoomLevel(TypeItemRoom::Item2), 4);
    // The whole text is set aside as it was loaded, so the damaged values can still be looked up
    // after the mended document has replaced it.
    EXPECT_EQ(Prefs::GetString("PREF_USER_DATA_UNREADABLE"), damaged);
    Relaunch();
}

TEST_F(SaveTest, AValueOfTheWrongKindCostsOnlyItself) {
    // The damage is put into an otherwise good document, and field is the name the error must
    // give. In the last case the entry 7 is dropped, so the good entry behind it moves from index
    // 1 to 0 and path differs from field.
    const struct {
        std::string_view damage;
        std::string_view field;
        // What the field's path in the stored document holds afterwards.
        std::string_view path;
        std::string_view after;
    } cases[] = {
        {R"("afkRewardSeconds":"abc")", "afkRewardSeconds", "afkRewardSeconds", "0.0"},
        {R"("afkRewardSeconds":true)", "afkRewardSeconds", "afkRewardSeconds", "0.0"},
        {R"("afkRewardSeconds":[1])", "afkRewardSeconds", "afkRewardSeconds", "0.0"},
        {R"("afkRewardSeconds":"1e999")", "afkRewardSeconds", "afkRewardSeconds", "0.0"},
        {R"("afkRewardSeconds":1e400)", "afkRewardSeconds", "afkRewardSeconds", "0.0"},
        {R"("pkTicket":"abc")", "pkTicket", "pkTicket", "0"},
        {R"("closetLevel":true)", "closetLevel", "closetLevel", "0"},
        {R"("sumPassRoom":1e39)", "sumPassRoom", "sumPassRoom", "0.0"},
        {R"("roomData":[{"Type":1,"Level":4},{"Type":2,"Level":{}}])", "roomData.1.Level",
         "roomData.0.Level", "4"},
        {R"("roomData":[7,{"Type":2,"Level":3}])", "roomData.0", "roomData.0.Level", "3"},
    };
    int number = 0;
    for (const auto& [damage, field, path, after] : cases) {
        // The doubled braces are fmt's escapes for the document's own braces.
        const std::string text = fmt::format(R"({{"coin":"123","ticket":4,{}}})", damage);
        LoadSave(text);

        // The space after the name makes it match as a whole: an error about roomData.1.Level
        // would not pass for one about roomData.1.
        EXPECT_EQ(TakeErrors(fmt::format("The saved {} ", field)), 1) << damage;
        EXPECT_EQ(Save::Coin(), 123) << damage;
        EXPECT_EQ(Save::Ticket(), 4) << damage;
        EXPECT_EQ(StoredAt(path).ToString(), after) << damage;
        // The texts set aside pile up over the loop: the first has the bare key, the second ends
        // in _2, the tenth in _10.
        const std::string aside = ++number == 1
                                      ? "PREF_USER_DATA_UNREADABLE"
                                      : fmt::format("PREF_USER_DATA_UNREADABLE_{}", number);
        EXPECT_EQ(Prefs::GetString(aside), text) << damage;
    }
}

TEST_F(SaveTest, EventsComeOnlyWithAChangeAndCarryTheRightValue) {
    const Payloads& coins = Listen(EventName::OnChangeCoin);
    const Payloads& tickets = Listen(EventName::OnChangeTicket);
    Save::SetCoin(7);
    Save::SetCoin(7);
    Save::AddCoin(1);
    Save::SetTicket(-5);
    Save::SetTicket(3);

    ASSERT_EQ(coins.size(), 2U);
    // This event comes from AddCoin(1), which takes the coins from 7 to 8, yet it carries 7: the
    // payload is the value before the change. The ticket event below carries the new value, 3.
    EXPECT_EQ(std::any_cast<BigInteger>(coins[1]), 7);
    // Setting -5 on a new game raises no event, so just the step to 3 is heard.
    ASSERT_EQ(tickets.size(), 1U);
    EXPECT_EQ(std::any_cast<int>(tickets[0]), 3);
}

// The donation that a tap sets is read back at once, and must be what its stored text reads as.
TEST_F(SaveTest, ADonationReadsBackAsItsStoredTextDoes) {
    // The cases cover a trailing zero, the smallest step, the largest value and a negative amount,
    // where a kept number and its parsed text could differ.
    const Decimal cases[] = {Decimal::Scaled(150, 2),
                             Decimal::Scaled(1, 28),
                             Decimal::Scaled(123456789, 3),
                             Decimal(40),
                             Decimal::Max(),
                             Decimal(-3)};
    for (const Decimal& amount : cases) {
        Save::SetCoinDonate(amount);
        const std::string afterSet = Save::CoinDonate().ToString();
        // Another amount goes in between, so that the read below cannot return a value kept from
        // the first set. The text is then written past the setter, and CoinDonate has to parse it.
        // A negative amount is stored as 0.
        Save::SetCoinDonate(Decimal::Scaled(7, 1));
        Save::UserData().coinDonate = std::max(amount, Decimal()).ToString();
        EXPECT_EQ(afterSet, Save::CoinDonate().ToString()) << amount.ToString();
        EXPECT_EQ(afterSet, Save::UserData().coinDonate) << amount.ToString();
    }
}

TEST_F(SaveTest, OnlySomeSettersSave) {
    // Gives the later call with 10.000001f, the next float above 10, a value to be compared with.
    Save::SetAdsBoostRemainingSeconds(10);
    const auto saves = [this](void (*set)()) {
        // With the key deleted, its presence after a frame shows that the setter asked for a save.
        // Stepping the frame here also keeps a request from reaching the next check.
        Prefs::Delete(SaveKey);
        set();
        StepFrames();
        return Prefs::Has(SaveKey);
    };
    EXPECT_TRUE(saves([] { Save::SetIsSoundOn(true); }));
    EXPECT_TRUE(saves([] { Save::SetRateShowCountOnTutDay(-1); }));
    EXPECT_TRUE(saves([] { Save::SetCoinDonate(Decimal::Scaled(1, 2)); }));
    EXPECT_TRUE(saves([] { Save::AddClosetUnlock(TypeCloset::Closet_3); }));
    // The closet is already unlocked by the line above, so nothing changes and no save is due.
    EXPECT_FALSE(saves([] { Save::AddClosetUnlock(TypeCloset::Closet_3); }));
    EXPECT_FALSE(saves([] { Save::SetIsBuySkill(false); }));
    EXPECT_FALSE(saves([] { Save::SetAdsBoostRemainingSeconds(10.000001f); }));
    EXPECT_FALSE(saves([] { Save::SetRatePlaySecondsTowardShow(4); }));
    EXPECT_FALSE(saves([] { Save::SetAllowOnboardingChain(true); }));
    EXPECT_FALSE(saves([] { Save::GetGiftData(GiftType::X10Income); }));
}

TEST_F(SaveTest, PurchasesAndUnlocksWaitForTheDiskButTapsAndIncomeNeverDo) {
    // Loads before the first measurement, so that a load on first use cannot flush the mark in the
    // setter's place.
    Save::Load();
    int calls = 0;
    const auto flushes = [&](void (*set)()) {
        // The mark is new for each call, as an earlier one may already be on disk. No frame is
        // stepped, so finding it means that the setter itself flushed the store before it
        // returned.
        const std::string mark = "flush mark " + std::to_string(++calls);
        Prefs::SetString("mark", mark);
        set();
        return IsOnDisk(mark);
    };
    EXPECT_TRUE(flushes([] { Save::SetIsRemoveAds(true); }));
    EXPECT_TRUE(flushes([] { Save::AddClosetUnlock(TypeCloset::Closet_3); }));
    EXPECT_TRUE(flushes([] { Save::MarkClosetOutfitNew(TypeCloset::Closet_3); }));
    EXPECT_TRUE(flushes([] { Save::MarkClosetOutfitPreviewed(TypeCloset::Closet_3); }));
    EXPECT_TRUE(flushes([] { Save::SetIsQuestClaimTutPending(true); }));
    EXPECT_TRUE(flushes([] { Save::RegisterAppLaunch(); }));
    // These setters come with frequent play, so a wait for the disk here would be felt as a
    // stutter. Their changes go out with a later flush.
    EXPECT_FALSE(flushes([] { Save::AddCoin(1); }));
    EXPECT_FALSE(flushes([] { Save::SetCoinDonate(1); }));
    EXPECT_FALSE(flushes([] { Save::UpgradeRoom(TypeItemRoom::Item1, 1); }));
}

TEST_F(SaveTest, ABoostersIntroductionIsOfferedAsOftenAsTheTuningSays) {
    EXPECT_FALSE(Save::ShouldShowAutoClickIntroPopup());
    DataHooks::isTutorialEnabled = [] { return true; };
    EXPECT_TRUE(Save::ShouldShowAutoClickIntroPopup());
    Save::RecordAutoClickIntroActivate();
    // Without a RemoteConfig the limit is one, so a single activation ends the offers. With the
    // limit of 3 set below, the same count of 1 allows them again.
    EXPECT_FALSE(Save::ShouldShowAutoClickIntroPopup());

    auto& tuning = NewObject().Add<RemoteConfig>();
    tuning.AutoClickIntroPopupCount = 3;
    EXPECT_TRUE(Save::ShouldShowAutoClickIntroPopup());
    Save::ExhaustBoosterIntroPopups();
    // Exhausting raises the count straight to the limit in force, from 1 to 3, rather than by one.
    EXPECT_EQ(Save::AutoClickIntroActivateCount(), 3);
}

TEST_F(SaveTest, MovingHouseCarriesTheTotalsAndSeedsTheGateItem) {
    RoomData table;
    table.Items.push_back({.Index = GateItemIndex, .Levels = {{.Follower = "40"}}});
    GameTables::SetCurrentRoomData(table, HouseType::House1, "test");
    Save::NewRoom();
    // The second call must not pay the gate item's 40 followers again, which would make 80.
    Save::NewRoom();
    EXPECT_EQ(Save::GetItemRoomLevel(TypeItemRoom::Item11), 9);
    EXPECT_EQ(Save::Follower(), 40);

    Save::UpgradeSkill(TypeSkill::Joke, 3);
    // Refused, since it names House2 as the house being left while the player is still in House1.
    // The totals of 5 and 7 below show that its ones were not added.
    EXPECT_FALSE(Save::CompleteRoomTransition(HouseType::House2, HouseType::House3, 1, 1, 1));
    EXPECT_TRUE(Save::CompleteRoomTransition(HouseType::House1, HouseType::House2, 5, 6, 7));
    EXPECT_EQ(Save::TotalCompletedRoomProductIncome(), 5);
    EXPECT_EQ(Save::SumTapRoom(), 7);
    EXPECT_EQ(Save::GetSkillIconBaselineLevel(TypeSkill::Joke), 3);

    // Without a readable follower count the gate item is not seeded: it stays at level 0, the
    // followers stay at 40, and the log says why.
    table.Items[0].Levels[0].Follower.clear();
    GameTables::SetCurrentRoomData(table, HouseType::House2, "test");
    Save::NewRoom();
    EXPECT_EQ(Save::GetItemRoomLevel(TypeItemRoom::Item11), 0);
    EXPECT_EQ(Save::Follower(), 40);
    EXPECT_TRUE(HasLogged("no readable Follower"));
}

TEST_F(SaveTest, PendingFollowersArriveOnceWhenTheUpgradeEnds) {
    Save::SetTimeSkillUpgrade(TypeSkill::Talk, InSeconds(60));
    Save::AddSkillPendingFollower(TypeSkill::Talk, 25);
    // Moving the end of a running upgrade, here from 60 seconds to 2, must not pay the pending
    // followers early.
    Save::SetTimeSkillUpgrade(TypeSkill::Talk, InSeconds(2));
    EXPECT_EQ(Save::Follower(), 0);

    StepSeconds(3);
    // The 2 seconds have passed, so the 25 are paid although a new upgrade takes the slot at once.
    Save::SetTimeSkillUpgrade(TypeSkill::Talk, InSeconds(60));
    EXPECT_EQ(Save::Follower(), 25);
    Save::AddSkillPendingFollower(TypeSkill::Talk, 5);
    Save::SetTimeSkillUpgrade(TypeSkill::Talk, DateTime::Min());
    // Clearing the time pays the 5 still pending, and a second clearing finds nothing left to pay.
    Save::SetTimeSkillUpgrade(TypeSkill::Talk, DateTime::Min());
    EXPECT_EQ(Save::Follower(), 30);
}

TEST_F(SaveTest, GiftDaysCountDatesPlayedNotDaysPassed) {
    std::vector<int> days;
    // Offsets from the clock's current date: the same day twice counts once, a jump of nine days
    // adds one, and a step back of one day is another date and adds one too.
    for (const int daysLater : {0, 0, 9, -1}) {
        engine::WallClock::Set(engine::WallClock::Now().AddDays(daysLater));
        days.push_back(Save::RefreshGiftPlayDay());
    }
    EXPECT_THAT(days, ElementsAre(1, 1, 2, 3));
}

TEST_F(SaveTest, AQuestRecordStaysPutWhileTheListGrows) {
    // The reference is held while 98 more records are added, so the container must not move its
    // elements as it grows, as a std::vector would.
    UserQuestState& first = Save::GetOrCreateQuestState(1);
    for (int id = 2; id < 100; ++id) {
        Save::GetOrCreateQuestState(id);
    }
    first.state = QuestState::Claim;
    EXPECT_EQ(Save::FindQuestState(1), &first);
    EXPECT_TRUE(Save::HasClaimedAnyNormalQuest());
}

TEST_F(SaveTest, TypedPreferencesReadWhatAnyCultureWrote) {
    // The sum is 0.30000000000000004, so it comes back equal only if the text keeps 17 significant
    // digits.
    ZORPrefs::SetDouble("d", 0.1 + 0.2, false);
    EXPECT_EQ(ZORPrefs::GetDouble("d"), 0.1 + 0.2);
    Prefs::SetString("d", "2,5");
    EXPECT_EQ(ZORPrefs::GetDouble("d"), 2.5);
    // Text that is present but unreadable throws. The default does not stand in for it.
    EXPECT_THROW(ZORPrefs::GetDateTime("d"), engine::FormatError);
    EXPECT_THROW(ZORPrefs::GetEnumValue("d", HouseType::None), engine::FormatError);
    Prefs::SetInt("b", 2);
    // A stored 2 reads as false, and the default of true is not used because the key exists.
    EXPECT_FALSE(ZORPrefs::GetBool("b", true));
}

TEST_F(SaveTest, TheStoredTextIsTheWholeDocumentAfterEachFrameAndEachFlush) {
    Save::SetCoin(5);
    // The progress is changed through the returned reference, which the facade cannot notice, so
    // SaveQuestStates has to announce the change.
    Save::GetOrCreateQuestState(7).progress = "75";
    Save::SaveQuestStates(false);
    StepFrames();
    EXPECT_EQ(Prefs::GetString(SaveKey), engine::ToJson(Save::UserData()));

    // Another key's flush takes the document's changes along, as the store is flushed whole.
    Save::SetIdolName("flushed along");
    ZORPrefs::SetBool("other", true, true);
    EXPECT_TRUE(IsOnDisk("flushed along"));
    EXPECT_EQ(Prefs::GetString(SaveKey), engine::ToJson(Save::UserData()));
}
