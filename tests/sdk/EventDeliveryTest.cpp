/*
 * Drives the SDK's event queue against the local backend through refused pages, restarts and
 * damaged files, and checks what arrives. Tests log numbered events, script the backend's replies,
 * step time forward and then compare the journal with the numbers logged. The fixture holds those
 * numbers itself, so they outlast Restart(), which ends one run of the SDK. Unsent events wait in
 * the EventData folder for a later pass, or in memory on a web build.
 */
#include "sdk/SdkTest.h"

#include "engine/net/Network.h"
#include "engine/time/WallClock.h"
#include "sdk/analytics/TVKAnalytics.h"

using namespace testing;
using namespace tvk;
using engine::Files;
using engine::Network;
using engine::Reachability;
using engine::WallClock;

namespace {

class EventDeliveryTest : public SdkTest {
protected:
    void LogEvents(int count) {
        for (int index = 0; index < count; ++index) {
            // The number is the count logged so far, so a second call continues the series: after
            // 25 events the next is "25", and no two in a test are alike.
            _logged.push_back(std::to_string(_logged.size()));
            TVKAnalytics::LogEvent("numbered", {{"number", _logged.back()}});
        }
    }

    static std::vector<std::string> Arrived() {
        std::vector<std::string> numbers;
        for (const auto& event : desktop::Journal::Events("backend", "numbered")) {
            numbers.push_back(event.Param("number"));
        }
        return numbers;
    }

    void ExpectEachArrivesOnce() {
        // Time for two passes lets a page that fails in one go out in the next. The unordered
        // match still catches losses and repeats, because it compares the number of elements too.
        StepSeconds(2 * PassSeconds);
        EXPECT_THAT(Arrived(), UnorderedElementsAreArray(_logged));
        EXPECT_THAT(FilesIn("EventData"), IsEmpty());
    }

    static std::vector<std::size_t> BatchSizes() {
        std::vector<std::size_t> sizes;
        // Refused requests are in the journal as well, so events that are sent twice count twice
        // here.
        for (const std::string& body : Sent("events", "body")) {
            sizes.push_back(engine::Json::Parse(body).Size());
        }
        return sizes;
    }

    void StoreLogin(int daysAgo) const {
        const std::string day = WallClock::UtcNow().AddDays(-daysAgo).ToString("yyyy-MM-dd");
        Files::Write(DataFolder() / "LoginData" / (day + ".jsonl"),
                     engine::ToJson(LoginInfo("old")));
    }

private:
    std::vector<std::string> _logged;
};

TEST_F(EventDeliveryTest, PagesAfterAFailedOneAreStoredAndSentLater) {
    LogIn();
    Script("events", R"(["ok", {"result": "fail", "code": 503}])");
    LogEvents(25);
    ExpectEachArrivesOnce();
    // 25 events make pages of 10, 10 and 5. The first is accepted, the second refused and the
    // third not tried, which leaves 15 to go out together later.
    EXPECT_THAT(BatchSizes(), ElementsAre(10, 10, 15));
    EXPECT_EQ(TakeErrors("Service Unavailable"), 1);
}

TEST_F(EventDeliveryTest, EventsMadeOfflineArriveInALaterRun) {
    LogIn();
    Network::Set(Reachability::None);
    LogEvents(12);
    StepSeconds(PassSeconds);
    EXPECT_THAT(FilesIn("EventData"), Not(IsEmpty()));
    LogEvents(3);
    // The three newest events have not had a pass yet, so pausing itself has to move them out of
    // memory.
    App().SetPaused(true);
    EXPECT_EQ(TVKClientBase::requestQueue.Count(), 0u);

    Restart();
    Network::Set(Reachability::Mobile);
    LogIn();
    ExpectEachArrivesOnce();
}

TEST_F(EventDeliveryTest, QuittingKeepsTheLastReportAndSendsTheSessionTime) {
    class LastReport final : public engine::Component {
        // An event logged while quitting has no pass left to carry it, so it must reach the disk
        // during the quit.
        void OnQuit() override { TVKAnalytics::LogEvent("goodbye"); }
    };
    LogIn();
    engine::Scenes::Persistent().AddChild("Later than the SDK").Add<LastReport>();
    StepSeconds(3);
    Restart();
    EXPECT_THAT(Sent("sessionTime", "?duration"), ElementsAre("3"));
    ASSERT_EQ(FilesIn("EventData").size(), 1u);
    EXPECT_THAT(Files::Read(FilesIn("EventData").front()), HasSubstr("goodbye"));
}

TEST_F(EventDeliveryTest, QuittingInTheMiddleOfAPassNeitherLosesNorRepeats) {
    for (const char* script : {R"([])", R"(["ok", "stall"])"}) {
        LogIn();
        Script("events", script);
        LogEvents(35);
        // The journal still holds the first round's requests, so the wait looks for a rise above
        // this count.
        const std::size_t before = Requests("events").size();
        ASSERT_TRUE(StepUntil([&] { return Requests("events").size() > before; }));
        Restart();
        EXPECT_EQ(TVKClientBase::requestQueue.Count(), 0u);
        LogIn();
        ExpectEachArrivesOnce();
    }
}

TEST_F(EventDeliveryTest, AnExpiredTokenIsReplacedWithoutLosingTheBatch) {
    LogIn();
    Script("events", R"([{"result": "fail", "code": 401}])");
    LogEvents(2);
    ExpectEachArrivesOnce();
    // LogIn() makes the first request; the second fetches a new token after the 401.
    EXPECT_EQ(Requests("login").size(), 2u);
}

TEST_F(EventDeliveryTest, EventsThatCannotBeStoredStayQueued) {
    // While a plain file has the folder's name, writes into the folder fail, and the events must
    // stay in memory until it is deleted.
    Files::Write(DataFolder() / "EventData", "a file in the folder's place");
    StartSdk();
    LogEvents(11);
    StepFrames();
    EXPECT_EQ(TakeErrors("Write file error: "), 2);
    Files::Delete(DataFolder() / "EventData");
    LogIn();
    ExpectEachArrivesOnce();
}

TEST_F(EventDeliveryTest, ATornLineCostsOnlyItselfAndOldFilesExpire) {
    const auto line = [](const char* number) {
        return EventItem("numbered", {{{"number", number}}}).ToJsonString() + "\n";
    };
    const auto store = [&](int daysAgo, const std::string& lines) {
        const auto time = WallClock::UtcNow().AddDays(-daysAgo).ToString("yyyyMMdd_HHmmss_fff");
        Files::Write(DataFolder() / "EventData" / (time + ".jsonl"), lines);
    };
    // The files are all written now, so their age can come only from the name: 16 days is past the
    // limit, 14 is within it.
    store(16, line("expired"));
    store(14, line("a") + line("torn").substr(0, 30) + "\n\nnull\n[1]\n" + line("b"));
    Files::Write(DataFolder() / "EventData" / "undated", line("c"));
    LogIn();
    StepSeconds(PassSeconds);
    EXPECT_THAT(Arrived(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(FilesIn("EventData"), IsEmpty());
}

TEST_F(EventDeliveryTest, AStoredLoginGoesOnlyWhenTheBackendHasAnsweredForIt) {
    StoreLogin(0);
    StoreLogin(1);
    Script("login", R"("stall")");
    StartSdk();
    StepSeconds(30);
    EXPECT_EQ(FilesIn("LoginData").size(), 2u);

    // A failure is still an answer, so it uses up one stored login, whereas the stalled request
    // above left both files in place.
    Script("login", R"([{"result": "fail", "code": 500}])");
    StepSeconds(30);
    EXPECT_EQ(TakeErrors("Internal Server Error"), 1);
    EXPECT_EQ(FilesIn("LoginData").size(), 1u);

    StoreLogin(2);
    StepSeconds(PassSeconds);
    EXPECT_EQ(FilesIn("LoginData").size(), 1u);
    EXPECT_FALSE(Client().IsLoggedIn());

    // Clearing first makes the count below cover only the live login and the leftover file, which
    // are settled by one request.
    desktop::Journal::Clear();
    LogIn();
    StepSeconds(PassSeconds);
    EXPECT_THAT(FilesIn("LoginData"), IsEmpty());
    EXPECT_EQ(Requests("login").size(), 1u);
}

// A client that cannot write its second batch.
class FalteringClient final : public TVKClientBase, ITVKRequestResolver {
public:
    std::optional<LoginInfo> GetLoginInfo(const std::string&) override { return LoginInfo("app"); }
    const ITVKRequestResolver& GetRequestResolver() const override { return *this; }
    const ITVKResponseResolver& GetResponseResolver() const override { return _responses; }

private:
    void Resolve(RequestInfo& request, const EventBatch& batch) const override {
        // Only the second batch throws. The count then moves on to 3 and beyond, so a retry of the
        // same events goes through.
        if (++_batches == 2) {
            throw std::runtime_error("Bad batch");
        }
        _json.Resolve(request, batch);
    }
    void Resolve(RequestInfo& request, const LoginInfo& login) const override {
        _json.Resolve(request, login);
    }
    void Resolve(RequestInfo& request, const ISerializableObject& record) const override {
        _json.Resolve(request, record);
    }

    Resolvers::TVKRequestResolver _json;
    JsonResonseResolver _responses;
    mutable int _batches = 0;
};

TEST_F(EventDeliveryTest, AFaultInTheMiddleOfAPassPutsItsPagesBack) {
    NewObject().Add<FalteringClient>().Init();
    StepFrames(10);
    LogEvents(25);
    ExpectEachArrivesOnce();
    EXPECT_EQ(TakeErrors("Bad batch"), 1);
}

TEST_F(EventDeliveryTest, TheRunnerOutlivesAFailedPass) {
    // Being static, the counter needs no capture; a coroutine lambda's captures live in the lambda
    // object, not in the coroutine's own frame.
    static int passes = 0;
    ScheduledTaskRunnerService runner(1000);
    engine::StartDetached(runner.StartAsync([]() -> engine::Task {
        if (++passes == 1) {
            throw std::runtime_error("Bad pass");
        }
        co_return;
    }));
    StepSeconds(2.5);
    runner.RequestStop();
    StepSeconds(5);
    // Passes start at about 0, 1 and 2 s. The first one throws, the other two show that the runner
    // goes on, and none follows RequestStop().
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(TakeErrors("Bad pass"), 1);
}

TEST_F(EventDeliveryTest, AWebBuildKeepsFailedPagesInMemory) {
    Platform::SetCurrent(Platform::WEBGL);
    WriteSdkSettings(R"({"appId": "web", "backgroundInterval": 10})");
    LogIn();
    Script("events", R"(["fail"])");
    LogEvents(25);
    StepSeconds(1.2);
    // A failed first page does not hold back the next two here, and its ten events are sent again
    // later.
    EXPECT_THAT(BatchSizes(), ElementsAre(10, 10, 5));
    ExpectEachArrivesOnce();
    EXPECT_EQ(TakeErrors("Simulated failure"), 1);
    EXPECT_FALSE(Files::Exists(DataFolder() / "EventData"));
}

} // namespace
