/*
 * Plays short histories through the tracking classes and checks what the journal then holds for
 * the firebase, appsflyer and backend sinks. The order of calls matters: firebase events logged
 * before MarkFirebaseReady wait, so tests that read them call it at the point where sending may
 * begin. Tests that count backend events log in first. Time is moved by stepping seconds, setting
 * the wall clock or simulating a launch date, which makes durations and day numbers exact.
 */
#include "data/save/StaticVariables.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsType.h"
#include "services/tracking/AppsFlyerController.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingManager.h"

using desktop::Journal;
using engine::WallClock;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using Session = SessionTrackingService;

namespace {

using TrackingTest = ServicesTest;

// Narrows the firebase journal to one event name, so a test can count or index its entries
// whatever else was sent in between.
std::vector<desktop::JournalEntry> Firebase(std::string_view name) {
    return Journal::Events("firebase", name);
}

TEST_F(TrackingTest, FunnelsAndThenEventsWaitForFirebaseButCountersDoNot) {
    LogIn();
    // The blank third argument adds no parameter: the exact match on IAP_Buy_Pack below finds the
    // status and the pack name alone.
    TrackingManager::LogIapBuyPack("pack_1", false, " ");
    TrackingManager::LogStartStory("1-1");
    // This id yields neither a counter nor an event, while "1-1" becomes GPL_StartStory_1_1. That
    // is why two counters are expected and not three.
    TrackingManager::LogStartStory("?!");
    // The two kinds of funnel differ on a repeat. A tutorial step is sent once however often it is
    // logged, whereas a loading step is sent once for each time it waited.
    for (int launch = 0; launch < 2; ++launch) {
        TrackingManager::LogTutorialFunnel(FunnelStep::GameplayTap);
        TrackingManager::LogLoadingFunnel("splash");
    }
    // Each step goes to the other funnel's method here, and neither leaves a trace in the lists
    // checked at the end.
    TrackingManager::LogTutorialFunnel(FunnelStep::StoryStart);
    TrackingManager::LogStoryFunnel(FunnelStep::GameplayStart);

    const auto counters = BackendEvents("counter_log");
    ASSERT_EQ(counters.size(), 2U);
    EXPECT_THAT(counters[0].params,
                IsSupersetOf({Pair("status|failed", "1"), Pair("pack_name|pack_1", "1")}));
    EXPECT_EQ(counters[1].Param("GPL_StartStory_1_1"), "1");
    EXPECT_THAT(EventNames("firebase"), IsEmpty());

    // The second call must send nothing again, since the first has already emptied the queues.
    TrackingManager::MarkFirebaseReady();
    TrackingManager::MarkFirebaseReady();
    // This tap is a repeat of a step already sent and is dropped. The next step is new and goes
    // out at once, which puts Intro_Skill last.
    TrackingManager::LogTutorialFunnel(FunnelStep::GameplayTap);
    TrackingManager::LogTutorialFunnel(FunnelStep::SkillHidePopup);
    // Waiting funnels leave before waiting events: IAP_Buy_Pack was logged first of all, yet comes
    // after Loading and Gameplay_tut.
    EXPECT_THAT(EventNames("firebase"),
                ElementsAre("Loading", "Loading", "Gameplay_tut", "IAP_Buy_Pack",
                            "GPL_StartStory_1_1", "Intro_Skill"));
    EXPECT_THAT(Firebase("IAP_Buy_Pack")[0].params,
                ElementsAre(Pair("status", "failed"), Pair("pack_name", "pack_1")));
    EXPECT_THAT(Values(BackendEvents("funnel_log"), "actionName"),
                ElementsAre("splash", "splash", "GPL_tap", "GPL_hide_skill_popup"));
}

// Counts that are damaged neither overflow nor hold up the launch with millions of events.
TEST_F(TrackingTest, SendsNoMoreThanAHundredOfEachFunnelThatWaited) {
    // Logging "splash" once more would push this count past the largest int, so the addition has
    // to stop at the limit.
    engine::Prefs::SetInt("ko19_funnel_pending_splash", std::numeric_limits<int>::max());
    engine::Prefs::SetInt("ko19_funnel_pending_loading", 2'000'000'000);
    TrackingManager::LogLoadingFunnel("splash");

    TrackingManager::MarkFirebaseReady();
    EXPECT_THAT(Values(BackendEvents("funnel_log"), "actionName"),
                testing::Each(testing::AnyOf("splash", "loading")));
    // 100 for "splash" and 100 for "loading", as the cap holds for each step by itself.
    EXPECT_EQ(Firebase("Loading").size(), 200U);
    // What lies above the cap is dropped, not kept for a later launch.
    EXPECT_EQ(TrackingManager::DebugGetPendingCount("splash"), 0);
}

TEST_F(TrackingTest, DescribesThePlayersProgress) {
    TrackingManager::MarkFirebaseReady();
    // Levels are stored from zero and reported from one: 0 shows as Item11:1 and 4 as Item3:5,
    // while an item never set shows 0. The upgrade event below adds one in the same way, turning 0
    // into "1".
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item11, 0);
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item3, 4);
    StaticVariables::AddClosetUnlock(TypeCloset::Closet_7);
    StaticVariables::SetTypeClosetCurrent(TypeCloset::Closet_7);
    StaticVariables::SetFollower(1234);

    TrackingManager::LogGameplayUpgradeItem(TypeItemRoom::Item3, 0);
    EXPECT_THAT(Firebase("GPL_upgrade_item").at(0).params,
                ElementsAre(Pair("current_follower", "1234"), Pair("current_room", "house1"),
                            Pair("current_outfit", "closet_7"), Pair("current_item", "item3"),
                            Pair("id_item", "item3"), Pair("level_upgrade", "1")));
    EXPECT_EQ(TrackingManager::BuildOutfitListString(), "Outfit<Lv0,Closet_2:false,Closet_7:true>");
    EXPECT_EQ(TrackingManager::BuildOutfitEquipString(), "OutfitEquip<7>");
    EXPECT_EQ(TrackingManager::BuildItemListString(),
              "Item<Item1:0,Item2:0,Item3:5,Item4:0,Item5:0,Item6:0,Item7:0,Item8:0,Item9:0,Item10:"
              "0,Item11:1>");
}

TEST_F(TrackingTest, ImpressionsReachEachSinkAsOftenAsItWantsThem) {
    LogIn();
    TrackingManager::MarkFirebaseReady();
    StaticVariables::SetIsRemoveAds(true);

    // An interstitial gives appsflyer two events, a general one and one named after its place:
    // "ad_break" becomes af_inters_ad_break. It adds no row to the backend's ads_log. A rewarded
    // ad gives one event to each of the two.
    TrackingManager::LogAdImpression(AdsType::Interstitial, "ad_break");
    TrackingManager::LogAdImpression(AdsType::Rewarded, "x2_coin");
    TrackingManager::LogAdImpression(AdsType::Rewarded, "x2_coin");
    EXPECT_THAT(EventNames("appsflyer"),
                ElementsAre("af_inters_displayed", "af_inters_ad_break", "af_rewarded_displayed",
                            "af_rewarded_displayed"));
    EXPECT_THAT(Values(BackendEvents("ads_log"), "adWhere"), ElementsAre("x2_coin", "x2_coin"));
    EXPECT_EQ(Firebase("ADS_reward_impression_day").size(), 1U);

    // The daily event is limited by date, so the two rewarded ads above made one and the next day
    // allows another.
    WallClock::Set(WallClock::UtcNow().AddDays(1));
    TrackingManager::LogAdImpression(AdsType::Rewarded, "x2_coin");
    EXPECT_EQ(Firebase("ADS_reward_impression_day").size(), 2U);
}

TEST_F(TrackingTest, TimesTheFirstStoryOnceFromItsFirstStart) {
    TrackingManager::MarkFirebaseReady();
    // The second pass must not restart the clock, and finishing "1-2" must not stop it. Two steps
    // of 3.2 seconds make 6.4, reported as "6"; a restart would have given "3". The id is matched
    // without its outer spaces.
    for (int showing = 0; showing < 2; ++showing) {
        TrackingManager::MarkFirstStoryTrackingStartedIfNeeded(" 1-1 ");
        StepSeconds(3.2);
        TrackingManager::TryLogFirstStoryFinishTime("1-2");
    }
    TrackingManager::TryLogFirstStoryFinishTime("1-1");
    TrackingManager::TryLogFirstStoryFinishTime("1-1");
    EXPECT_THAT(Values(Firebase("GPL_StoryFinish_Time"), "time"), ElementsAre("6"));
}

TEST_F(TrackingTest, NumbersTheDaysAndTheLaunchesOfEach) {
    // The day number counts from the first launch date. A clock set back to January 1 gives Day1
    // but does not move that start: March 17 is 45 days after January 31, hence Day46, where
    // counting from January 1 would give Day76.
    const struct {
        const char* date;
        int session;
        const char* day;
    } launches[] = {{"2026-01-31", 1, "Day1"},
                    {"2026-01-31", 2, "Day1"},
                    {"2026-02-01", 1, "Day2"},
                    {"2026-01-01", 1, "Day1"},
                    {"2026-03-17", 1, "Day46"}};
    for (const auto& [date, session, day] : launches) {
        Session::DebugSimulateLaunchOnDate(date);
        // Registering after the simulated launch must not count a second time, or the first row
        // would already read session 2.
        Session::RegisterSessionLaunch();
        EXPECT_EQ(Session::SessionInDay(), session) << date;
        EXPECT_EQ(Session::DayLabel(), day) << date;
    }

    TrackingManager::MarkFirebaseReady();
    Session::FlushSessionEnd();
    // The event name stops at Day30, which keeps the set of names bounded, while the day parameter
    // of GPL_Money still tells the real Day46.
    EXPECT_EQ(Firebase("GPL_EndSes_Item_D_Day30_S_1").size(), 1U);
    EXPECT_THAT(Values(Firebase("GPL_Money"), "day"), ElementsAre("Day46"));

    // A damaged count neither overflows nor goes back.
    for (const int damaged : {std::numeric_limits<int>::max(), -5}) {
        // The date is that of the last launch, so counting goes on from the stored number. The
        // largest int stays as it is, and -5 gives 2, the second launch of the day.
        engine::Prefs::SetInt("ko19_tracking_session_in_day", damaged);
        Session::DebugSimulateLaunchOnDate("2026-03-17");
        EXPECT_EQ(Session::SessionInDay(), std::max(damaged, 2));
    }
}

TEST_F(TrackingTest, EachStayInTheBackgroundReportsOnlyWhatIsNew) {
    TrackingManager::MarkFirebaseReady();
    Session::OnGameplayReady();
    Session::NotifyDonateClaimed(40);
    // A claim of zero is not counted: the report shows one claim, worth 40.
    Session::NotifyDonateClaimed(0);
    StepSeconds(3);
    Session::NotifyManualTap();
    StepSeconds(10);
    Session::NotifyAutoClickChanged(false);
    StepSeconds(2);
    // The idle time is 3 seconds before the tap plus 2 after the auto-click change, so "5"; the 10
    // seconds between them do not count. The second flush adds no report.
    Session::FlushSessionEnd();
    Session::FlushSessionEnd();

    // These 10 seconds pass in the background and are left out, so the next report holds just the
    // one second after the return, with the donation figures back at zero.
    StepSeconds(10);
    Session::NotifyForegroundResume();
    StepSeconds(1);
    Session::FlushSessionEnd();

    EXPECT_THAT(Values(Firebase("GPL_NoTap_NoAutoClick"), "time"), ElementsAre("5", "1"));
    EXPECT_THAT(Values(Firebase("GPL_show_DonateClaimed_times"), "time"), ElementsAre("1", "0"));
    EXPECT_THAT(Values(Firebase("GPL_Money"), "claim_donate"), ElementsAre("40", "0"));
}

TEST_F(TrackingTest, TheInstallsOriginReachesTheBackendOnTheFirstLaunchOnly) {
    LogIn();
    // Each pass stands for a launch with a new controller. The second one stays silent, so the
    // note that the origin was sent has to outlive the controller.
    for (int launch = 0; launch < 2; ++launch) {
        engine::Object& controller = NewObject();
        controller.Add<AppsFlyerController>();
        StepSeconds(1);
        controller.Destroy();
        StepFrames();
    }
    EXPECT_THAT(Values(BackendEvents("appflyer_conversion_data_log"), "af_status"),
                ElementsAre("Organic"));
}

} // namespace
