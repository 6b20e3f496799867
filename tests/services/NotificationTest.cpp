/*
 * Checks when the reminder is scheduled, when the push token may leave the device and how often an
 * opened notification is reported. Launch runs the start in its order: the bootstrap, a frame,
 * then the news that Firebase is ready. What the launch itself must find, such as the notification
 * that opened the game, is set before it. The results are read from the schedule file and the
 * journal.
 */
#include "data/save/StaticVariables.h"
#include "engine/system/Files.h"
#include "engine/time/WallClock.h"
#include "engine/values/Json.h"
#include "services/ServicesTest.h"
#include "services/notifications/NotificationLoging.h"
#include "services/notifications/NotificationManager.h"
#include "services/tracking/TrackingManager.h"

using desktop::Journal;
using desktop::Settings;
using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class NotificationTest : public ServicesTest {
protected:
    void Launch() {
        NotificationManager::Bootstrap();
        StepFrames();
        NotificationManager::OnFirebaseReady();
    }

    void LeaveAndReturn() {
        App().SetPaused(true);
        App().SetPaused(false);
    }

    // Reads the file and not the manager, so it shows what outlasts the game, even after Quit.
    Json Schedule() const {
        return Json::Parse(engine::Files::Read(DataFolder() / "notifications.json"))["schedule"];
    }

    static Texts BackendBodies() { return Values(Journal::Calls("backend"), "body"); }
};

TEST_F(NotificationTest, TheReminderIsDueSixHoursAfterLeavingUnlessThePlayerReturns) {
    Launch();
    LeaveAndReturn();
    EXPECT_EQ(Schedule().Size(), 0U);

    App().SetPaused(true);
    // No time is stepped after the pause, so this equals the moment the manager used, and the two
    // texts can be compared exactly.
    const engine::DateTime due = engine::WallClock::UtcNow().AddHours(6);
    App().Quit();
    const Json schedule = Schedule();
    ASSERT_EQ(schedule.Size(), 1U);
    const Json& reminder = schedule.Items().front();
    EXPECT_EQ(reminder["id"].AsInt(), 3001);
    EXPECT_EQ(reminder["title"].AsString(), "Donation Full!!!");
    EXPECT_EQ(reminder["fireTime"].AsString(), due.ToIso());
}

TEST_F(NotificationTest, ALaunchFromTheReminderIsReportedOnce) {
    Settings::Set("notifications.opened", "3001");
    TrackingManager::MarkFirebaseReady();
    Launch();
    // The launch may have sent the event already, and further flushes must not send it again.
    NotificationManager::TryFlushLogInNotiTracking();
    NotificationManager::TryFlushLogInNotiTracking();
    EXPECT_THAT(EventNames("firebase"), ElementsAre("GPL_LogInNoti"));
}

TEST_F(NotificationTest, TheTokenIsWithheldUntilThePermissionIsGranted) {
    // The list refuses one request, the one made at launch; the later request from the soft prompt
    // is granted.
    Settings::Set("notifications.permission", R"(["fail"])");
    Settings::Set("messaging.token", R"({"body": "push-token"})");
    Launch();
    LogIn();
    StepSeconds(10);
    EXPECT_EQ(Journal::Calls("notifications", "requestPermission").size(), 1U);
    EXPECT_THAT(BackendBodies(), Not(Contains(HasSubstr("push-token"))));

    StaticVariables::UserData().appLaunchCount = 1;
    EXPECT_FALSE(NotificationManager::ShouldOfferSoftPromptAfterAfk());
    StaticVariables::UserData().appLaunchCount = 2;
    EXPECT_TRUE(NotificationManager::ShouldOfferSoftPromptAfterAfk());

    NotificationManager::RequestOsPermissionFromSoftPrompt();
    // Asking once uses up the offer, whatever the player answers.
    EXPECT_FALSE(NotificationManager::ShouldOfferSoftPromptAfterAfk());
    StepSeconds(1);
    // Another return must not send the token again, hence the count of one below.
    LeaveAndReturn();
    StepSeconds(1);
    EXPECT_THAT(BackendBodies(), Contains(HasSubstr("push-token")).Times(1));
}

TEST_F(NotificationTest, AnOpenedPushWaitsForTheLoginAndIsReportedOncePerIntent) {
    Settings::Set("messaging.intent", R"({"type": "fcm", "campaignId": "spring"})");
    Launch();
    StepSeconds(1);
    LogIn();
    // The same intent is still there on this return and must not be reported twice, while the new
    // campaign after it must be.
    LeaveAndReturn();
    Settings::Set("messaging.intent", R"({"type": "fcm", "campaignId": "summer"})");
    LeaveAndReturn();
    EXPECT_THAT(Values(BackendEvents("fcm_notification_click_log"), "campaignId"),
                testing::UnorderedElementsAre("spring", "summer"));
}

TEST(PushDataTest, IsWrittenAsValidJsonWhateverItHolds) {
    EXPECT_EQ(NotificationLoging::DictToJson({}), "{}");
    EXPECT_EQ(NotificationLoging::DictToJson({{"type", "\"é\\\n"}, {"b", "\t\x01"}}),
              R"({"type":"\"é\\\n","b":"\t\u0001"})");
}

} // namespace
