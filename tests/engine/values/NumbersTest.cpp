/*
 * Checks the arithmetic, conversion and printing of a whole number without a fixed size and of a
 * decimal with 96 bits of digits and up to 28 places, then the patterns that print values and the
 * parsers for plain numbers. Results are mostly compared as text, as this shows each digit and the
 * scale. Failure takes three forms here: an exception, an empty result from the functions that
 * try, and the nearest limit from those that saturate.
 */
#include "engine/values/Format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(BigInteger, CrossesTheSixtyFourBitBoundaryInBothDirections) {
    const BigInteger largest = INT64_MAX;
    EXPECT_EQ((largest + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((largest + 1 - 1).ToInt64(), INT64_MAX);
    // In 64 bits this quotient would overflow, as the positive range is one shorter than the
    // negative.
    EXPECT_EQ((BigInteger(INT64_MIN) / -1).ToString(), "9223372036854775808");
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_THROW((largest + 1).ToInt64(), std::overflow_error);
    EXPECT_LT(-(largest * largest), -largest);

    const BigInteger huge = BigInteger::Pow(10, 40) + 7;
    EXPECT_EQ(BigInteger::Parse(huge.ToString()), huge);
    // Division cuts towards zero and the remainder takes the sign of the dividend, as with
    // built-in integers: -7 here, not 3.
    EXPECT_EQ(-huge % 10, -7);
    EXPECT_EQ(-huge / BigInteger::Pow(10, 39), -10);
    EXPECT_THROW(huge / 0, std::domain_error);
}

TEST(BigInteger, ReadsOnlyPlainDigits) {
    // Blanks around the number, a plus sign and leading zeros are allowed.
    EXPECT_EQ(BigInteger::Parse(" +0010 "), 10);
    for (const char* text : {"", "-", "1,000", "1.0", "1e3", "0x10", "1 2", "+-1"}) {
        EXPECT_FALSE(BigInteger::TryParse(text)) << text;
    }
    EXPECT_THROW(BigInteger::Parse("many"), FormatError);
    // The fraction is cut off, not floored, which would give -3.
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    // A power of two is exact in a double, so both directions can be compared without tolerance.
    EXPECT_EQ(BigInteger::FromDouble(0x1p70), BigInteger::Pow(2, 70));
    EXPECT_EQ(BigInteger::Pow(2, 70).ToDouble(), 0x1p70);
    EXPECT_THROW(BigInteger::FromDouble(NAN), std::overflow_error);
}

TEST(Decimal, KeepsItsScaleAndRoundsHalfToEvenToFit) {
    // A sum keeps the larger scale and a product adds the scales: 1.10 * 2.0 has 2 + 1 places.
    // What does not fit is rounded, ties to even: 2.5 units of the last place become 2, and 3.5
    // become 4. In the sum 7922816251426433759354395033.6, the digits without the point exceed 2
    // to the power of 96 minus 1, so one place is given up and the end rounds to 034.
    const struct {
        const char* left;
        char operation;
        const char* right;
        const char* result;
    } cases[] = {
        {"0.1", '+', "0.20", "0.30"},
        {"1", '-', "1.5", "-0.5"},
        {"-1.5", '+', "1.5", "0.0"},
        {"1.10", '*', "2.0", "2.200"},
        {"10", '/', "4", "2.5"},
        {"6.00", '/', "2", "3.00"},
        {"1", '/', "0.001", "1000"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"100", '/', "-3", "-33.333333333333333333333333333"},
        {"0.0000000000000000000000000005", '*', "0.5", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000007", '*', "0.5", "0.0000000000000000000000000004"},
        {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
        {"7922816251426433759354395033.5", '+', "0.1", "7922816251426433759354395034"},
        {"1234567890.1234567890123456789", '*', "1000000.0", "1234567890123456.7890123456789"},
    };
    for (const auto& [left, operation, right, result] : cases) {
        const Decimal a = Decimal::Parse(left);
        const Decimal b = Decimal::Parse(right);
        const bool isSum = operation == '+' || operation == '-';
        // Subtraction is done by adding the negated value, so these rows test negation too.
        const Decimal actual =
            isSum ? a + (operation == '+' ? b : -b) : (operation == '*' ? a * b : a / b);
        // Compared as text, because equality ignores the scale, as the check of 1.50 against 1.5
        // below shows.
        EXPECT_EQ(actual.ToString(), result) << left << operation << right;
    }
    EXPECT_EQ(Decimal::Parse("1.50"), Decimal::Parse("1.5"));
    EXPECT_LT(Decimal::Parse("-1.51"), Decimal::Parse("-1.5"));
}

TEST(Decimal, OverflowThrowsOrSaturates) {
    EXPECT_THROW(Decimal::Max() + 1, std::overflow_error);
    EXPECT_THROW(Decimal(1e30f), std::overflow_error);
    EXPECT_EQ(Decimal::SaturatingAdd(Decimal::Max(), 1), Decimal::Max());
    EXPECT_EQ(Decimal::SaturatingMultiply(Decimal::Max(), -2), Decimal::Min());
    // Dividing by the smallest step, 1e-28, multiplies the maximum by 1e28.
    EXPECT_EQ(Decimal::SaturatingDivide(Decimal::Max(), Decimal::Scaled(1, 28)), Decimal::Max());
    EXPECT_EQ(Decimal::SaturatingFrom(-INFINITY), Decimal::Min());
    // Not a number has no nearest limit and becomes 0.
    EXPECT_EQ(Decimal::SaturatingFrom(NAN), 0);
    EXPECT_EQ(Decimal::SaturatingFrom(BigInteger::Pow(10, 60)), Decimal::Max());
    EXPECT_EQ(Decimal::Max().ToBigInteger(), BigInteger::Pow(2, 96) - 1);
}

TEST(Decimal, ConvertsAndRounds) {
    EXPECT_EQ(Decimal(0.007f).ToString(), "0.007");
    // A float is taken with seven significant digits, which is also why 16777216 turns into
    // 16777220 below.
    EXPECT_EQ(Decimal(1.23456789f).ToString(), "1.234568");
    EXPECT_EQ(Decimal(16777216.0f).ToString(), "16777220");
    EXPECT_EQ(Decimal(0.0f).ToString(), "0");
    EXPECT_EQ(Decimal::Parse(" -1.5E2 ").ToString(), "-150");
    // Too small a number rounds to 0, while one too large, such as 1e29 below, is refused.
    EXPECT_EQ(Decimal::Parse("1e-999999"), 0);
    for (const char* text : {"", ".", "1,5", "1.2.3", "1e", "1e29", "1e999999999", "NaN"}) {
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
    }

    // A negative half separates the modes: to even gives -2, away from zero -3, the floor -3 and
    // the ceiling -2.
    const Decimal half = Decimal::Parse("-2.5");
    EXPECT_EQ(half.Round(), -2);
    EXPECT_EQ(half.Round(0, Midpoint::AwayFromZero), -3);
    EXPECT_EQ(half.Floor(), -3);
    EXPECT_EQ(half.Ceiling(), -2);
    EXPECT_EQ(Decimal::Parse("0.001").Ceiling(), 1);
}

TEST(Format, FillsPatterns) {
    // Doubled braces stand for single ones, so the three in a row are a literal brace and the
    // start of a placeholder.
    EXPECT_EQ(Format("{1}{0} {{{0}}}", "a", true), "Truea {a}");
    // The digits asked for are a minimum: 123 is not cut, and the minus sign does not count
    // towards the three of D3.
    EXPECT_EQ(Format("{0:00}:{1:00} {2:D3}", 5, 123, -7), "05:123 -007");
    // The float nearest to 1.005 lies slightly below it, yet 1.01 is expected, so rounding must
    // start from the short decimal form and not from the exact binary value.
    EXPECT_EQ(Format("{0:0.##} {1:0.##} {2:0.0}", 2.0f, 1.005f, 9.96), "2 1.01 10.0");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(Format("{0:N2} {1:0.##}", 1234567.895, -0.001), "1,234,567.90 0");
    EXPECT_EQ(Format("{0:0.##}%", Decimal::Parse("12.345")), "12.35%");
    // Width counts characters, not bytes: é takes two bytes but still gets two blanks. A negative
    // width aligns to the left.
    EXPECT_EQ(Format("[{0,3}|{0,-3}] {1}", "é", 0.1f), "[  é|é  ] 0.1");
    EXPECT_EQ(Format("{0:yyyyMMdd_HHmmss_fff}", DateTime(2026, 3, 4, 5, 6, 7).AddSeconds(0.25)),
              "20260304_050607_250");
    // With a single argument, index 1 is already out of range.
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{x}", "{0", "{0:Q}", "{0,x}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(NumberText, RefusesWhatDoesNotFit) {
    EXPECT_EQ(TryParseInt(" +12\n"), 12);
    EXPECT_EQ(TryParseFloat("-1.5e2"), -150.0f);
    // 2147483648 is one more than the largest 32-bit integer.
    for (const char* text : {"", "2147483648", "1.0", "1,000", "+-1", "12px"}) {
        EXPECT_FALSE(TryParseInt(text)) << text;
    }
}
