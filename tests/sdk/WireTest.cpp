/*
 * Pins down the SDK's wire formats byte by byte, along with the small helpers for time, text and
 * names. Records go through MessagePack or the JSON formatters directly, with no login or backend
 * involved. Short, long and malformed input is included, since replies may not match the record
 * that reads them.
 */
#include "sdk/SdkTest.h"

#include "engine/system/Crypto.h"
#include "sdk/utilities/TVKUtils.h"
#include "sdk/utilities/Utils.h"

using namespace tvk;
using namespace std::string_literals;

namespace {

class WireTest : public EngineTest {
protected:
    WireTest() { TVKCore::Initialize(); }
};

TEST_F(WireTest, ABatchTellsMissingFromEmpty) {
    const EventBatch batch = {EventItem("e", {{{"n", 0.5}}}), EventItem(""),
                              EventItem(std::nullopt, std::nullopt)};
    // 93 opens a list of three, and 92 a record of two. The number 0.5 travels as the text "0.5";
    // a0 and 90 are an empty name and an empty list, while c0 stands for a missing value.
    EXPECT_EQ(engine::ToHex(MessagePack::Serialize(batch)), "93"
                                                            "92a1659192a16ea3302e35"
                                                            "92a090"
                                                            "92c0c0");
    EXPECT_FALSE(MessagePack::Deserialize<EventItem>("\x91\xa1z")->parameters);
}

TEST_F(WireTest, ALoginReplyMayBeShorterOrLongerThanTheRecord) {
    Constants::SetLogBatchSize(4);
    // The bytes contain a zero, so the s suffix is needed to keep the full length. cd 01 00 is
    // 256, and the batch size, which is absent here, falls back to the 4 set above.
    const auto brief = MessagePack::Deserialize<LoginResponse>("\x93\xa1t\xcd\x01\x00\xc0"s);
    EXPECT_EQ(brief->accessToken, "t");
    EXPECT_EQ(brief->utcTime, 256);
    EXPECT_EQ(brief->logBatchSize, 4);

    const auto extended = MessagePack::Deserialize<LoginResponse>(
        "\x9c\xa1t\x01\xa1u\x02\x03\x04\xc2\xc3\xc2\x09\x81\x01\x02\x90"s);
    EXPECT_TRUE(extended->isNew);
    EXPECT_EQ(extended->createdAt, 9);
    EXPECT_FALSE(MessagePack::Deserialize<LoginResponse>("\xc0"));
}

TEST_F(WireTest, HostileRepliesAreErrorsAndNothingWorse) {
    const TVKResponseResolver formatters;
    const ResponseResolver resolver(formatters);
    // These include lengths far beyond the data, such as a list claiming 4294967295 elements,
    // lists nested 100000 deep, wrong types, a huge number and plain JSON. Each must end in one
    // logged error and no result.
    const std::string replies[] = {
        "\x93\xa5to"s,
        "\xdd\xff\xff\xff\xff"s,
        "\x91\xdb\x7f\xff\xff\xff"s,
        std::string(100000, '\x91'),
        "\x92\x01\xa1x"s,
        "\x94\xa1t\x01\xa1u\xcf\x7f\xff\xff\xff\xff\xff\xff\xff"s,
        R"({"accessToken": "t"})",
    };
    for (const std::string& reply : replies) {
        EXPECT_FALSE(TVKSerializer::Deserialize<LoginResponse>(reply, resolver));
        EXPECT_EQ(TakeErrors("Failed to TVKSerializer"), 1) << engine::ToHex(reply.substr(0, 8));
    }
}

TEST_F(WireTest, MailIsAJsonListInRepliesAndSevenElementsInMessagePack) {
    const auto mails =
        MailBoxItemFormatter().Deserialize(R"([{"id": "m", "type": 2, "read": true}])");
    EXPECT_TRUE(mails->at(0).read);
    // The seven elements are "m", "", "", 2, "", "" and 0; the read flag is not among them.
    EXPECT_EQ(engine::ToHex(MessagePack::Serialize(*mails)), "9197a16da0a002a0a000");
    EXPECT_TRUE(MailBoxItemFormatter().Deserialize("")->empty());
}

TEST_F(WireTest, TheUtcOffsetDropsMinutesAndKeepsItsSign) {
    // In TZ the sign counts westward, so AAA-5:30 is ahead of UTC. Minutes are cut toward zero:
    // -3:30 gives -3, not -4.
    for (const auto& [zone, text] :
         {std::pair("AAA-5:30", "5"), {"AAA3:30", "-3"}, {"UTC0", "0"}}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(LoginInfo().utcOffset, text);
    }
}

TEST(UtilsTest, TimesNoncesAndNames) {
    EXPECT_EQ(Utils::FormatTime(5), "05:00");
    EXPECT_EQ(Utils::FormatTime(75), "1:15:00");
    EXPECT_EQ(Utils::FormatTimeSecond(3599), "59:59");
    EXPECT_EQ(Utils::FormatTimeSecond(3725), "1:02:05");
    // Seconds are counted from the start of 2000, so one day gives the second of January.
    EXPECT_EQ(Utils::ConvertFromUnixTime(86400).ToString("yyyy-MM-dd"), "2000-01-02");

    // The key repeats over the text: a and c are combined with the space, which flips their case,
    // and b with 1, which gives c. An empty key has nothing to repeat and throws.
    EXPECT_EQ(Utils::XOROperator(u"abc", u" \1"), u"AcC");
    EXPECT_THROW(Utils::XOROperator(u"abc", u""), std::invalid_argument);
    EXPECT_THAT(Utils::GenerateSHA256NonceFromRawNonce("abc"), testing::StartsWith("ba7816bf8f01"));
    EXPECT_THAT(Utils::GenerateRandomString(200), testing::MatchesRegex("[-0-9A-VXYZa-z._]{200}"));
    EXPECT_THROW(Utils::GenerateRandomString(0), std::invalid_argument);

    EXPECT_EQ(Utilities::Utils::GetAdType("Rewarded_VIDEO"), AdType::videoReward);
    EXPECT_EQ(Utilities::Utils::GetAdType("poster"), std::nullopt);
}

} // namespace
