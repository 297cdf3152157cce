/*
 * Feeds composite formats such as "{0:F1}" and "{0,5}" to TextFormat and checks the text or the
 * error that comes back. The accepted formats stand in one table of cases, which a parameterized
 * test runs one by one. Separate tests cover refused formats, calls without arguments and the
 * strict variant. Two sweeps, one over short formats and one over random ones, check that success
 * and an empty error go together. The currency symbol is state shared by the tests, so the one
 * that changes it sets "$" again.
 */
#include "core/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace game {
namespace {

// One row of the table: a format, its single argument and the text it has to give. The type of the
// argument matters as much as its value: -1 as an int reads FFFFFFFF in hex, as a std::int8_t ff.
struct Case {
    const char* format;
    FormatArg value;
    const char* expected;
};

// GoogleTest finds this overload through the namespace of Case and uses it to print a failing
// parameter, which would otherwise appear as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.format << " -> " << c.expected; }

class FormattedValue : public testing::TestWithParam<Case> {};

TEST_P(FormattedValue, ReadsAsExpected)
{
    const Case& c = GetParam();
    const FormatResult result = TextFormat::Format(c.format, {c.value});
    // Ends the test on a refused format, so that the failure shows the error and not a second
    // mismatch against an empty text.
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.text, c.expected);
}

// Ties that binary holds exactly go away from zero: 0.125 gives 0.13, 2.5 gives 3 and -1.25 gives
// -1.3. A value that rounds to zero loses its sign, so -0.04 reads 0.0. Plain {0} changes to an
// exponent at the ends of the range: 0.0001 stays as it is, while 1e-5 reads 1E-05. A specifier on
// a text is ignored, as "{0:X4}" with "text" shows.
INSTANTIATE_TEST_SUITE_P(
    Specifiers, FormattedValue,
    testing::Values(
        Case{"(0x{0:X4}) x", 4, "(0x0004) x"}, Case{"{0:X4}", 0x1F2E3, "1F2E3"}, Case{"{0:x2}", std::uint8_t{0xab}, "ab"},
        Case{"{0:x2}", std::uint8_t{7}, "07"}, Case{"{0:X}", -1, "FFFFFFFF"},
        Case{"{0:X}", std::int64_t{-2}, "FFFFFFFFFFFFFFFE"}, Case{"{0:x}", std::int8_t{-1}, "ff"},
        // Rounding works on the exact binary value: 29.95 is stored as 29.9499...
        Case{"{0:F1}", 29.96, "30.0"}, Case{"{0:F1}", 29.95, "29.9"}, Case{"{0:F1}", 0.0f, "0.0"}, Case{"{0:F1}", -0.04, "0.0"},
        Case{"{0:F1}", -1.25, "-1.3"}, Case{"{0:F2}", 0.125, "0.13"}, Case{"{0:F2}", 2.675, "2.67"},
        Case{"{0:F}", 3, "3.00"}, Case{"{0:F0}", 2.5, "3"}, Case{"{0:c0}", 1490, "$1,490"},
        Case{"{0:C}", -3.5, "-$3.50"}, Case{"{0:N0}", 1234567, "1,234,567"}, Case{"{0:N}", 1234.5, "1,234.50"},
        Case{"{0:D5}", -42, "-00042"}, Case{"{0:d}", 0, "0"}, Case{"{0:P1}", 0.1234, "12.3 %"},
        Case{"{0:E2}", 12345.0, "1.23E+004"}, Case{"{0:e}", 0.0, "0.000000e+000"}, Case{"{0}", 0.1, "0.1"},
        Case{"{0}", 0.1f, "0.1"}, Case{"{0}", 1e15, "1E+15"}, Case{"{0}", 123456.75, "123456.75"},
        Case{"{0}", 1e-5, "1E-05"}, Case{"{0}", 0.0001, "0.0001"}, Case{"{0:G3}", 1234.0, "1.23E+03"},
        Case{"{0:G}", 12345, "12345"}, Case{"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        Case{"{0}", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        Case{"{0:0.00}", 3.14159, "3.14"}, Case{"{0:#,##0}", 1234567, "1,234,567"}, Case{"{0:00}", 7, "07"},
        Case{"{0:0.##}", 2.5, "2.5"}, Case{"{0:0%}", 0.25, "25%"}, Case{"{0:#.#}x", 0.0, "0x"},
        Case{"{0}", true, "True"}, Case{"{0:X4}", "text", "text"}, Case{"{0}", 'c', "c"},
        Case{"[{0,5}]", 42, "[   42]"}, Case{"[{0,-4}]", "ab", "[ab  ]"}, Case{"{{{0}}}", 1, "{1}"},
        Case{"{ 0 }", 9, "9"}, Case{"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        Case{"{0:F1}", -std::numeric_limits<double>::infinity(), "-Infinity"}));

TEST(TextFormat, UsesAFormatWithoutArgumentsUnchanged)
{
    // Without arguments the format isn't parsed at all: doubled braces stay doubled and a lone
    // closing brace is no fault. FormatStrict differs in exactly this.
    const FormatResult result = TextFormat::Format("{0} and {{ and } stay");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.text, "{0} and {{ and } stay");
}

TEST(TextFormat, PlacesArgumentsByNumberInAnyOrder)
{
    EXPECT_EQ(TextFormat::Format("{1}-{0}-{1}", "a", 2).text, "2-a-2");
}

TEST(TextFormat, ReportsFaultsInsteadOfFormatting)
{
    const char* faults[] = {
        "{1}",           // placeholder past the arguments
        "{0",            // unterminated
        "x}",            // lone closing brace
        "{a}",           // not a number
        "{}",            // no number
        "{0:Q}",         // unknown specifier
        "{0:D2}",        // whole-number specifier on a fraction
        "{0:X}",         // the same
        "{0,99999}",     // width beyond the limit
        "{0:0.0;0.0}",   // picture sections
        "{99999999999}", // index beyond the limit
        "{0:F999}",      // precision beyond the limit
        "{0:{1}}",
    };
    for (const char* format : faults) {
        // The argument is a fraction on purpose: D2 and X are faults here, though both are valid
        // for whole numbers. Being the single argument, it also puts {1} out of range.
        const FormatResult result = TextFormat::Format(format, 1.5);
        EXPECT_FALSE(result.Ok()) << format << " gave " << result.text;
        EXPECT_FALSE(result.error.empty()) << format;
        // A refused format gives no partial text, not even the part before the fault, such as the
        // x of "x}".
        EXPECT_TRUE(result.text.empty()) << format;
    }
}

TEST(TextFormat, TakesAPrintfDirectiveAsPlainText)
{
    EXPECT_EQ(TextFormat::Format("%s%n%x {0}", 5).text, "%s%n%x 5");
}

TEST(TextFormat, NeverCrashesOnAnyShortFormat)
{
    // Every format of up to three characters from the characters that matter.
    const std::string alphabet = "{}0:,-X.#%'\\9 ";
    std::string format;
    // Fourteen characters in three places make 2,744 formats. With two arguments given, a
    // placeholder {0} is in range and {9} is not, so both outcomes occur.
    for (char a : alphabet) {
        for (char b : alphabet) {
            for (char c : alphabet) {
                format = {a, b, c};
                const FormatResult result = TextFormat::Format(format, 12, -3.5);
                // Compares both ways: a success with an error text fails, and so does a fault
                // without one.
                EXPECT_EQ(result.Ok(), result.error.empty());
            }
        }
    }
}

TEST(TextFormat, UsesTheCurrencySymbolThePlatformSets)
{
    TextFormat::SetCurrencySymbol("NT$");
    EXPECT_EQ(TextFormat::Format("{0:c0}", 120).text, "NT$120");
    // The symbol outlives this test, and the table expects "$1,490" for {0:c0}. The check above is
    // an EXPECT, so this line runs even when it fails.
    TextFormat::SetCurrencySymbol("$");
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(TextFormat, StrictFormattingReportsAPlaceholderWithoutArguments)
{
    // The strict variant parses the format even when the argument list is empty: {0} is then a
    // fault, and doubled braces shrink to single ones.
    EXPECT_FALSE(TextFormat::FormatStrict("failed: {0}", {}).Ok());
    EXPECT_EQ(TextFormat::FormatStrict("{{plain}}", {}).text, "{plain}");
}

} // namespace
} // namespace game

#include "core/Random.h"

namespace game {
namespace {

TEST(TextFormat, SurvivesLongRandomFormatsAgainstEveryKindOfArgument)
{
    QxRandom::Random random(20240601);
    // Braces are listed twice to be drawn more often. The last two bytes form one UTF-8 character
    // but are drawn singly, so a format can hold half of it.
    const std::string alphabet = "{}{}0123:,-XxDdFfNnCcEeGgPpR#.%'\\\" ;a\xC3\xA9";
    // Seven arguments keep the single digits of the alphabet in range, while an index such as 10
    // is past the end. The unsigned value is one more than a std::int64_t can hold.
    const FormatArg args[] = {-7, 3.25, "text", true, std::uint64_t{1} << 63, 'q', -0.0f};
    for (int i = 0; i < 20000; ++i) {
        std::string format;
        const int length = random.Next(1, 14);
        for (int c = 0; c < length; ++c) {
            format.push_back(alphabet[static_cast<std::size_t>(random.Next(static_cast<int>(alphabet.size())))]);
        }
        const FormatResult result = TextFormat::Format(format, args);
        ASSERT_EQ(result.Ok(), result.error.empty()) << format;
        // Digits in a format can ask for wide padding or many decimals. The bound makes sure that
        // a few characters can't call for a huge text.
        ASSERT_LT(result.text.size(), 10000u) << format;
    }
}

} // namespace
} // namespace game
