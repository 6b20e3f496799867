/*
 * Pins down how numbers, times and notification texts are turned into strings. The number cases
 * are tables of input, decimal places and expected text, run through one formatter entry point at
 * a time, because these differ in rounding, padding and the choice of suffix. The time cases need
 * the language fixed to English, as some results contain unit words.
 */
#include "FoundationTest.h"
#include "engine/system/Device.h"
#include "foundation/tools/Helpers.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "foundation/tools/StringsSafeAccess.h"

using engine::Decimal;

namespace {

struct Case {
    // Kept as text so that values such as 0.005 reach Decimal exactly, without a detour through
    // binary floating point.
    const char* value;
    int decimals;
    const char* text;
};

// Takes the formatter as a function pointer, which also selects its Decimal overload.
void ExpectTexts(std::string (*format)(Decimal, int), std::initializer_list<Case> cases) {
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(format(Decimal::Parse(value), decimals), text) << value;
    }
}

// Passes the text itself, so values are not limited by Decimal. Extra digits are dropped, not
// rounded (1999 gives 1,9k), and trailing zeros go (1500 at two places gives 1,5k). Past the last
// suffix the number just grows: 10^30 is 1000Oc.
TEST(NumberShortFormatter, WholeNumbersAreCutOff) {
    const Case cases[] = {
        {"0", 1, "0"},         {"990", 1, "990"},
        {"1000", 1, "1k"},     {"1999", 1, "1,9k"},
        {"1050", 2, "1,05k"},  {"1500", 2, "1,5k"},
        {"100000", 0, "100k"}, {"1234567", 2, "1,23M"},
        {"-1500", 1, "-1,5k"}, {"1000000000000000000000000000000", 0, "1000Oc"},
        {"-12", 2, "-12"},     {"7", 0, "7"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(NumberShortFormatter::Format(value, decimals), text);
    }
}

// Below a thousand the value is rounded up, 12.341 to 12,35, but with a suffix it is cut off,
// 1500.7 to 1,5k. The suffix is chosen before rounding, so 999.95 becomes 1000 and not 1k. Here a
// negative value gets no suffix, unlike in the text overload.
TEST(NumberShortFormatter, SmallFractionsAreRoundedUp) {
    ExpectTexts(NumberShortFormatter::Format, {{"1500.7", 1, "1,5k"},
                                               {"12.341", 2, "12,35"},
                                               {"12.3", 2, "12,3"},
                                               {"0.001", 2, "0,01"},
                                               {"999.95", 1, "1000"},
                                               {"2.5", 0, "3"},
                                               {"-1500", 0, "-1500"}});
}

TEST(NumberShortFormatter, FixedPlacesAreRoundedHalfAwayFromZeroAndPadded) {
    ExpectTexts(NumberShortFormatter::FormatFixed, {{"0", 2, "0,00"},
                                                    {"0.005", 2, "0,01"},
                                                    {"0.00499", 2, "0,00"},
                                                    {"9.995", 2, "10,00"},
                                                    {"999.999", 2, "1000,00"},
                                                    {"12.3", 2, "12,30"},
                                                    {"0.1234", 5, "0,12340"},
                                                    {"123.456789", 3, "123,457"},
                                                    {"7.5", 0, "8"},
                                                    {"7.49", 0, "7"},
                                                    {"-2.345", 2, "-2,35"},
                                                    {"1000", 2, "1,00k"}});
}

// 999960 is 999,96k, which the fixed form rounds to 1000,0k. The rounded form turns 999950 into 1M
// and also drops trailing zeros.
TEST(NumberShortFormatter, OnlyTheRoundedFormCarriesIntoTheNextSuffix) {
    ExpectTexts(NumberShortFormatter::FormatFixed, {{"1234.5", 1, "1,2k"},
                                                    {"0.5", 2, "0,50"},
                                                    {"999960", 1, "1000,0k"},
                                                    {"-2500", 1, "-2,5k"},
                                                    {"7.9e28", 1, "79,0Oc"}});
    ExpectTexts(
        NumberShortFormatter::FormatRounded,
        {{"1250", 1, "1,3k"}, {"1200", 2, "1,2k"}, {"999950", 1, "1M"}, {"999.5", 0, "1k"}});
}

class FormattingTest : public FoundationTest {
protected:
    FormattingTest() { engine::Device::Override().language = "en"; }
};

// A countdown rounds up, so 59.2 seconds read 01:00; it stops at zero and never splits off hours.
// FormatTime cuts 125.7 down to 125 seconds. FormatTimeString uses the clock form below a minute
// and leaves out zero seconds.
TEST_F(FormattingTest, Times) {
    EXPECT_EQ(Helpers::FormatCountdown(59.2f), "01:00");
    EXPECT_EQ(Helpers::FormatCountdown(-5.0f), "00:00");
    EXPECT_EQ(Helpers::FormatCountdown(21600.0f), "360:00");
    EXPECT_EQ(Helpers::FormatTime(125.7f), "02:05");
    EXPECT_EQ(Helpers::FormatTimeString(45.0f), "00:45");
    EXPECT_EQ(Helpers::FormatTimeString(90.0f), "1 min 30 s");
    EXPECT_EQ(Helpers::FormatTimeString(120.0f), "2 min");
}

TEST_F(FormattingTest, AFloatTakesEitherDecimalMark) {
    EXPECT_EQ(Helpers::ParseFloatWithPoint("1,5"), 1.5f);
    EXPECT_EQ(Helpers::ParseFloatWithPoint("many"), 0.0f);
    EXPECT_EQ(TakeErrors("Fail to parse: many"), 1);
}

// The lower-case key has no entry of its own, so it comes back unchanged.
TEST(StringsSafeAccess, AnUnknownNotificationIsItsOwnText) {
    EXPECT_EQ(StringsSafeAccess::GetNotificationTitle("Afk_Max"), "Donation Full!!!");
    EXPECT_EQ(StringsSafeAccess::GetNotificationBody("afk_max"), "afk_max");
}

} // namespace
