/*
 * Exercises the app-facing services for user properties, purchases, invitations, updates and time
 * against the scripted backend. A test scripts an endpoint's replies, makes calls before or after
 * LogIn(), and steps time so that the requests and their answers can pass. It then checks two
 * records: the journal, for what was sent, and `heard`, for which callbacks ran and in what order.
 */
#include "sdk/SdkTest.h"

#include "engine/net/Network.h"
#include "sdk/services/Inapp.h"
#include "sdk/services/TVKApp.h"
#include "sdk/services/TVKTime.h"
#include "sdk/services/TVKUser.h"

using namespace testing;
using namespace tvk;
using engine::Network;
using engine::Reachability;

namespace {

using ServicesTest = SdkTest;

void SetScene(const char* scene) {
    TVKUser::SetUserProperties({tvk::Property(PropertyPreset::scene, scene)});
}

TEST_F(ServicesTest, WritesLeaveOneByOneInOrderAndNoneIsLost) {
    StartSdk();
    Script("setProperties", "1");
    SetScene("a");
    SetScene("b");
    LogIn();
    SetScene("c");
    StepSeconds(0.5);
    // Three writes are waiting by now, but the next one leaves only after the one before it is
    // answered, so the backend has seen just one.
    EXPECT_EQ(Requests("setProperties").size(), 1u);

    Network::Set(Reachability::None);
    StepSeconds(5);
    // This write is made offline. It must join the end of the queue and leave once the network is
    // back, after "c".
    SetScene("d");
    Network::Set(Reachability::Wifi);
    StepSeconds(5);
    EXPECT_THAT(Sent("setProperties", "body"), ElementsAre(R"({"scene":"a"})", R"({"scene":"b"})",
                                                           R"({"scene":"c"})", R"({"scene":"d"})"));
}

TEST_F(ServicesTest, PropertiesAreCheckedAndCanBeReadBack) {
    LogIn();
    // The same text is refused as a name but allowed as a scene, and the empty key is refused too.
    // That makes two errors, and the name reads back empty below.
    TVKUser::SetUserProperties(NamedValues{{"name", "a|b"}, {"", 1}, {"scene", "a|b"}});
    TVKUser::SetCustomData(NamedValues{{"x&y", 1}, {"other", 2}});
    EXPECT_EQ(TakeErrors("Invalid character in a|b") + TakeErrors("Property name is null"), 2);
    StepFrames(5);

    // The ampersand in the key has to survive the trip in the request, and "other" was not asked
    // for, so it must not come back.
    TVKUser::GetCustomData({"x&y"}, NoteText());
    TVKUser::GetProperties(
        engine::Callback<const UserProperties&>::Unowned(
            [&](const UserProperties& user) { heard.push_back(user.name + "/" + user.scene); }),
        NoteError());
    StepFrames(2);
    EXPECT_THAT(heard, ElementsAre(R"({"x&y":1})", "/a|b"));
}

TEST_F(ServicesTest, AnEarlyPushTokenIsRefusedYetSentAndNeverLogged) {
    WriteSdkSettings(R"({"appId": "app", "logRuntime": true})");
    // The settings have to be written before StartSdk(), which loads them. The blanks around the
    // key are gone from the body that is checked below.
    StartSdk().SetMAXInfo(MAXInfo(" secret-key ", "13", {}));
    TVKUser::SetFcmToken("secret-token", Note("done"), NoteError());
    LogIn();
    TVKUser::SetFcmToken("secret-new", Note("done"), NoteError());
    Inapp::Check(InappData("1", "pack_1", "secret-receipt", "Pack"));
    StepFrames(5);

    // The early call hears an error at once, yet its token is still sent after the login.
    EXPECT_THAT(heard, ElementsAre("200 TVK is unauthorized", "done"));
    EXPECT_THAT(Sent("fcmToken", "body"),
                ElementsAre(HasSubstr("secret-token"), HasSubstr("secret-token"),
                            R"({"fcmToken":"secret-new"})"));
    EXPECT_THAT(Sent("tester", "body"),
                ElementsAre(R"({"sdkKey":"secret-key","sdkVersion":"13","adUnits":[]})"));
    // Finding the product shows that runtime logging is on; without that, the absence of "secret"
    // would prove nothing.
    EXPECT_TRUE(HasLogged(R"("productId":"pack_1")"));
    EXPECT_FALSE(HasLogged("secret"));
}

TEST_F(ServicesTest, InvitationsAndDeepLinks) {
    // The value is encoded twice: %253d becomes %3d and then "=". GetReferrer undoes both steps
    // and stops at the "&", while the request further down carries the text after "?" unchanged.
    const std::string link = "app://open?referrer=inviteCode%253dA1&x=1";
    EXPECT_EQ(TVKUser::GetReferrer(link), "inviteCode=A1");
    EXPECT_EQ(TVKUser::GetReferrer("no link"), "");

    StartSdk();
    TVKUser::SendDeepLink(link);
    LogIn();
    TVKUser::SendDeepLink(link);
    TVKUser::SendDeepLink(link);
    TVKUser::GetInviteReferrerCode(NoteText());
    // "many" is no number, so the first callback stays silent and only "7" is heard.
    Script("inviteCount", R"([{"body": "many"}, {"body": "7"}])");
    const auto noteCount =
        engine::Callback<int>::Unowned([&](int count) { heard.push_back(std::to_string(count)); });
    TVKUser::GetInviteCount(noteCount);
    TVKUser::GetInviteCount(noteCount);
    StepFrames(2);
    // The link is sent three times, once before the login, but only one request may result.
    EXPECT_THAT(Sent("referrer", "?referrer"), ElementsAre("referrer=inviteCode%253dA1&x=1"));
    EXPECT_THAT(heard, ElementsAre("inviteCode%3dRINGLIGHT", "7"));
}

TEST_F(ServicesTest, APurchaseCarriesPlayTimeAndIdAndGetsTheBackendsVerdict) {
    const InappData purchase("5", "pack_1", "token", "Pack", "g", "u", "", "s");
    LogIn();
    Client().SetFunctionGetAdjustId([] { return std::string("ad-id"); });
    StepSeconds(7);
    // One reply for each of the five attempts. Only "ok" means yes; "0", an empty body and "what"
    // mean no, and the stalled request has not been answered after 5 s, so four words are heard.
    Script("purchase", R"(["ok", {"body": "0"}, {"body": ""}, {"body": "what"}, "stall"])");
    for (int attempt = 0; attempt < 5; ++attempt) {
        Inapp::Check(purchase, Note("yes"), Note("no"));
    }
    StepSeconds(5);
    EXPECT_THAT(heard, ElementsAre("yes", "no", "no", "no"));
    EXPECT_EQ(TakeErrors("is no integer"), 1);
    EXPECT_EQ(Sent("purchase", "body").front(),
              R"({"targetLevel":"5","group":"g","subGroup":"s","packageName":")" +
                  InappData::GetPackageName() +
                  R"(","productId":"pack_1","productName":"Pack","purchaseToken":"token",)"
                  R"("adid":"ad-id","userType":"u","timePlay":7})");
}

TEST_F(ServicesTest, AnIdProviderIsAskedSixTimesAtMost) {
    static int asked = 0;
    LogIn();
    Client().SetFunctionGetAdjustId([](TextCallback answer) {
        ++asked;
        // An empty answer counts as no id, so the provider is asked again until the limit of six
        // is reached.
        answer("");
    });
    StepSeconds(240);
    EXPECT_EQ(asked, 6);

    // A new provider starts the asking afresh, even though the old one had used up its attempts.
    Client().SetFunctionGetAdjustId([](TextCallback answer) { answer("id"); });
    StepSeconds(31);
    EXPECT_THAT(Sent("setProperties", "body"), ElementsAre(R"({"tvkid":"id"})"));
}

TEST_F(ServicesTest, AReportWaitsThreeMinutesForTheLogin) {
    StartSdk().SendSdkInfo("early", "1");
    StepSeconds(100);
    Client().SetAdmobInfo(AdmobInfo("id", {}), "2");
    StepSeconds(100);
    // By now the first report is 200 s old, past the limit of 180 s, and the second only 100 s, so
    // just the second is sent.
    LogIn();
    EXPECT_THAT(Sent("tester", "path"), ElementsAre("/api/tester/check/admob"));
    EXPECT_THAT(Sent("sdkInfo", "body"), Contains(HasSubstr("admobSdk")));
    EXPECT_THAT(Sent("sdkInfo", "body"), Each(Not(HasSubstr("early"))));
}

TEST_F(ServicesTest, AppQueriesAnswerForEveryKindOfReply) {
    StartSdk();
    const auto noteUpdate = engine::Callback<const UpdateInfo&>::Unowned(
        [&](const UpdateInfo& update) { heard.push_back(update.version); });
    const auto noteUnits = engine::Callback<const TVKApp::AdUnitIds&>::Unowned(
        [&](const auto& ids) { heard.push_back(fmt::format("{} formats", ids.size())); });
    Script("update", R"(["ok", {"body": {"version": "2.0"}}, {"body": "<html>"}])");
    Script("maxAdUnits", R"([{"body": {"Banner": ["a"], "5": ["b"]}}, {"body": "[1]"}, "fail"])");
    Script("sdkVersion", R"(["ok", {"body": "0"}])");
    // Each round takes the next reply from each list. The third SetSDKVersion call is past the end
    // of its list and is accepted.
    for (int round = 0; round < 3; ++round) {
        TVKApp::GetUpdate(LanguageCode::en, noteUpdate, Note("current"), NoteError());
        TVKApp::GetMaxAdUnitIds(noteUnits, NoteError());
        TVKApp::SetSDKVersion(SDKVersion().SetMaxSdkVersion("13"), Note("taken"), NoteError());
    }
    Script("utcTime", R"({"body": "-1"})");
    TVKTime::GetUTCTime(nullptr, NoteText());
    StepFrames(2);
    // In the last round the failed ad unit query reports twice: first an empty set, then the
    // error.
    EXPECT_THAT(heard, ElementsAre("current", "2 formats", "taken", "2.0", "0 formats", "200 ",
                                   StartsWith("200 "), "0 formats", "500 Simulated failure",
                                   "taken", HasSubstr("is no date")));
    EXPECT_EQ(TakeErrors("Simulated failure"), 1);
}

} // namespace
