/*
 * Takes the client through launch, configuration, login and single requests against a scripted
 * local backend. Script sets how an endpoint answers, with a plain name for the outcome or delay
 * and with a "replies." name for the content. Tests then step frames and look at the requests
 * sent, the callbacks heard and the errors logged. Most requests depend on a login, so the point
 * at which a test logs in decides which failure it sees.
 */
#include "sdk/SdkTest.h"

#include "desktop/backend/LocalBackend.h"
#include "engine/net/Network.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Device.h"
#include "engine/time/WallClock.h"
#include "sdk/analytics/TVKAnalytics.h"
#include "sdk/requests/DomainHelper.h"

using namespace testing;
using namespace tvk;
using engine::Json;
using engine::Network;
using engine::Reachability;

namespace {

class ClientTest : public SdkTest {
protected:
    // Sends one request and tells what its callbacks heard.
    std::string Ask(std::string_view script, TextCallback onSuccess = {}) {
        // Forgets earlier callbacks, so the text returned belongs to this request.
        heard.clear();
        Script("utcTime", script);
        TVKClientBase::StartRequest<std::string>(
            RequestInfo::Get(DomainHelper::DomainTVK() + "/api/time/utctime"),
            onSuccess ? onSuccess : NoteText(), NoteError(), true);
        // Waits for the first word in heard. A success callback of the caller's own has to note
        // something or throw, or the wait fails.
        EXPECT_TRUE(StepUntil([&] { return !heard.empty(); }));
        return engine::Join(heard, ", ");
    }
};

TEST_F(ClientTest, LaunchFetchesTheConfigurationLogsInAndReports) {
    // The "&" shows that the id is encoded in the query.
    engine::Device::Override().uniqueId = "device&1";
    // The login starts from inside the configuration callback, so it cannot leave before the
    // configuration is there. The classification is set ahead of Init because the login carries
    // it, at index 13.
    TVKClientBase::OnGetConfig.Add([](ConfigResponse&) {
        Client().SetUserClassify("B");
        Client().Init();
    });
    engine::Scenes::Register("First", [](engine::Object&) {});
    App().Launch({.firstScene = "First",
                  .atRegistration = {},
                  .beforeFirstScene = StartSdk,
                  .afterFirstScene = TVKInitialization::OnRuntimeInitialized});
    StepSeconds(PassSeconds);

    EXPECT_THAT(Sent("config", "?deviceId"), ElementsAre("device&1"));
    ASSERT_THAT(Sent("login", "contentType"), ElementsAre("application/x-msgpack"));
    const Json login = Json::Parse(Sent("login", "body").front());
    // The login is an array whose fields are known by position, so an added or moved field shifts
    // the meaning of those behind it.
    EXPECT_EQ(login.Size(), 18u);
    EXPECT_EQ(login[0].AsString(), "test app");
    EXPECT_EQ(login[3].AsInt(), 1);
    EXPECT_EQ(login[13].AsString(), "B");
    EXPECT_EQ(login[15].AsString(), "US");
    EXPECT_TRUE(Client().IsNewUser());
    EXPECT_THAT(Sent("sdkInfo", "body"),
                UnorderedElementsAre(R"([{"name":"tvkSdk","version":"1.2.4.9","otherData":{}}])",
                                     HasSubstr("ringlightVersion"), HasSubstr("firebaseSdk")));
    EXPECT_THAT(Sent("events", "packageName"), ElementsAre(engine::Device::Facts().appId));
    EXPECT_EQ(desktop::Journal::Events("backend", "counter_log").at(0).Param("First"), "1");
}

TEST_F(ClientTest, APlaceholderGivesWayToTheRealClientAndASecondOneToTheFirst) {
    const engine::Ref<TVKCore> placeholder = Client();
    EXPECT_EQ(TakeErrors("TVK is NOT set up"), 1);
    const TVKCore& real = StartSdk();
    const engine::Ref<TVKCore> second = NewObject().Add<TVKCore>();
    engine::Scenes::OnLoaded.Raise(NewObject("Scene"));
    // One event for the loaded scene means that one of the three clients is listening.
    EXPECT_EQ(TVKClientBase::requestQueue.Count(), 1u);

    StepFrames();
    // Both references have become empty because their objects are gone after the frame, the
    // placeholder as well as the latecomer.
    EXPECT_FALSE(placeholder || second);
    EXPECT_EQ(&Client(), &real);
    EXPECT_EQ(TVKClientBase::GetInstance(), &real);
}

TEST_F(ClientTest, WithoutAnAppIdNothingStarts) {
    WriteSdkSettings("{}");
    TVKInitialization::LoadSettings();
    // Called in spite of the missing id, to show that it then creates no client and adds no second
    // error.
    TVKInitialization::OnRuntimeInitialized();
    EXPECT_EQ(TakeErrors("TVK AppId is null or empty"), 1);
    EXPECT_EQ(TVKClientBase::GetInstance(), nullptr);
}

TEST_F(ClientTest, AConfigurationReplacesOnlyTheHostsThatItNames) {
    StartSdk();
    // An empty host, as for sso, counts as not named and keeps the default. tvkDev is stored here
    // although it is not used until the environment changes.
    Script(
        "replies.config",
        R"({"domains": {"game": "https://game.test", "tvkDev": "https://dev.test", "sso": ""}})");
    // The handler gets a copy, so its change does not reach the stored configuration.
    TVKClientBase::OnGetConfig.Add([](ConfigResponse& copy) { copy.data = "scribbled"; });
    TVKInitialization::GetTVKConfig();
    StepFrames(2);
    EXPECT_EQ(DomainHelper::DomainGame(), "https://game.test");
    EXPECT_EQ(DomainHelper::DomainSSO(), desktop::LocalBackend::Origin());
    EXPECT_EQ(TVKClientBase::GetCurrentConfig()->data, "");

    // Names no hosts, yet the login moves to the development host from the previous reply. The
    // configuration address stays where it was, whatever the environment.
    Script("replies.config", R"({"environment": 1})");
    TVKInitialization::GetTVKConfig();
    StepFrames(2);
    EXPECT_EQ(DomainHelper::GetLoginUrl(), "https://dev.test/api/auth/sdk/login");
    EXPECT_THAT(DomainHelper::GetConfigUrl(), StartsWith(desktop::LocalBackend::Origin()));
}

TEST_F(ClientTest, EveryFailedFetchDeliversTheDefaultOnce) {
    StartSdk();
    // Static, so that the captureless handler can count in it.
    static int deliveries = 0;
    TVKClientBase::OnGetConfig.Add([](ConfigResponse&) { ++deliveries; });
    // Covers empty, broken off, wrongly typed, deeply nested and oversized bodies, the last being
    // 5 << 20 = 5242880 blanks. A null message marks the case whose error text is not checked.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"body": ""})", "Response result is null or empty"},
        {R"({"body": "{\"environment\": 1, \"da"})", "Failed to deserialize ConfigResponse"},
        {R"({"body": {"domains": 7}})", "Failed to deserialize ConfigResponse"},
        {R"({"body": ")" + std::string(100000, '[') + R"("})", "Failed to deserialize"},
        {R"({"body": ")" + std::string(5 << 20, ' ') + R"("})", "larger than"},
        {R"("fail")", "Simulated failure"},
        {R"("stall")", nullptr},
    };
    for (const auto& [script, error] : cases) {
        SCOPED_TRACE(script.substr(0, 50));
        // Moves away from the default first, so that the return to Production proves that the
        // default was delivered.
        Client().SetEnvironment(tvk::Environment::Development);
        Script("config", script);
        TVKInitialization::GetTVKConfig();
        StepSeconds(6);
        // Reads the count and resets it for the next case. A second delivery would make it 2.
        EXPECT_EQ(std::exchange(deliveries, 0), 1);
        EXPECT_EQ(Client().GetEnvironment(), tvk::Environment::Production);
        EXPECT_TRUE(!error || TakeErrors(error) == 1);
    }
    Network::Set(Reachability::None);
    TVKInitialization::GetTVKConfig();
    // Without a network the default arrives inside the call, with no frame in between.
    EXPECT_EQ(deliveries, 1);
}

TEST_F(ClientTest, EachInitAllowsTenAttemptsWhichA500EndsOnceTheCountryIsKnown) {
    Script("login", R"({"result": "fail", "code": 503})");
    StartSdk().Init();
    StepSeconds(150);
    // Ten attempts fit well within the 150 seconds, so the count shows the limit and not the end
    // of the wait.
    EXPECT_EQ(Requests("login").size(), 10u);
    EXPECT_EQ(Requests("geolocation").size(), 1u);
    EXPECT_EQ(FilesIn("LoginData").size(), 1u);

    // Makes the country unknown again. The first 500 is therefore retried, and the second, by
    // which time the country is known, ends the attempts: 10 + 2 = 12.
    engine::Prefs::Delete("CountryCode");
    Script("login", R"({"result": "fail", "code": 500})");
    Client().Init();
    StepSeconds(150);
    EXPECT_EQ(Requests("login").size(), 12u);
    EXPECT_EQ(TakeErrors("Simulated failure"), 12);
}

TEST_F(ClientTest, AUselessLoginReplyIsRetriedAndAGoodOneSetsTheClock) {
    const auto ahead = engine::WallClock::UtcNow().AddHours(3);
    // Two unusable bodies, then the ordinary reply, which makes three logins. Just the garbage
    // counts as a failed deserialization.
    Script("login", R"([{"body": "garbage"}, {"body": ""}])");
    // Blanks are removed from the token, even inside it, so " a b " becomes "ab". A batch size of
    // 0 is not accepted and 10 is used, while the 7 is taken over.
    Script("replies.login", fmt::format(R"({{"accessToken": " a b ", "utcTime": {},
        "logBatchSize": 0, "delayTimeSendScore": 7}})",
                                        ahead.Ticks()));
    LogIn();
    EXPECT_EQ(Requests("login").size(), 3u);
    EXPECT_EQ(TakeErrors("Failed to TVKSerializer Deserialize tvk::LoginResponse"), 1);
    EXPECT_EQ(Client().GetAccessToken(), "ab");
    // The server clock follows the reply and runs three hours ahead of the device. One second is
    // allowed for the time spent in the test.
    EXPECT_NEAR((Client().GetServerUtcTime() - ahead).TotalSeconds(), 0, 1);
    EXPECT_EQ(Constants::LogBatchSize(), 10);
    EXPECT_EQ(Constants::DelayTimeSendScore(), 7);
}

TEST_F(ClientTest, EachFailureOfARequestHasItsStatus) {
    StartSdk();
    // Refused before the login, whatever the backend would have answered.
    EXPECT_EQ(Ask(R"("ok")"), "403 TVK is not Init");
    LogIn();
    EXPECT_EQ(Ask(R"({"body": "fine", "delay": 1.5})"), "fine");
    // An answer after 2.5 seconds is too late, while the 1.5 seconds above were still in time.
    EXPECT_EQ(Ask("2.5"), "502 Connection Error");
    EXPECT_EQ(Ask(R"({"result": "fail", "code": 418, "error": "Teapot"})"), "418 Teapot");
    EXPECT_EQ(Ask(R"({"code": 404, "body": ""})"), "404 HTTP 404 Not Found");
    // An exception in the success callback is turned into an error for the same request, so the
    // caller hears about it.
    EXPECT_EQ(Ask(R"("ok")", [](const std::string&) { throw std::runtime_error("Oops"); }),
              "512 Oops");
    EXPECT_EQ(TakeErrors("Teapot") + TakeErrors("HTTP 404") + TakeErrors("Oops"), 3);

    EXPECT_EQ(Ask(R"({"result": "fail", "code": 401})"), "401 Unauthorized");
    EXPECT_FALSE(Client().IsLoggedIn());
    // After a 401 the client logs in again by itself, within a second.
    ASSERT_TRUE(StepUntil([] { return Client().IsLoggedIn(); }, 1));

    TVKClientBase::OnMaintain.Add(NoteText());
    // The maintenance event is raised before the request's own error, and both carry the message.
    // Unlike a 401 it leads to no new login, even after 30 seconds.
    EXPECT_EQ(Ask(R"({"result": "fail", "code": 600, "error": "Later"})"), "Later, 600 Later");
    StepSeconds(30);
    EXPECT_FALSE(Client().IsLoggedIn());

    Network::Set(Reachability::None);
    EXPECT_EQ(Ask(R"("ok")"), "504 Network is not available");
}

TEST_F(ClientTest, AFormNeedsALoginAndA401OnlyLogsInAgain) {
    // The endpoint sends the note back, so hearing "hello" proves that the form field arrived.
    desktop::LocalBackend::Add({"form", "POST", "/form", desktop::Access::SignedIn,
                                [](const desktop::BackendRequest& request) {
                                    return desktop::BackendReply::Text(request.form.at("note"));
                                }});
    const auto send = [&] {
        Client().StartTask(Client().SendMultiPartFormData<std::string>(
            {{"note", "hello"}}, RequestInfo::Post(DomainHelper::DomainTVK() + "/form"), true,
            NoteText(), NoteError()));
        StepFrames(5);
    };
    StartSdk();
    send();
    LogIn();
    send();
    Script("form", R"({"result": "fail", "code": 401})");
    send();
    // Three forms were sent but two answers heard. The 401 reaches neither callback; its visible
    // effect is the second login.
    EXPECT_THAT(heard, ElementsAre("403 Not Logged", "hello"));
    EXPECT_EQ(Requests("login").size(), 2u);
}

// A client of the base's own kind, which speaks JSON throughout.
class JsonClient final : public TVKClientBase {
public:
    std::optional<LoginInfo> GetLoginInfo(const std::string&) override { return LoginInfo("json"); }
    // Both resolvers are members returned by reference, so they live as long as the client does.
    const ITVKRequestResolver& GetRequestResolver() const override { return _requests; }
    const ITVKResponseResolver& GetResponseResolver() const override { return _responses; }

private:
    Resolvers::TVKRequestResolver _requests;
    JsonResonseResolver _responses;
};

TEST_F(ClientTest, AJsonClientUsesTheJsonEndpoints) {
    // Takes the place of StartSdk: this client becomes the one that the static analytics calls
    // use.
    NewObject().Add<JsonClient>().Init();
    StepFrames(10);
    TVKAnalytics::LogEvent("hello", {{"to", "you"}});
    StepSeconds(PassSeconds);
    // The path lacks the "sdk" part of the usual login address, so the endpoint follows from the
    // kind of client.
    EXPECT_THAT(Sent("login", "path"), ElementsAre("/api/auth/login"));
    EXPECT_THAT(Sent("events", "path"), ElementsAre("/api/analytic/log/eventbatch"));
    EXPECT_EQ(desktop::Journal::Events("backend", "hello").at(0).Param("to"), "you");
}

} // namespace
