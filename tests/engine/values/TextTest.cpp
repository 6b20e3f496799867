/*
 * Checks text functions that work on UTF-8, a regular expression type and the conversion between
 * enum values and their names. Positions are in bytes, while the UTF-16 functions count code
 * units. The enums below are declared through macros that also record the names, which the last
 * two tests read back.
 */
#include "engine/values/EnumNames.h"
#include "engine/values/FormatError.h"
#include "engine/values/Regex.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Beyond follows on from 1000 and so is 1001; the last value is negative and out of order.
ENGINE_ENUM(Side, Left, Right = 1000, Beyond, Behind = -2);

struct Walker {
    ENGINE_NESTED_ENUM(Pace, Slow, Fast);
};

} // namespace

TEST(UnicodeText, TrimsAndComparesBeyondAscii) {
    EXPECT_EQ(Trim("\u3000\t à\u00A0\n"), "à");
    EXPECT_TRUE(IsBlank("\u2003 "));
    // ß stays as it is, since its capital form would be two letters.
    EXPECT_EQ(ToUpper("việt ß"), "VIỆT ß");
    EXPECT_TRUE(EqualsIgnoreCase("ПРИВЕТ", "привет"));
    EXPECT_FALSE(EqualsIgnoreCase("ab", "a"));
    // Đ and À take two bytes each and the blank one, which makes 5.
    EXPECT_EQ(IndexOf("ĐÀ Nẵng", "NẴ", Case::Ignore), 5U);
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("a; ; b", "; ", EmptyParts::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(Replace("aXXbXX", "XX", "X"), "aXbX");
}

TEST(UnicodeText, NeverSplitsACharacter) {
    EXPECT_THAT(Graphemes("e\u0301🇻🇳👩‍🎤!"),
                ElementsAre("e\u0301", "🇻🇳", "👩‍🎤", "!"));
    EXPECT_EQ(Utf16Length("a語😀"), 4U);
    // The emoji takes two units, and a third unit would cut it in half, so the prefix ends before
    // it.
    EXPECT_EQ(Utf16Prefix("a語😀", 3), "a語");
    EXPECT_EQ(FromUtf16(ToUtf16("a語😀")), "a語😀");
    EXPECT_EQ(DecodeUtf8("a\xE8\xAA"), U"a\uFFFD");
}

TEST(Regex, GivesGroupsAndBytePositions) {
    const Regex level(R"((?<word>cấp) (\d+)(!)?)", Case::Ignore);
    const auto match = level.Match("é CẤP 12");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->position, 3U);
    // The optional last group took no part in the match and is given as empty text.
    EXPECT_THAT(match->groups, ElementsAre("CẤP 12", "CẤP", "12", ""));
    // The replacement is inserted literally; $1 does not refer to a group.
    EXPECT_EQ(level.ReplaceAll("cấp 1, cấp 2", "$1"), "$1, $1");
    EXPECT_FALSE(level.IsMatch(""));
    EXPECT_THROW(Regex("("), FormatError);
}

TEST(EnumNames, GoBothWays) {
    EXPECT_EQ(EnumName(Side::Right), "Right");
    // A value without a name is printed as its number, and numbers are read as well.
    EXPECT_EQ(EnumName(static_cast<Side>(7)), "7");
    EXPECT_EQ(TryParseEnum<Side>(" 1000"), Side::Right);
    EXPECT_EQ(TryParseEnum<Side>("left", Case::Ignore), Side::Left);
    EXPECT_FALSE(TryParseEnum<Side>("left"));
    EXPECT_EQ(EnumName(Walker::Pace::Fast), "Fast");
}

TEST(EnumNames, HoldTheValuesThatTheCompilerGives) {
    // The order is that of the declaration, not of the values.
    EXPECT_THAT(EnumValues<Side>, ElementsAre(Side::Left, Side::Right, Side::Beyond, Side::Behind));
    EXPECT_THAT(EnumNames<Side>, ElementsAre("Left", "Right", "Beyond", "Behind"));
}
