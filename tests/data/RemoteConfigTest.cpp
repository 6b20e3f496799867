/*
 * Drives a RemoteConfig through the start of Firebase and checks which remote values it takes,
 * which it limits and which defaults it keeps. Each test first writes the remote document, or a
 * failure to imitate, into Settings and sets its hooks, then calls Launch, which steps frames
 * until the config reports itself ready. That order matters, as the values are read on the way to
 * readiness.
 */
#include "data/DataTest.h"

#include "data/remote/FirebaseManager.h"
#include "data/remote/RemoteConfig.h"

namespace {

class RemoteConfigTest : public DataTest {
protected:
    const RemoteConfig& Launch() {
        auto& config = NewObject().Add<RemoteConfig>();
        NewObject().Add<FirebaseManager>(config);
        // Readiness has to come from a later frame, not from adding the manager. It comes after
        // failures too, so a caller that waits for it is not left waiting.
        EXPECT_FALSE(config.IsSessionConfigReady());
        EXPECT_TRUE(StepUntil([&] { return config.IsSessionConfigReady(); }));
        return config;
    }
};

} // namespace

TEST_F(RemoteConfigTest, RemoteValuesOverrideTheDefaultsWithinTheirLimits) {
    Settings::Set("remote",
                  R"({"AFKRate":0.5,"SessionShowAOA":0,"FreeGiftTicketAmount":-5,"MaxTapCount":"9",
        "OnOffTut":"off","OnOffQuest":false,"ab_test_group":"B","X10IncomeIntroPopupCount":2})");
    DataHooks::startRemoteNotifications = [] { Journal::AddCall("game", "notifications"); };
    DataHooks::markTrackingFirebaseReady = [] { FirebaseManager::LogEvent("ready", "by", "test"); };
    const RemoteConfig& config = Launch();

    EXPECT_EQ(config.AFKRate, 0.5f);
    // The 0 sent for SessionShowAOA is raised to 1 and the -5 for FreeGiftTicketAmount to 0, while
    // the text "9" is read as a number.
    EXPECT_EQ(config.SessionShowAOA, 1);
    EXPECT_EQ(config.FreeGiftTicketAmount, 0);
    EXPECT_EQ(config.MaxTapCoinCount, 9);
    EXPECT_FALSE(config.OnOffTut);
    EXPECT_TRUE(config.OnOffQuest);
    EXPECT_EQ(config.AbTestGroup, "B");
    EXPECT_EQ(config.BaseIncome, 0.007f);
    EXPECT_EQ(Journal::Calls("game").size(), 1U);
    EXPECT_EQ(Journal::Events("firebase", "ready").at(0).Param("by"), "test");

    // One activation each: X10Income may be shown again because 1 is below the remote count of 2,
    // while ReducePrice has used up its showing.
    StaticVariables::RecordGiftIntroActivate(GiftType::X10Income);
    StaticVariables::RecordGiftIntroActivate(GiftType::ReducePrice);
    EXPECT_TRUE(StaticVariables::ShouldShowGiftIntroPopup(GiftType::X10Income));
    EXPECT_FALSE(StaticVariables::ShouldShowGiftIntroPopup(GiftType::ReducePrice));
    EXPECT_FALSE(StaticVariables::ShouldShowGiftIntroPopup(GiftType::NoAds));
}

TEST_F(RemoteConfigTest, OneBadValueEndsTheReading) {
    Settings::Set("remote",
                  R"({"GiftAppearTime":1,"GiftCooldownNormal":"soon","GiftDisappearTime":1})");
    const RemoteConfig& config = Launch();
    // The value read before the bad one stays applied, but GiftDisappearTime keeps its default 30
    // although the 1 sent for it is readable.
    EXPECT_EQ(config.GiftAppearTime, 1);
    EXPECT_EQ(config.GiftCooldownNormal, 180);
    EXPECT_EQ(config.GiftDisappearTime, 30);
    EXPECT_TRUE(HasLogged("GiftCooldownNormal is not a number"));
}

TEST_F(RemoteConfigTest, AnEndlessOrUndefinedRateIsABadValue) {
    // 1e39 is a valid JSON number, but lies beyond the largest float, about 3.4e38.
    for (const char* rate : {R"("Infinity")", R"("NaN")", "1e39"}) {
        Settings::Set("remote.BaseIncome", rate);
        const RemoteConfig& config = Launch();
        EXPECT_EQ(config.BaseIncome, 0.007f) << rate;
        config.Owner().Destroy();
        StepFrames();
    }
}

TEST_F(RemoteConfigTest, EveryFailureEndsWithTheLocalValues) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"dependencies":"fail"})", "dependency check failed"},
        {R"({"status":"Disabled"})", "Could not resolve all Firebase dependencies: Disabled"},
        {R"({"defaults":"fail"})", "defaults could not be registered"},
        {R"({"fetch":"stall"})", "fetch failed"},
        {R"({"fetchStatus":"Pending"})", "LastFetchStatus: Pending"},
        {R"({"activate":"fail"})", "activate failed"},
        {"{}", "init callback failed"},
    };
    // A readable remote rate stands ready in each case, so finding 0.05 afterwards shows that the
    // failure kept it from being applied.
    Settings::Set("remote.AFKRate", "0.5");
    for (const auto& [firebase, line] : cases) {
        Settings::Set("firebase", firebase);
        // With no Firebase failure configured, this case has to fail in the hook. The hook stays
        // set afterwards, so the case must remain the last.
        if (firebase == std::string("{}")) {
            DataHooks::markTrackingFirebaseReady = [] {
                throw std::runtime_error("tracking broke");
            };
        }
        const RemoteConfig& config = Launch();
        EXPECT_EQ(config.AFKRate, 0.05f) << firebase;
        EXPECT_TRUE(HasLogged(line)) << firebase;
        config.Owner().Destroy();
        StepFrames();
    }
    // Seven cases leave five errors, so at least two failures are logged at a lower level.
    EXPECT_EQ(TakeErrors(""), 5);
}
