/*
 * Tests the helpers that turn text into numbers and numbers into text. parseNumber takes the
 * longest leading number and gives 0 when there is none, while parseWholeNumber and
 * parseWholeInteger accept a text only when it is one number with blanks around it. parseInteger
 * truncates and stays within the int range. The format helpers print as printf does, except that
 * NaN, infinity, huge values and non-zero values that would read as zero are each shown in another
 * form. Each parameterised case carries a reason, and PrintTo prints that reason in place of the
 * case's bytes, so gtest names a failing case by why it exists.
 */
#include "core/model/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <optional>
#include <ostream>

namespace flowmar {
namespace {

// A parseNumber case: the text and the exact double it must give, named in output by its reason.
struct ParseCase {
    const char* why;
    const char* text;
    double value;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.why; }
};

class ParseNumber : public ::testing::TestWithParam<ParseCase> {};

// The comparison is exact: "2e" stops before the e and gives 2, "0x1A" gives 0 (read up to the x),
// "nan" and "inf" count as no number, and "1e999" saturates at DBL_MAX instead of becoming
// infinite.
TEST_P(ParseNumber, TakesTheLongestLeadingNumber) {
    EXPECT_EQ(parseNumber(GetParam().text), GetParam().value) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseNumber,
    ::testing::Values(ParseCase{"plain", "12.5", 12.5}, ParseCase{"leading blanks", "  -3", -3},
                      ParseCase{"trailing text", "7.25 m", 7.25},
                      ParseCase{"exponent", "1.5e3x", 1500},
                      ParseCase{"an e without digits is not an exponent", "2e", 2},
                      ParseCase{"no number", "abc", 0}, ParseCase{"empty", "", 0},
                      ParseCase{"a lone point", ".", 0}, ParseCase{"leading point", ".5", 0.5},
                      ParseCase{"NaN is no number", "nan", 0},
                      ParseCase{"infinity is no number", "inf", 0},
                      ParseCase{"hexadecimal stops at the x", "0x1A", 0},
                      ParseCase{"beyond the double range saturates", "1e999", DBL_MAX}));

// An empty value means the text must be refused.
struct WholeNumberCase {
    const char* why;
    const char* text;
    std::optional<double> value;
    friend void PrintTo(const WholeNumberCase& c, std::ostream* os) { *os << c.why; }
};

class ParseWholeNumber : public ::testing::TestWithParam<WholeNumberCase> {};

// EXPECT_EQ on optionals checks both whether a number was given and which number it was.
TEST_P(ParseWholeNumber, TakesOneNumberOrNothing) {
    EXPECT_EQ(parseWholeNumber(GetParam().text), GetParam().value) << GetParam().why;
}

// The tests run in the C locale: its decimal point is '.'.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseWholeNumber,
    ::testing::Values(
        WholeNumberCase{"plain", "12.5", 12.5},
        WholeNumberCase{"blanks around are no part of the text", "  -3.5e2 ", -350},
        WholeNumberCase{"a leading point", ".5", 0.5},
        WholeNumberCase{"letters after the number would be cut off", "12.5abc", std::nullopt},
        WholeNumberCase{"a comma is not this locale's decimal point", "12,5", std::nullopt},
        WholeNumberCase{"a second number", "1 2", std::nullopt},
        WholeNumberCase{"empty", "", std::nullopt},
        WholeNumberCase{"blanks only", "  ", std::nullopt},
        WholeNumberCase{"letters only", "abc", std::nullopt},
        WholeNumberCase{"a sign alone", "-", std::nullopt},
        WholeNumberCase{"NaN", "nan", std::nullopt},
        WholeNumberCase{"beyond the double range", "1e999", std::nullopt}));

// 2147483647 is the largest int and is accepted, one more is refused; "1e3" is refused even though
// it names a whole value, because only plain digits count.
TEST(ParseWholeInteger, TakesOneWholeNumberWithinTheIntRange) {
    EXPECT_EQ(parseWholeInteger(" 100 "), 100);
    EXPECT_EQ(parseWholeInteger("-7"), -7);
    EXPECT_EQ(parseWholeInteger("2147483647"), std::numeric_limits<int>::max());
    EXPECT_EQ(parseWholeInteger("2147483648"), std::nullopt);
    EXPECT_EQ(parseWholeInteger("12.5"), std::nullopt); // a fraction is never cut
    EXPECT_EQ(parseWholeInteger("1e3"), std::nullopt);
    EXPECT_EQ(parseWholeInteger("12x"), std::nullopt);
    EXPECT_EQ(parseWholeInteger(""), std::nullopt);
}

// Truncation goes toward zero, so -7.9 gives -7; out-of-range values clamp to the int limits, with
// the minimum written as -2147483647 - 1 so the literal stays an int.
TEST(ParseInteger, TruncatesAndStaysInRange) {
    EXPECT_EQ(parseInteger("42.9"), 42);
    EXPECT_EQ(parseInteger("-7.9"), -7);
    EXPECT_EQ(parseInteger("1e20"), 2147483647);
    EXPECT_EQ(parseInteger("-1e20"), -2147483647 - 1);
}

} // namespace
} // namespace flowmar

namespace flowmar {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A formatting case: a printf format, the value it is applied to, and the exact text expected.
struct DoubleCase {
    const char* why;
    friend void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.why; }
    const char* format;
    double value;
    const char* expected;
};

class FormatDouble : public ::testing::TestWithParam<DoubleCase> {};

// For a value that is not finite, the whole conversion, flags and width included, becomes "-"
// while the text around it stays. Cases of 1e200 and -5e300 take an exponent, but
// 123456789012345.0 keeps every digit under %.1f.
TEST_P(FormatDouble, AppliesTheFormatOrShowsNoNumber) {
    const DoubleCase& c = GetParam();
    EXPECT_EQ(formatDouble(c.format, c.value), c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatDouble,
    ::testing::Values(
        DoubleCase{"a finite value is printed as printf prints it", "%.2f", 6.8482, "6.85"},
        DoubleCase{"the field width stays: the Imperial friction factor", "%6.1f", 10.78, "  10.8"},
        DoubleCase{"text around the number stays", "Length of Duct = %.1f (m)", 1000,
                   "Length of Duct = 1000.0 (m)"},
        DoubleCase{"NaN never reaches a person", "%.2f", kNaN, "-"},
        DoubleCase{"nor does infinity, inside a report line", "Perimeter of Duct = %.2f (m)", kInf,
                   "Perimeter of Duct = - (m)"},
        DoubleCase{"minus infinity with flags and width", "%-8.3f end", -kInf, "- end"},
        DoubleCase{"a literal percent sign survives the replacement", "%.1f %% done", kNaN,
                   "- % done"},
        DoubleCase{"a length beyond what a double holds in digits takes an exponent",
                   "Length of Duct = %.1f (m)", 1e200, "Length of Duct = 1e+200 (m)"},
        DoubleCase{"so does a huge negative pressure", "%.3f", -5e300, "-5e+300"},
        DoubleCase{"below 1e15 every digit is still shown", "%.1f", 123456789012345.0,
                   "123456789012345.0"},
        DoubleCase{"an exponent format stays as it is", "%.2e", 1e200, "1.00e+200"}));

// A value other than zero is never shown as zero: a density of 1e-9, which Execute refuses,
// must not read as "0.000" beside the refusal.
TEST(FormatNonzero, NeverShowsAValueOtherThanZeroAsZero) {
    // When the format would round a non-zero value to zero, the value is written with its
    // significant digits and without the field width (0.01 under %6.1f gives "0.01"). 0.0005 under
    // %.3f rounds up to "0.001", so it keeps the format, and true zero stays "0.000".
    const DoubleCase cases[] = {
        {"a density no air has", "%.3f", 1e-9, "1e-09"},
        {"inside a report line", "Duct Air Density = %.1f (kg/m³)", 1e-9,
         "Duct Air Density = 1e-09 (kg/m³)"},
        {"small but printable with more digits", "%.3f", 0.000401, "0.000401"},
        {"a negative one keeps its sign", "%.1f", -0.0004, "-0.0004"},
        {"rounded to zero by one decimal, kept by three digits", "%.1f", 0.04, "0.04"},
        {"a value the format shows is shown as the format shows it", "%.3f", 1.2, "1.200"},
        {"the smallest value the format still shows", "%.3f", 0.0005, "0.001"},
        {"zero stays as the format writes it", "%.3f", 0.0, "0.000"},
        {"no number is still no number", "%.3f", kNaN, "-"},
        {"the field width goes with the conversion", "%6.1f", 0.01, "0.01"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(formatNonzero(c.format, c.value), c.expected) << c.why;
    }
}

// printf writes nothing for a zero under precision 0, so a count of zero would vanish; countText
// and formatCount always write the digits.
TEST(FormatCount, ZeroIsWrittenAlthoughPrecisionZeroPrintsNothing) {
    EXPECT_EQ(formatInt("%.i", 0), "") << "what printf makes of it";
    EXPECT_EQ(countText(0), "0");
    EXPECT_EQ(countText(12), "12");
    EXPECT_EQ(countText(-3), "-3");
    EXPECT_EQ(formatCount("Total Number of Fans = %.i", 0), "Total Number of Fans = 0");
    EXPECT_EQ(formatCount("Number of Meshes = %.i (Fixed)", 100), "Number of Meshes = 100 (Fixed)");
}

// withText replaces only the first %s, and the inserted text is copied literally rather than read
// as a format, so "100%d %s" reaches the result unchanged.
TEST(WithText, PutsTheTextForTheFirstPlaceholderOnly) {
    EXPECT_EQ(withText("Resistance Leakage Paths/100 %s Duct ", "ft"),
              "Resistance Leakage Paths/100 ft Duct ");
    EXPECT_EQ(withText("Method of Execution = %s", "100%d %s"), "Method of Execution = 100%d %s")
        << "a text holding conversions is not a format";
    EXPECT_EQ(withText("no placeholder", "x"), "no placeholder");
}

} // namespace
} // namespace flowmar
