/*
 * Checks how DataManager fills its tables from packaged files, from online sheets or from a race
 * between the two, and what is left when a source fails. FetchData only starts the work, so the
 * tests step engine time until the load has ended and then read the result through static queries.
 * Failures come from the backend.sheet setting, which scripts the sheets' answers, and from assets
 * overwritten with broken JSON. A set of tables is installed whole or not at all, and several
 * tests check this from different sides.
 */
#include "data/DataTest.h"

#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/tables/DataBuildPaths.h"
#include "engine/system/Files.h"
#include "foundation/localization/GameLocalization.h"

namespace {

// Writes its journal entry only after a second, so a load that ended without waiting for the
// quests would leave the journal empty.
engine::Task LoadQuestsSlowly() {
    co_await engine::Seconds(1);
    Journal::AddCall("game", "quests");
}

// The routine is taken by value because a coroutine keeps such parameters in its own frame while
// it is suspended. The result is only referred to, so the caller's variable has to stay alive
// until it is written.
engine::Task StoreResult(engine::TaskOf<bool> routine, std::optional<bool>& result) {
    result = co_await routine;
}

// Loads the game's own packaged tables, and small online ones that are told apart by their names.
class TableLoadingTest : public DataTest {
protected:
    // Each table has a single row, which leaves a random or clamped lookup one possible answer.
    // Rooms exist for two houses only.
    TableLoadingTest() {
        WriteSheet("clothes-0", "1,5,110%");
        WriteSheet("rooms-1", "0,Online lamp,1,5,1,0,0");
        WriteSheet("rooms-2", "0,Online bed,1,5,1,0,0");
        WriteSheet("ranks-0", "1,F,0,1,0");
        WriteSheet("chat-0", "Online viewer");
        WriteSheet("skills-0", "0,Online talk,1,5,1,0,0");
    }

    void WriteSheet(const std::string& name, std::string_view csv) {
        engine::Files::Write(DataFolder() / "sheets" / (name + ".csv"), csv);
    }

    // Skill data becomes ready apart from the initial load, so both are waited for. Completed
    // means that the load has ended, even in failure. ASSERT_TRUE returns from this helper alone:
    // after a timeout the test body still goes on to its own checks.
    void FinishLoad() {
        ASSERT_TRUE(StepUntil([] {
            return DataManager::IsInitialDataLoadCompleted() && DataManager::IsSkillDataReady();
        }));
    }

    // An empty optional means that the routine has not ended, which keeps a timeout apart from a
    // routine that answers false.
    std::optional<bool> Finish(engine::TaskOf<bool> routine) {
        std::optional<bool> result;
        manager.StartTask(StoreResult(std::move(routine), result));
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result;
    }

    // The online chat sheet holds one name, so the random pick has to return it once that sheet is
    // installed.
    static bool HasOnlineTables() { return DataManager::GetRandomChatName() == "Online viewer"; }

    // This initialiser runs before the constructor's body, so the manager exists before the sheets
    // do. They need only be there by the first fetch.
    DataManager& manager = NewObject().Add<DataManager>(true);
};

} // namespace

TEST_F(TableLoadingTest, ThePackagedTablesCarryThePlayerThroughEveryHouse) {
    DataHooks::questConfig.load = LoadQuestsSlowly;
    manager.FetchData(false);
    FinishLoad();
    EXPECT_TRUE(DataManager::IsInitialDataReady());
    EXPECT_EQ(Journal::Calls("game", "quests").size(), 1U);
    EXPECT_THAT(Journal::Calls("backend", "sheet"), IsEmpty());

    engine::Network::Set(engine::Reachability::None);
    for (int number = 1; number <= 5; ++number) {
        const auto house = static_cast<HouseType>(number);
        ASSERT_EQ(DataManager::TryPromoteNextRoomToCurrent(), house);
        StaticVariables::SetHouseTypeCurrent(house);
        // The promotion has emptied the slot for the next house and the preload fills it in a
        // later frame, so a second promotion finds nothing yet. The data counts as not ready
        // meanwhile, except in House6, which is ready without a next house.
        manager.PreloadNextRoomData(house);
        EXPECT_FALSE(DataManager::TryPromoteNextRoomToCurrent());
        EXPECT_EQ(DataManager::IsInitialDataReady(), house == HouseType::House6);
        ASSERT_TRUE(StepUntil([] { return !DataManager::IsFetchingData(); }));
    }
}

TEST_F(TableLoadingTest, OnlineSheetsAreInstalledWhole) {
    // The online closet has only level 1, so a stored level of 7 has to come down to 1 when the
    // sheet is installed.
    StaticVariables::SetClosetLevel(7);
    manager.FetchData(true);
    FinishLoad();
    EXPECT_EQ(DataManager::SelectedInitialDataSource(), InitialDataSource::Online);
    EXPECT_TRUE(HasOnlineTables());
    EXPECT_EQ(DataManager::TryGetNextRoomItemData(0)->Name, "Online bed");
    EXPECT_EQ(DataManager::GetSkillItemData(0).Name, "Online talk");
    EXPECT_EQ(StaticVariables::ClosetLevel(), 1);
}

TEST_F(TableLoadingTest, OneFailedSheetDiscardsThemAll) {
    // The rank sheet is the fourth to be asked for.
    Settings::Set("backend.sheet", R"(["ok","ok","ok","stall"])");
    manager.FetchData(true);
    // The first three calls are answered and the fourth never is, so the loader has to give up by
    // itself. After 4.5 seconds it is still waiting.
    StepSeconds(4.5);
    EXPECT_TRUE(DataManager::IsFetchingData());
    FinishLoad();
    EXPECT_TRUE(HasLogged("Initial rank follower data failed from Online."));
    EXPECT_EQ(DataManager::SelectedInitialDataSource(), InitialDataSource::Packaged);
    // The script lets the chat sheet through, so packaged names here show that a good sheet is
    // dropped along with the failed one.
    EXPECT_FALSE(HasOnlineTables());
}

TEST_F(TableLoadingTest, ThePackagedFilesWinARaceAgainstSlowSheets) {
    // A bare number delays the answer by that many seconds, so the packaged files are committed
    // well before a sheet arrives.
    Settings::Set("backend.sheet", "3");
    manager.FetchData(true);
    manager.StartInitialDataPackagedRace();
    StepSeconds(1);
    EXPECT_EQ(DataManager::SelectedInitialDataSource(), InitialDataSource::Packaged);
    // The winner is settled, so a cancellation must change nothing. The five seconds that follow
    // run past the third second, when the sheets would answer, and those late answers may neither
    // replace the tables nor mark the load as failed.
    manager.CancelPendingInitialDataLoad("too late");
    StepSeconds(5);
    EXPECT_FALSE(HasOnlineTables() || DataManager::IsInitialDataLoadFailed());
    EXPECT_FALSE(HasLogged("Failed to fetch"));
}

TEST_F(TableLoadingTest, TheLoadFailsOnlyWhenNoSourceIsLeftAndCanStartOver) {
    // One unreadable table rules out the whole packaged source. The sheets fail after two seconds,
    // so the check at one second falls between the two failures.
    WriteAsset(DataBuildPaths::ChatNamesAssetPath, R"({"Names":)");
    Settings::Set("backend.sheet", R"({"result":"fail","delay":2})");
    manager.FetchData(true);
    manager.StartInitialDataPackagedRace();
    StepSeconds(1);
    EXPECT_EQ(TakeErrors("chat names data"), 2);
    EXPECT_FALSE(DataManager::IsInitialDataLoadCompleted());
    FinishLoad();
    EXPECT_EQ(TakeErrors("Neither the online sheets nor"), 1);
    EXPECT_TRUE(DataManager::IsInitialDataLoadFailed());
    // Only the chat names were spoilt, yet the clothes must not be installed on their own.
    EXPECT_FALSE(DataManager::IsClothesDataReady());

    Settings::Set("backend.sheet", R"("ok")");
    // The second call takes over from the first before a frame has run. The chat asset is still
    // cut short, so readiness can come only from the sheets.
    manager.FetchData(false);
    manager.FetchData(true);
    FinishLoad();
    EXPECT_TRUE(DataManager::IsInitialDataReady() && HasOnlineTables());
}

TEST_F(TableLoadingTest, ACommitForAHouseThatHasChangedIsUndone) {
    StaticVariables::SetHouseTypeCurrent(HouseType::House6);
    manager.FetchData(false);
    // The tables under way were requested for House6. Installing them now would pair them with a
    // player who is in House1.
    StaticVariables::SetHouseTypeCurrent(HouseType::House1);
    FinishLoad();
    EXPECT_EQ(TakeErrors("could not be committed"), 1);
    EXPECT_EQ(DataManager::SelectedInitialDataSource(), InitialDataSource::None);
}

TEST_F(TableLoadingTest, CommentsFollowTheLanguageAndFallBackToEnglish) {
    const auto write = [this](ChatCommentLanguage language, const std::string& items) {
        WriteAsset(DataBuildPaths::GetChatCommentsAssetPath(language),
                   R"({"Items":[)" + items + "]}");
    };
    // SetLanguage starts the reload before it returns. Without that check first, the wait could
    // pass at once and the old language's comment would be read.
    const auto commentIn = [this](GameLanguage language) {
        GameLocalization::SetLanguage(language, false);
        EXPECT_TRUE(DataManager::IsChatCommentsReloading());
        EXPECT_TRUE(StepUntil([] { return !DataManager::IsChatCommentsReloading(); }));
        return DataManager::GetRandomChatComment().value().CommentText;
    };
    write(ChatCommentLanguage::English, R"({"CommentText":"Hi"})");
    // The null entry is skipped, which leaves one comment to pick. Korean has an empty list and
    // must fall back to English, not keep the French comments loaded just before it.
    write(ChatCommentLanguage::French, R"(null,{"CommentText":"Salut"})");
    write(ChatCommentLanguage::Korean, "");
    manager.FetchData(false);
    FinishLoad();
    EXPECT_EQ(commentIn(GameLanguage::French), "Salut");
    EXPECT_EQ(commentIn(GameLanguage::Korean), "Hi");
}

TEST_F(TableLoadingTest, TheMigrationRebuildsCompletedHousesOrStoresNothing) {
    NewObject().Add<RemoteConfig>();
    const std::string house =
        R"({"Items":[{"Levels":[{"Level":0,"PassRate":100,"TapRate":7}]},{"Index":1}]})";
    WriteAsset(DataBuildPaths::Room1AssetPath, house);
    WriteAsset(DataBuildPaths::Room2AssetPath, "");
    LoadSave(R"({"currentHouse":2,"economyFormulaVersion":1})");
    manager.FetchData(false);
    FinishLoad();

    // House1 can be rebuilt but House2 has an empty table. The sum of 0 shows that House1's share
    // was not stored by itself, so the migration can be run again from the start.
    EXPECT_EQ(Finish(manager.EnsureEconomyFormulaMigration()), false);
    EXPECT_EQ(TakeErrors("House2"), 2);
    EXPECT_EQ(StaticVariables::SumPassRoom(), 0);

    WriteAsset(DataBuildPaths::Room2AssetPath, house);
    EXPECT_EQ(Finish(manager.EnsureEconomyFormulaMigration()), true);
    // Both completed houses now use the same table, so each adds half of the totals: 0.007 of
    // income and 100 of pass rate.
    EXPECT_EQ(StaticVariables::TotalCompletedRoomProductIncome().ToString(), "0.014");
    EXPECT_EQ(StaticVariables::SumPassRoom(), 200);
    EXPECT_EQ(StaticVariables::EconomyFormulaVersion(), 2);
}

TEST_F(TableLoadingTest, AHouseThatIsLoadedAfreshIsSavedOnlyIfItsTableArrives) {
    // No FetchData comes first: the routine itself makes House2 current and fills both the current
    // and the next table.
    EXPECT_EQ(Finish(manager.FetchRoomDataRoutine(HouseType::House2)), true);
    EXPECT_EQ(DataManager::GetCurrentRoomItemData(0).Name, "Online bed");
    // The third house has no sheet, and comes from its packaged file.
    EXPECT_TRUE(DataManager::IsNextRoomDataReady());

    // A refused house must leave the earlier one current and must not leave the manager marked as
    // fetching.
    EXPECT_EQ(Finish(manager.FetchRoomDataRoutine(HouseType::None)), false);
    EXPECT_EQ(StaticVariables::HouseTypeCurrent(), HouseType::House2);
    EXPECT_FALSE(DataManager::IsFetchingData());
}
