/*
 * Checks JSON at three levels: parsing text into a tree and printing it again, writing single
 * strings, and mapping between text and C++ types. The two structs below list their fields in a
 * macro, and the mapping tests go through that list in both directions. The tree accepts what is
 * well-formed, while the mapping also refuses values that do not fit the target type. Both report
 * failure by throwing JsonError.
 */
#include "engine/values/Color.h"
#include "engine/values/JsonMapping.h"
#include "engine/values/JsonWriter.h"
#include "engine/values/Vec2.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The gap before 5 shows that the value is written, not the position in the list.
enum class Mood { Calm, Hyped = 5 };

struct Fan {
    std::string name = "anon";
    Mood mood = Mood::Calm;

    ENGINE_FIELDS(name, mood)
};

struct Show {
    std::int64_t id = 0;
    float seconds = 1;
    std::optional<std::string> title;
    // The list starts with one default element, so that a test can tell whether reading replaces
    // the list or appends to it.
    std::vector<Fan> fans = {{}};
    std::vector<std::shared_ptr<Fan>> seats;
    std::map<std::string, int> gifts;

    // The order here is the order in which the fields are written.
    ENGINE_FIELDS(id, seconds, title, fans, seats, gifts)
};

} // namespace

TEST(Json, RoundTripsInOrder) {
    // The keys are not in alphabetical order, 12.0 must keep its fraction, and 9007199254740993 is
    // 2 to the power of 53 plus 1, which a double cannot hold.
    const std::string text =
        R"({"z":[1,-2.5,12.0,true,null,{}],"a":"\"é\"\n\u0001","big":9007199254740993})";
    EXPECT_EQ(Json::Parse(text).ToString(), text);
    EXPECT_EQ(Json::Parse(Json::Parse(text).ToString(JsonStyle::Indented)), Json::Parse(text));
    // A leading byte order mark is skipped, and the two escaped surrogates join into one
    // character.
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF\"\\ud83d\\ude00\\/\"").AsString(), "😀/");
    // A missing key yields null, and looking further into null yields null again, so a chain needs
    // no checks between its steps.
    EXPECT_TRUE(Json::Parse(text)["no"]["such"][3].IsNull());
}

TEST(Json, RefusesMalformedTextAndSaysWhere) {
    for (const char* text :
         {"", "{", "[1,]", "{\"a\" 1}", "\"open", "\"\\", "\"\\u12\"", "1 2", "nul", "-"}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
    // Nesting this deep has to end in an error and not in an exhausted stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
    // Lines and columns count from 1: the question mark follows a line break and one space.
    EXPECT_THAT([] { Json::Parse("[1,\n ?]"); },
                ThrowsMessage<JsonError>(HasSubstr("line 2, column 2")));
}

// Such a number is well-formed JSON; what reads it decides whether it fits.
TEST(Json, ReadsANumberBeyondTheRangeOfADoubleAsItsInfinityOrZero) {
    const double infinity = std::numeric_limits<double>::infinity();
    // The size of the exponent alone does not decide: 1000e-326 is 1e-323, which a double can
    // still hold, and a zero stays zero under a huge exponent.
    const std::pair<const char*, double> cases[] = {
        {"1e999", infinity},   {"-12.5E+400", -infinity}, {"0.000e99999999999999999999", 0},
        {"1e-400", 0},         {"-0.001e-400", -0.0},     {"123e99999999999999999999", infinity},
        {"1000e-326", 1e-323}, {"1e308", 1e308},
    };
    for (const auto& [text, number] : cases) {
        const Json read = Json::Parse(text);
        EXPECT_EQ(read.AsDouble(), number) << text;
        // Since -0.0 equals 0.0, the comparison above cannot see a lost sign.
        EXPECT_EQ(std::signbit(read.AsDouble()), std::signbit(number)) << text;
    }
}

TEST(JsonMapping, RefusesANumberThatItsTypeWouldTakeForAnInfinity) {
    EXPECT_THAT([] { FromJson<double>("1e400"); },
                ThrowsMessage<JsonError>(HasSubstr("out of range")));
    EXPECT_THROW(FromJson<float>("-1e39"), JsonError);
    // The largest float is about 3.4028e38, so this is just too large, and a number in quotes is
    // held to the same limit.
    EXPECT_THROW(FromJson<float>(R"("3.41e38")"), JsonError);
    EXPECT_EQ(FromJson<float>(ToJson(std::numeric_limits<float>::max())),
              std::numeric_limits<float>::max());
    // An infinity is accepted when it is spelled out; a number too small, as below, becomes 0
    // without an error.
    EXPECT_EQ(FromJson<double>(R"("-Infinity")"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(FromJson<double>("1e-400"), 0);
}

TEST(Json, WritesEachBrokenUtf8SequenceAsAReplacementCharacter) {
    const std::string R = "\uFFFD";
    // A sequence cut short counts as one replacement, so E2 82 gives one. A byte that cannot
    // continue what stands before it starts afresh: 80 may not follow E0, so E0 80 AF gives three.
    // Encoded surrogates and values above U+10FFFF break up in the same way.
    const struct {
        std::string_view written;
        std::string read;
    } cases[] = {
        {"caf\xC3\xA9 \xF0\x9F\x98\x80 \xEF\xBF\xBD", "café 😀 " + R},
        {"a\xC0\xAF", "a" + R + R},
        {"\xE0\x80\xAFz", R + R + R + "z"},
        {"\xF0\x80\x80\x80", R + R + R + R},
        {"\xE2\x82", R},
        {"\xE2\x82z\xF0\x9F\x98", R + "z" + R},
        {"\x80\xBF", R + R},
        {"\xED\xA0\x80\xED\xBF\xBF", R + R + R + R + R + R},
        {"\xF4\x90\x80\x80", R + R + R + R},
        {"\xF5\xFF", R + R},
    };
    for (const auto& [written, read] : cases) {
        JsonWriter writer;
        writer.String(written);
        const std::string json = writer.TakeText();
        EXPECT_EQ(json, '"' + read + '"') << testing::PrintToString(written);
        EXPECT_EQ(Json::Parse(json).AsString(), read);
    }
}

TEST(JsonMapping, WritesFieldsAsDescribedAndReadsThemBack) {
    const std::string text =
        R"({"id":-9007199254740993,"seconds":0.1,"title":null,)"
        R"("fans":[{"name":"Sam","mood":5}],"seats":[null],"gifts":{"rose":2}})";
    // For the texts to match, 0.1 must be written with as few digits as a float needs, and the
    // empty title and the empty seat must both come out as null.
    EXPECT_EQ(ToJson(FromJson<Show>(text)), text);
}

TEST(JsonMapping, ToleratesAbsentUnknownAndNullButNotTheWrongType) {
    // Names are matched with their case, so "Id" is an unknown key and is passed over. Null leaves
    // the seconds at their default, and a null element is dropped from a list of plain values.
    const Show show = FromJson<Show>(R"({"Id":4,"seconds":null,"fans":[null,{"mood":"5"}]})");
    EXPECT_EQ(show.id, 0);
    EXPECT_EQ(show.seconds, 1);
    ASSERT_EQ(show.fans.size(), 1U);
    EXPECT_EQ(show.fans[0].name, "anon");
    EXPECT_EQ(show.fans[0].mood, Mood::Hyped);
    EXPECT_TRUE(FromJson<Show>(R"({"fans":null})").fans.empty());

    EXPECT_THROW(FromJson<Show>("[]"), JsonError);
    // The number is 2 to the power of 32; cut down to 32 bits, it would pass as 0.
    EXPECT_THROW(FromJson<Show>(R"({"gifts":{"rose":4294967296}})"), JsonError);
    // The message leads to the fault by field name, index and field name.
    EXPECT_THAT([] { FromJson<Show>(R"({"fans":[{"name":[]}]})"); },
                ThrowsMessage<JsonError>(HasSubstr("fans: 0: name: expected a text")));
}

TEST(JsonMapping, ReadsPointsAndColoursInEachSpelling) {
    EXPECT_EQ(FromJson<Vec2>("[1,2]"), FromJson<Vec2>(R"({"y":2,"x":1})"));
    // Alpha comes last in the digits: ff is the red, and the final 00 makes the colour
    // transparent.
    EXPECT_EQ(FromJson<Color>("\"#ff000000\""), (Color{1, 0, 0, 0}));
    EXPECT_EQ(FromJson<Color>("[0,0,0]"), Color::Black());
    EXPECT_THROW(FromJson<Color>("\"#red\""), JsonError);
}
