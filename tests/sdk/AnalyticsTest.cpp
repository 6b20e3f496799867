/*
 * Checks which events the analytics calls produce and how play time, sessions and stopwatches are
 * measured and saved. Tests that do not log in read the event queue directly, and those that do
 * look at what the backend received. Time moves only when a test steps it, so durations can be
 * compared exactly. Saved values are put into Prefs before StartSdk, which stands for a new run
 * finding them.
 */
#include "sdk/SdkTest.h"

#include "engine/prefs/Prefs.h"
#include "sdk/analytics/TVKAdTracking.h"
#include "sdk/analytics/TVKAnalytics.h"
#include "sdk/analytics/TVKAppflyers.h"
#include "sdk/stopwatches/Stopwatches.h"

using namespace testing;
using namespace tvk;
using engine::Prefs;

namespace {

class AnalyticsTest : public SdkTest {
protected:
    // The queued events as text, without the two parameters that frame each of them.
    static std::string TakeEvents() {
        std::vector<std::string> words;
        // Empties the queue, so a later call returns just the events logged in between.
        for (const EventItem& item : TVKClientBase::requestQueue.DequeueAll()) {
            const std::vector<Parameter>& parameters = item.parameters.value();
            EXPECT_EQ(parameters.front(), Parameter("sdkVersion", "1.2.4.9"));
            EXPECT_EQ(parameters.back().name, "utcTime");
            words.push_back(item.eventName.value());
            // Skips the first and the last parameter, which were checked above. Of three
            // parameters only index 1 is written out.
            for (std::size_t index = 1; index + 1 < parameters.size(); ++index) {
                words.push_back(parameters[index].name + "=" + parameters[index].value);
            }
        }
        return engine::Join(words, " ");
    }

    void StayAway(double seconds) {
        App().SetPaused(true);
        // The absence passes in one long step, with the app paused throughout.
        App().Step(seconds);
        App().SetPaused(false);
    }
};

TEST_F(AnalyticsTest, ParametersLeaveInTheBackendsOrder) {
    using Log = TVKAnalytics;
    // Captureless lambdas convert to plain function pointers, which keeps the table simple. The
    // expected texts follow the backend's order and not that of the arguments: LevelLog takes "u"
    // before "s", yet subGroup is sent before userType.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { Log::LevelLog("3", LevelTrackingStatus::win, 9, "g", "u", "s"); },
         "level_log currentLevel=3 levelStatus=win duration=9 group=g subGroup=s userType=u"},
        {[] { Log::LevelLogForMiniGame("pk", "2", LevelTrackingStatus::lose, "g", "u", "s", "m"); },
         "level_log_for_mini_game gameName=pk mainLevel=m levelName=2 levelStatus=lose duration=0 "
         "group=g subGroup=s userType=u"},
        {[] { Log::TaskQuestLog("3", "tap", 1, TaskQuestStatus::candone, "g", "u", "s"); },
         "task_quest_log targetLevel=3 taskName=tap taskPriority=1 status=candone duration=0 "
         "group=g subGroup=s userType=u"},
        {[] { Log::ResourceLog("3", FlowType::spend, "coin", "shop", "hat", -5, "g", "u", "s"); },
         "resource_log targetLevel=3 flowType=2 currency=coin source=shop sourceDetail=hat "
         "amount=-5 group=g subGroup=s userType=u"},
        {[] { Log::FunnelLog("f", 4, "go", "g", "s", "u"); },
         "funnel_log funnelName=f actionName=go priority=4 group=g subGroup=s userType=u"},
        {[] {
             // Counters of the same name are added up, so a is 1 + 3 = 4. A counter called group
             // takes the place of the group parameter, and "g" is not sent.
             Log::CounterLog({{"a", 1}, {"group", 2}, {"a", 3}}, "t", "g", "s", "u", "m");
         },
         "counter_log counterType=t subGroup=s userType=u mainLevel=m a=4 group=2"},
        {[] {
             // The value has to keep its decimals. The ad unit and the placement are not given,
             // and are sent as empty texts.
             Log::AdImpressionLog("3", AdPlatform::Applovin, "net", AdType::banner, 0.018829, "g",
                                  "u", "s");
         },
         "ad_impression_log targetLevel=3 adPlatform=Applovin adSource=net adType=banner "
         "value=0.018829 group=g subGroup=s userType=u adUnitId= placement="},
        {[] { Log::AdsLog("3", AdType::videoReward, "gift", "g", "u", AdActionType::end, "s"); },
         "ads_log targetLevel=3 adType=2 adWhere=gift group=g subGroup=s userType=u actionType=4"},
        {[] { TVKAdTracking::OnAdRevenuePaid(AdPlatform::GoogleMobileAds, AdType::MREC, "id", 0); },
         "ads_tracking adPlatform=GoogleMobileAds adType=MREC adUnitId=id type=revenue_paid "
         "revenue=0"},
        {[] { Log::TimePlayRealTimeLog(0.9f); }, ""},
        {[] { Log::TimePlayRealTimeLog(59.99f); }, "time_play_realtime_log duration=59"},
    };
    // Play time is cut to whole seconds: 59.99 is logged as 59, while 0.9 becomes 0 and logs
    // nothing.
    for (const auto& [log, expected] : cases) {
        log();
        EXPECT_EQ(TakeEvents(), expected);
    }
}

TEST_F(AnalyticsTest, NamelessThingsAreRefused) {
    // A name of blanks counts as no name.
    TVKAnalytics::LogEvent(" ");
    TVKAnalytics::TaskQuestLog("3", "", 1, TaskQuestStatus::start);
    TVKAnalytics::LogUserData("label", "");
    // Here just the nameless parameter is dropped, and the event still goes out.
    TVKAnalytics::LogEvent("kept", {{"", 1}, {"named", 2}});
    EXPECT_EQ(TakeEvents(), "kept named=2");
    // Three refused calls and one dropped parameter make four errors, under two wordings.
    EXPECT_EQ(TakeErrors("null or empty!!") + TakeErrors("Null or Empty"), 4);
}

TEST_F(AnalyticsTest, OnlyAFirstLaunchSetsTheInstallChannel) {
    LogIn();
    TVKAppflyers::LogConversionDataSuccess(R"({"is_first_launch": false, "campaign": "late"})");
    // A later launch leaves no trace, not even an event.
    EXPECT_EQ(TakeEvents(), "");
    TVKAppflyers::LogConversionDataSuccess("not JSON");
    EXPECT_THAT(TakeEvents(), StartsWith("appflyer_conversion_data_log_error error="));

    // The "&" and the space would break the query if the campaign were not encoded. No channel is
    // named in the data, so Organic is used, and the install channel joins it to the campaign with
    // an underscore.
    TVKAppflyers::LogConversionDataSuccess(R"({"is_first_launch": true, "campaign": "a&b c"})");
    StepSeconds(PassSeconds);
    EXPECT_THAT(Sent("uaTracking", "?installChannel"), ElementsAre("Organic_a&b c"));
    EXPECT_EQ(Prefs::GetString("tvk_ua_campaign"), "a&b c");
    const auto event = desktop::Journal::Events("backend", "appflyer_conversion_data_log").at(0);
    EXPECT_EQ(event.Param("af_channel"), "Organic");
    EXPECT_EQ(event.Param("installChannel"), "Organic_a&b c");
}

TEST_F(AnalyticsTest, PlayTimeIsReportedOnTheGameClock) {
    LogIn();
    // Stops the game clock while frames go on. Had these 70 seconds counted, the 140 in all would
    // have given two reports of 60.
    engine::Time::SetScale(0);
    StepSeconds(70);
    engine::Time::SetScale(1);
    StepSeconds(70);
    const auto reports = desktop::Journal::Events("backend", "time_play_realtime_log");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().Param("duration"), "60");
}

TEST_F(AnalyticsTest, TimeAwayCountsOnlyWhenItIsMarked) {
    LogIn();
    StepSeconds(4);
    // Nobody marked this absence, so it ends the first session at 4 seconds and adds nothing to
    // the next.
    StayAway(500);
    StepSeconds(3);
    TVKClientBase::NotifyPause();
    StayAway(20.5);
    TVKClientBase::NotifyResume();
    StepSeconds(2);
    App().SetPaused(true);
    // The marked absence belongs to the session around it: 20.5 + 2 = 22.5, sent as 22. The total
    // is built from the whole seconds, 4 + 3 + 22 = 29.
    EXPECT_THAT(Sent("sessionTime", "?duration"), ElementsAre("4", "3", "22"));
    EXPECT_THAT(Sent("sessionTime", "?isFirstSessionTime"), ElementsAre("True", "False", "False"));
    EXPECT_EQ(Prefs::GetString("TVKTotalTimePlay"), R"({"time_play_no_pause":29.0})");
}

TEST_F(AnalyticsTest, LeavingBeforeTheFirstFrameKeepsThePlayTimeOfEarlierRuns) {
    const std::string saved = R"({"time_play_no_pause":900.0})";
    Prefs::SetString("TVKTotalTimePlay", saved);
    StartSdk();
    // No frame has run yet, so the pause arrives before any play time was measured. Saving at that
    // moment must not replace the 900 seconds.
    StayAway(5);
    EXPECT_EQ(Prefs::GetString("TVKTotalTimePlay"), saved);
    Restart();
    EXPECT_EQ(Prefs::GetString("TVKTotalTimePlay"), saved);
}

TEST_F(AnalyticsTest, SavedStopwatchesGoOnFromTheLastRun) {
    Prefs::SetString("tvk_task_duration", R"({"tap": 30.0})");
    // Broken off on purpose. It costs one error and must not keep the task stopwatches from
    // loading.
    Prefs::SetString("tvk_level_duration", R"({"1": 5.0, "2": [)");
    StartSdk();
    StepFrames();
    EXPECT_EQ(TakeErrors("TVKDuration From Cache: "), 1);
    TVKTaskQuestDuration::StartTask("buy");
    SingleDurationWatcher::StartWatch("first");
    StepSeconds(2);
    // Starting another watch ends the first, so "first" reads 0 from here on.
    SingleDurationWatcher::StartWatch("second");
    StepSeconds(4);

    EXPECT_EQ(SingleDurationWatcher::GetCurrentDuration("first"), 0);
    EXPECT_EQ(SingleDurationWatcher::GetLast(), 4);
    // Reading the last duration also clears it.
    EXPECT_EQ(SingleDurationWatcher::GetLast(), 0);
    Restart();
    // The saved stopwatch goes on from its old value, 30 + 6 = 36, while the new one starts from
    // 0.
    EXPECT_EQ(Prefs::GetString("tvk_task_duration"), R"({"tap":36.0,"buy":6.0})");
}

} // namespace
