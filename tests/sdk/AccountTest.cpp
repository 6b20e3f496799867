/*
 * Runs the account services, such as mail, leaderboards, storage and gift codes, over HTTP against
 * a scripted backend. A test usually logs in, issues several calls at once and then settles, which
 * lets the requests be answered and the callbacks run. Callbacks either add a line to the shared
 * list of things heard or copy their value into a local variable. What was sent is read back by
 * endpoint and compared, including query values and bodies. Calls issued together rely on being
 * answered in order, so a read placed after a write sees its effect.
 */
#include "SdkTest.h"

#include "engine/net/Network.h"
#include "sdk/account/RankingEvents.h"
#include "sdk/account/TVKEXPRanking.h"
#include "sdk/account/TVKLeaderboadSeason.h"
#include "sdk/account/TVKMailBox.h"
#include "sdk/account/TVKNotificationData.h"
#include "sdk/account/TVKSendy.h"
#include "sdk/account/TVKStorage.h"
#include "sdk/account/ValidatorGiftCode.h"

using namespace tvk;
using engine::Json;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class Account : public SdkTest {
protected:
    // The next request to the endpoint gets this reply.
    static void Reply(const std::string& endpoint, const std::string& body) {
        // The body is wrapped in a list of one, so the reply is used up by a single request and
        // later ones get the backend's own answer.
        Script(endpoint, Json(Json::Array{Json::Object{{"body", body}}}).ToString());
    }

    // A callback that keeps what it is given.
    template <class T>
    static auto Keep(T& place) {
        // The callback writes through a reference, so the variable given to Keep has to live until
        // the requests have settled.
        return engine::Callback<const T&>::Unowned([&place](const T& value) { place = value; });
    }

    void Settle() { StepFrames(6); }
};

TEST_F(Account, WithoutAClientOnlyNotificationsAnswer) {
    // Without a client this call and the gift code below do nothing: neither their success nor
    // their error callback is heard. Only the notification service reports the missing client.
    TVKMailBox::ReadMail("gift", Note("read"), NoteError());
    ValidatorGiftCode::RedeemGiftCode(" ", NoteText(), NoteText());
    TVKNotificationData::GetNotificationDatas(nullptr, NoteError());
    Settle();
    EXPECT_THAT(heard, ElementsAre("200 TVK is not Init"));
}

TEST_F(Account, MailIsListedUsedOnceAndDeleted) {
    LogIn();
    TVKMailBox::UseMail("gift", Note("used"), NoteError());
    // The same mail a second time is refused, which is heard as "200 " with no message after the
    // code.
    TVKMailBox::UseMail("gift", Note("used"), NoteError());
    TVKMailBox::ReadMail("gift", nullptr, NoteError());
    // The ampersand has to be escaped in the query, or the value would be cut at "rock ".
    TVKMailBox::SubmitInput("survey", "rock & roll", Note("answered"), NoteError());
    TVKMailBox::DeleteMails({"welcome", "news"}, Note("deleted"), NoteError());
    std::vector<MailBoxItem> mails;
    // Asked for after the deletion, so the two deleted mails are already missing from the list.
    TVKMailBox::GetMails(Keep(mails), "en", NoteError());
    std::optional<TVKMailBox::MailNumnberInfo> numbers;
    TVKMailBox::GetMailNumber(Keep(numbers), NoteError());
    Settle();

    EXPECT_THAT(heard, ElementsAre("used", "200 ", "answered", "deleted"));
    EXPECT_THAT(Sent("mailInput", "?inputValue"), ElementsAre("rock & roll"));
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_TRUE(mails[0].used);
    EXPECT_TRUE(mails[0].read);
    EXPECT_EQ(numbers.value().Reward, 1);

    // The list still holds two mails from before, so finding it empty shows that an empty body is
    // delivered as an empty list and not as an error.
    Reply("mails", "");
    TVKMailBox::GetMails(Keep(mails), "en", NoteError());
    Settle();
    EXPECT_TRUE(mails.empty());
}

TEST_F(Account, EntryStringsAreReadLeniently) {
    EXPECT_EQ(LeaderboardItem("US|USA|id|Mia||1500").score, 1500);
    // In the seventh field 1 does not mark the player's own entry and 0 does. The next line also
    // has an x where the score belongs, which does not keep the rest from being read.
    EXPECT_FALSE(LeaderboardItem("US|USA|id|Mia||1500|1").isSelf);
    EXPECT_TRUE(LeaderboardItem("US|USA|id|Mia||x|0").isSelf);
    // Here the mark is the presence of a fifth field, even an empty one: "42" ends the entry of
    // someone else, "42|" that of the player.
    EXPECT_FALSE(RankedUser("id|Mia||42").isSelf);
    EXPECT_TRUE(RankedUser("id|Mia||42|").isSelf);
    EXPECT_EQ(RankedUser("").score, 0);
    // An empty upper end reads as 0, so an open range keeps its start of 5 and has 0 as its end.
    const RewardTopData open(RewardTopRawData{"5", ""});
    EXPECT_EQ(std::pair(open.fromTop, open.toTop), std::pair(5, 0));
}

TEST_F(Account, ScoresPlaceThePlayerOnTheLeaderboards) {
    LogIn();
    LeaderboardInfo global;
    LeaderboardInfo season;
    std::vector<TVKLeaderboadSeason::EventData> seasons;
    std::vector<RankedUser> players;
    // The scores go out before the boards are read, so the ranks checked below already include
    // them. Passing null for the success callback is allowed.
    TVKLeaderboard::UpdateScore(8000, nullptr, NoteError());
    TVKLeaderboard::GetLeaderBoardGlobal(Keep(global), NoteError());
    TVKLeaderboadSeason::GetActiveEventsData(Keep(seasons), NoteError());
    // The ampersand in the event's name checks that it is escaped both when a score is written and
    // when the board is read.
    TVKLeaderboadSeason::UpdateScore("a&b", 8000, nullptr, NoteError());
    TVKLeaderboadSeason::GetLeaderBoardInCountry("a&b", Keep(season), NoteError());
    TVKEventTimeline::UpdateScoreAndGetLeaderBoard("timeline-1", 9999, Keep(players), NoteError());
    TVKEventTimeline::GetActiveEventsData(20.5, nullptr, NoteError());
    Settle();

    // Every call above was given NoteError, so an empty list means that none of them failed.
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(global.rank, 2);
    EXPECT_TRUE(global.leaderboard.at(1).isSelf);
    EXPECT_EQ(season.rank, 1);
    EXPECT_EQ(seasons.at(0).rewards.at(1).toTop, 10);
    EXPECT_TRUE(players.at(0).isSelf);
    EXPECT_THAT(Sent("rankingEvents", "?ratingPoint"), ElementsAre("20.5"));
}

TEST_F(Account, AFinishedSeasonIsListedUntilItIsClaimed) {
    LogIn();
    std::vector<TVKLeaderboadSeason::EventFinishedData> finished;
    std::vector<TVKLeaderboadSeason::EventRankingFinishedData> past;
    LeaderboardInfo friends;
    TVKLeaderboadSeason::GetFinishEvents(Keep(finished), NoteError());
    TVKLeaderboadSeason::GetRankingFinishEvents(Keep(past), 5, 1, NoteError());
    TVKLeaderboard::GetLeaderBoardFriend({"f1"}, Keep(friends), NoteError());
    Settle();
    EXPECT_LT(past.at(0).startTime, past.at(0).endTime);
    EXPECT_EQ(friends.leaderboard.size(), 1u);

    TVKLeaderboadSeason::ClaimReward(finished.at(0).id, Note("claimed"), NoteError());
    // Follows the claim in the same batch. The variable held at least one season before, so it
    // becomes empty only if the new list replaced the old one.
    TVKLeaderboadSeason::GetFinishEvents(Keep(finished), NoteError());
    Settle();
    EXPECT_TRUE(finished.empty());
    EXPECT_THAT(heard, ElementsAre("claimed"));
}

TEST_F(Account, ListsAndEntriesThatAreNullReadAsEmpty) {
    LogIn();
    // Starts with one element, so an empty result can only come from the reply.
    std::vector<TVKLeaderboadSeason::EventData> seasons(1);
    std::vector<EventFinishedData> finished;
    Reply("seasons", "null");
    // The first event has null for the whole list, which becomes an empty list. The second has a
    // null inside its list, which becomes one entry with empty fields.
    Reply("finishedEvents",
          R"([{"id": "a", "topPlayerRawDatas": null}, {"id": "b", "topPlayerRawDatas": [null]}])");
    TVKLeaderboadSeason::GetActiveEventsData(Keep(seasons), NoteError());
    TVKEventProgress::GetFinishEvents(Keep(finished), NoteError());
    Settle();

    EXPECT_THAT(heard, ElementsAre());
    EXPECT_TRUE(seasons.empty());
    EXPECT_TRUE(finished.at(0).topPlayerDatas.empty());
    EXPECT_EQ(finished.at(1).topPlayerDatas.at(0).userId, "");
}

TEST_F(Account, EachServiceWordsABadReplyInItsOwnWay) {
    struct Case {
        std::string endpoint;
        std::string reply;
        std::function<void(ErrorCallback)> call;
        std::string error;
    };
    // The entry has five fields, so the sixth, which holds the score, is missing.
    const std::string shortEntry = R"({"leaderboard": ["a|b|c|d|e"]})";
    const auto season = [](auto fail) { TVKLeaderboadSeason::GetLeaderBoard("s", nullptr, fail); };
    // The same kind of bad reply gets a different code and wording from each service, and callers
    // may depend on these. Two details are easy to miss: a claim is answered with " 1", which the
    // blank keeps from counting as success, and the season board words an empty body differently
    // from one it cannot parse.
    const Case cases[] = {
        {"leaderboard", shortEntry,
         [](auto fail) { TVKLeaderboard::GetLeaderBoardGlobal(nullptr, fail); }, "512 "},
        {"seasonLeaderboard", shortEntry, season, "500 Deserialize error: "},
        {"seasonLeaderboard", "", season, "500 Failed to deserialize leaderboard info"},
        {"finishedEvents", "", [](auto fail) { TVKEventProgress::GetFinishEvents(nullptr, fail); },
         "512 "},
        {"eventClaim", " 1", [](auto fail) { TVKEventProgress::ClaimReward("e", nullptr, fail); },
         "200 "},
        {"bots", "{", [](auto fail) { TVKEXPRanking::GetBot("t", 1, nullptr, fail); }, "200 "},
        {"clearStorage", "0", [](auto fail) { TVKStorage::ClearData(nullptr, fail); },
         "200 Clear Data Fail"},
        {"subscriberStatus", "?",
         [](auto fail) { TVKSendy::CheckSubscribeStatus("a@b", nullptr, fail); }, "512 "},
    };
    LogIn();
    for (const Case& each : cases) {
        // Cleared for each case, so an error from an earlier one cannot satisfy the check.
        heard.clear();
        Reply(each.endpoint, each.reply);
        each.call(NoteError());
        Settle();
        // Only the beginning is compared, because the text after it may come from the parser.
        EXPECT_THAT(heard, ElementsAre(StartsWith(each.error))) << each.endpoint;
    }
    // Only three of the eight cases also write an exception to the log.
    EXPECT_EQ(TakeErrors("[TVK] Exception"), 3);
}

TEST_F(Account, EventScoresAreThrottledAndEndingARaceRestartsTheWait) {
    LogIn();
    // The wait also applies after the login, so without these seconds the first score would be
    // held back.
    StepSeconds(21);
    TVKEventProgress::UpdateScore("e", 1);
    StepSeconds(19);
    // This is another service than the one before, yet it comes only 19 seconds later and is
    // dropped: both share one wait.
    TVKEventTimeline::UpdateScore("e", 2);
    TVKEXPRanking::EndEvent("t", 3, 60, 900);
    StepSeconds(5);
    // By now 19 + 5 = 24 seconds have passed since the score was sent, more than the 21 that were
    // enough before. It is still dropped, because ending the race restarted the wait.
    TVKEventTimeline::UpdateScore("e", 3);
    Settle();
    EXPECT_THAT(Sent("eventScore", "body"), ElementsAre(R"({"eventId":"e","score":1})"));
    EXPECT_EQ(Requests("botRaceEnd").size(), 1u);
}

TEST_F(Account, StorageSendsTheLatestOfflineWriteAndLosesNoneBehindOneInFlight) {
    StartSdk();
    // Makes the first write slow to be answered, so the later ones are made while it is under way.
    Script("setStorage", "[1.5]");
    TVKStorage::SetData(R"({"a":1})");
    // Both writes come before the login, and only this later one is kept and sent.
    TVKStorage::SetData(R"({"a":2})");
    LogIn();
    engine::Network::Set(engine::Reachability::None);
    // Written while the network is away. It must neither be lost nor be replaced by the write
    // after it, and each goes out as a request of its own.
    TVKStorage::SetData(R"({"a,b":3})");
    engine::Network::Set(engine::Reachability::Wifi);
    TVKStorage::SetData(R"({"c":4})");
    StepSeconds(3);
    // The keys travel joined by commas. The third has no stored value and is simply absent from
    // the answer.
    TVKStorage::GetData({"a", "c", "&"}, NoteText());
    Settle();

    EXPECT_THAT(Sent("setStorage", "body"),
                ElementsAre(R"({"a":2})", R"({"a,b":3})", R"({"c":4})"));
    EXPECT_THAT(Sent("getStorage", "?keys"), ElementsAre("a,c,&"));
    EXPECT_THAT(heard, ElementsAre(R"({"a":2,"c":4})"));
}

TEST_F(Account, NotificationsGiftCodesAndTheMailingListWorkOverHttp) {
    LogIn();
    std::optional<NotificationDataItem> first;
    // Starts filled, so finding it empty shows that the second claim was answered with nothing,
    // and not that the callback never ran.
    std::optional<NotificationDataItem> second = NotificationDataItem();
    TVKNotificationData::ClaimNotificationData("welcome", Keep(first), NoteError());
    TVKNotificationData::ClaimNotificationData("welcome", Keep(second), NoteError());
    // The blank code is refused and logged before any request, the first WELCOME gives its reward,
    // and the second is over the quota.
    for (const char* code : {"   ", "WELCOME", "WELCOME"}) {
        ValidatorGiftCode::RedeemGiftCode(code, NoteText(), NoteText());
    }
    // The plus and question mark have to be escaped in the path. An unescaped question mark would
    // end the path and turn the rest into a query.
    TVKSendy::Subscribe("mia+?@example.org", "", std::nullopt, Note("subscribed"), NoteError());
    // The subscription is finished first, so the status read later can only come from the
    // cancellation.
    Settle();
    TVKSendy::UnSubscribe("mia+?@example.org", nullptr, NoteError());
    std::optional<SendySubscribedStatus> status;
    const auto keepStatus = [&status](SendySubscribedStatus answer) { status = answer; };
    TVKSendy::CheckSubscribeStatus("mia+?@example.org",
                                   engine::Callback<SendySubscribedStatus>::Unowned(keepStatus));
    Reply("giftCode", "");
    ValidatorGiftCode::RedeemGiftCode("X", NoteText(), NoteText());
    Settle();

    EXPECT_EQ(first.value().customData.at("tickets"), "1");
    EXPECT_FALSE(second);
    EXPECT_EQ(status, SendySubscribedStatus::Unsubscribed);
    EXPECT_THAT(heard, ElementsAre("giftCode is blank!!", "ticket:5", "This giftcode out of quota",
                                   "subscribed", "Server error!"));
    EXPECT_THAT(Sent("subscribe", "path"), ElementsAre("/api/sendy/subscribe/mia+?@example.org"));
    EXPECT_EQ(TakeErrors("giftCode is null or empty!!"), 1);
}

} // namespace
