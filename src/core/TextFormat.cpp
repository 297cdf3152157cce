/*
 * Expands numbered placeholders and renders numbers from decimal digit strings. FormatStrict scans
 * the format once and hands each argument to FormatValue, which answers texts, characters and
 * truth values itself and passes numbers to FormatNumber. There a number becomes a Decimal, exact
 * or shortest, and the specifier picks the routine that rounds it and writes its digits, with the
 * sign kept apart from them. Faults travel back as failed FormatResult values, to which
 * FormatStrict adds the format text. The currency symbol is the one state shared between calls.
 */
#include "core/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace game {
namespace {

// Bounds that keep a hostile format from asking for huge texts.
constexpr int maxPrecision = 99;
constexpr int maxWidth = 4096;
// ParseNumber enforces this bound and the width bound while it reads, so a larger number makes the
// placeholder malformed.
constexpr int maxIndex = 999999;

// A function-local static is built on first use, so the symbol exists even if a static initializer
// elsewhere formats a text. The reference is mutable: the setter writes through it.
std::string& CurrencySymbolStorage()
{
    static std::string symbol = "$";
    return symbol;
}

// A non-negative number as decimal digits: value = 0.digits x 10^point.
// `digits` has no leading zeros; an empty `digits` is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Counts the digits before the decimal point and may be negative: 12.5 is "125" with point 2,
    // 0.05 is "5" with point -1, 1200 is "12" with point 4.
    int point = 0;

    bool IsZero() const { return digits.empty(); }

    // Restores the normal form the other methods rely on. A dropped leading zero shifts the point,
    // a dropped trailing zero does not: "0050" with point 2 becomes "5" with point 0, still 0.5.
    void Trim()
    {
        std::size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') {
            ++lead;
        }
        digits.erase(0, lead);
        point -= static_cast<int>(lead);
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
    }

    // Keeps the first `keep` digits, rounding half away from zero on the exact
    // digits (a 5 in the first dropped place rounds up).
    void RoundTo(int keep)
    {
        if (keep >= static_cast<int>(digits.size())) {
            return;
        }
        // The first dropped place lies before the first stored digit, so the value is below a
        // tenth of the last kept unit and rounds to zero.
        if (keep < 0) {
            digits.clear();
            return;
        }
        // With keep 0 this reads the first digit: 0.5 rounded to whole units has "5" and point 0,
        // and the carry below turns it into "1" with point 1.
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            // The carry ran through every kept digit, so the number gains a place: "9995" with
            // point 2 (99.95) and keep 3 becomes "1000" with point 3, which is 100.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        Trim();
    }

    // Positions outside the stored digits read as zero, which gives back the zeros that Trim
    // removed: 1200 holds only "12", and its positions 2 and 3 come from here.
    char DigitAt(int position) const
    {
        if (position < 0 || position >= static_cast<int>(digits.size())) {
            return '0';
        }
        return digits[static_cast<std::size_t>(position)];
    }
};

Decimal FromUnsigned(std::uint64_t magnitude, bool negative)
{
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // Taken before Trim, while the length still equals the number of whole digits.
    d.point = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

// Subtracts in unsigned arithmetic because negating the smallest 64-bit value as signed would
// overflow; wrapping gives 9223372036854775808 for it.
std::uint64_t Magnitude(std::int64_t value)
{
    return value < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
}

// Every finite double has a finite decimal expansion of at most 1074 places.
Decimal ExactDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    // The largest double has 309 whole digits; with the point and 1074 places that is 1384
    // characters, so the conversion always fits.
    char buffer[1500];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 1074);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    d.digits.assign(whole);
    if (dot != std::string_view::npos) {
        d.digits.append(text.substr(dot + 1));
    }
    // Whole digits including a lone "0": 0.25 starts as "025..." with point 1, and Trim turns it
    // into "25" with point 0.
    d.point = static_cast<int>(whole.size());
    d.Trim();
    return d;
}

// The shortest digits that read back as the same value.
Decimal ShortestDecimal(double value, bool single)
{
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    // A single is narrowed back to float first, since the shortest digits depend on the type: 0.1f
    // gives "1", while the same value as a double needs many more digits.
    const auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                                               std::chars_format::scientific)
                               : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits.push_back(c);
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus but not a plus, so the plus is stepped over.
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    // Scientific text has one digit before its point, Decimal has none: 150 reads as 1.5e+02 and
    // becomes "15" with point 3.
    d.point = exponent + 1;
    d.Trim();
    return d;
}

// Puts a comma wherever the digits still to come are a multiple of three: "1234567" gets one
// before index 1 and one before index 4. Expects digits only, without sign or fraction.
std::string GroupThousands(const std::string& whole)
{
    std::string grouped;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(whole[i]);
    }
    return grouped;
}

// The digits of a rounded decimal in fixed notation, without sign.
std::string FixedText(Decimal d, int precision, bool grouped)
{
    // Keeps the whole digits plus the wanted places. For 1234.567 with precision 2 that is 4 + 2 =
    // 6 digits, giving 1234.57. The point must be read again afterwards, as a carry can move it.
    d.RoundTo(d.point + precision);
    std::string whole;
    if (d.IsZero() || d.point <= 0) {
        whole = "0";
    } else {
        for (int i = 0; i < d.point; ++i) {
            whole.push_back(d.DigitAt(i));
        }
    }
    std::string text = grouped ? GroupThousands(whole) : whole;
    if (precision > 0) {
        text.push_back('.');
        for (int i = 0; i < precision; ++i) {
            // The position is negative for small values and then reads as zero: 0.05 has point -1,
            // so its two places are positions -1 and 0, giving "05".
            text.push_back(d.IsZero() ? '0' : d.DigitAt(d.point + i));
        }
    }
    return text;
}

// Always writes a sign and pads to the minimum without cutting longer exponents: 2 with three
// digits becomes "+002".
std::string ExponentText(int exponent, int minDigits)
{
    std::string digits = std::to_string(std::abs(exponent));
    while (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(digits.begin(), '0');
    }
    return std::string(exponent < 0 ? "-" : "+") + digits;
}

// Scientific notation: one digit, `fraction` places, exponent letter and sign.
std::string ScientificText(Decimal d, int fraction, char letter, int exponentDigits, bool trimZeros)
{
    // One digit stands before the point, hence the extra one: 1234.5 with two places keeps "123"
    // and gives 1.23E+003 when the exponent has three digits.
    d.RoundTo(fraction + 1);
    const int exponent = d.IsZero() ? 0 : d.point - 1;
    std::string text(1, d.IsZero() ? '0' : d.DigitAt(0));
    std::string tail;
    for (int i = 1; i <= fraction; ++i) {
        tail.push_back(d.IsZero() ? '0' : d.DigitAt(i));
    }
    if (trimZeros) {
        while (!tail.empty() && tail.back() == '0') {
            tail.pop_back();
        }
    }
    if (!tail.empty()) {
        text += "." + tail;
    }
    text.push_back(letter);
    text += ExponentText(exponent, exponentDigits);
    return text;
}

// The general form: fixed while the exponent is within the precision, else
// scientific; no trailing zeros either way.
std::string GeneralText(Decimal d, int significant, char letter)
{
    d.RoundTo(significant);
    // Has to follow the rounding, because a carry can change the form: 999.9 at three digits
    // becomes 1000, whose exponent 3 is no longer below 3, so it prints as 1E+03.
    const int exponent = d.IsZero() ? 0 : d.point - 1;
    if (exponent >= -4 && exponent < significant) {
        // Just the places that the remaining digits fill: "12345" with point 4 needs one, giving
        // 1234.5.
        const int places = std::max(0, static_cast<int>(d.digits.size()) - d.point);
        return FixedText(d, places, false);
    }
    return ScientificText(d, significant - 1, letter, 2, true);
}

// The sign goes before the complete body, so a currency amount reads "-$5.00" with the symbol
// after the minus.
std::string WithSign(const Decimal& d, const std::string& body)
{
    // A value that rounds to zero shows no minus sign ("0.0", not "-0.0").
    const bool allZero = body.find_first_not_of("0.,") == std::string::npos;
    return (d.negative && !allZero) ? "-" + body : body;
}

std::string HexText(std::uint64_t bits, int width, int precision, bool upper)
{
    // Cuts the sign extension of narrower types, so -1 in 16 bits gives FFFF. A width of 64 skips
    // the mask, since shifting by 64 is undefined.
    if (width < 64) {
        bits &= (std::uint64_t{1} << width) - 1;
    }
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    // Runs at least once, so zero gives "0". The digits come out lowest first and are inserted in
    // front.
    do {
        text.insert(text.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    // A precision of -1 means none was given and adds no padding; 255 with precision 4 becomes
    // 00FF.
    while (static_cast<int>(text.size()) < precision) {
        text.insert(text.begin(), '0');
    }
    return text;
}

// What ParsePicture extracts. "#,##0.0#" gives minWhole 1, maxFraction 2, minFraction 1 and
// grouped.
struct Picture {
    std::string prefix;
    std::string suffix;
    int minWhole = 0;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouped = false;
    bool percent = false;
};

// A picture such as "0.00", "#,##0" or "0%": placeholders in one run, with
// literal text allowed before and after it.
bool ParsePicture(std::string_view specifier, Picture& picture)
{
    enum class Part { Prefix, Whole, Fraction, Suffix } part = Part::Prefix;
    bool sawPlaceholder = false;
    for (std::size_t i = 0; i < specifier.size(); ++i) {
        const char c = specifier[i];
        const bool placeholder = c == '0' || c == '#';
        std::string* literal = part == Part::Prefix ? &picture.prefix : &picture.suffix;
        // A point may open the run by itself, as in ".00", but a comma counts as grouping only
        // after a placeholder. Once the run has ended, both are literal text.
        if (placeholder || ((c == '.' || c == ',') && part != Part::Suffix && sawPlaceholder) ||
            (c == '.' && part == Part::Prefix)) {
            if (part == Part::Prefix) {
                part = Part::Whole;
            }
            if (c == '.') {
                if (part == Part::Fraction) {
                    return false;
                }
                part = Part::Fraction;
            } else if (c == ',') {
                if (part == Part::Fraction) {
                    return false;
                }
                picture.grouped = true;
            } else if (part == Part::Whole) {
                picture.minWhole += c == '0' ? 1 : 0;
            } else {
                ++picture.maxFraction;
                if (c == '0') {
                    // A zero makes all places up to its own mandatory, so ".#0" requires two.
                    picture.minFraction = picture.maxFraction;
                }
            }
            sawPlaceholder = sawPlaceholder || placeholder;
            continue;
        }
        if (part == Part::Whole || part == Part::Fraction) {
            part = Part::Suffix;
            literal = &picture.suffix;
        }
        if (c == '%') {
            // The sign is both shown and a request to multiply by 100. A quoted or escaped percent
            // sign is only shown.
            picture.percent = true;
            literal->push_back(c);
        } else if (c == '\\' && i + 1 < specifier.size()) {
            // The backslash takes the next character as it is and drops out itself; one at the
            // very end has nothing to escape and is kept as text.
            literal->push_back(specifier[++i]);
        } else if (c == '\'' || c == '"') {
            const std::size_t end = specifier.find(c, i + 1);
            if (end == std::string_view::npos) {
                return false;
            }
            literal->append(specifier.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == ';') {
            return false;  // sections are not supported
        } else {
            literal->push_back(c);
        }
    }
    // A picture of literal text alone fails, as it would hide the number.
    return sawPlaceholder && picture.maxFraction <= maxPrecision && picture.minWhole <= maxPrecision;
}

std::string PictureText(Decimal d, const Picture& picture)
{
    if (picture.percent) {
        // Moving the point multiplies by 100 without touching the digits: 0.25 goes from point 0
        // to 2 and shows as 25.
        d.point += d.IsZero() ? 0 : 2;
    }
    d.RoundTo(d.point + picture.maxFraction);
    std::string whole;
    // Leaves the text empty for values below one; only minWhole supplies a zero. So 0.5 shows as
    // ".5" with "#.##" and "0.5" with "0.##".
    for (int i = 0; i < d.point && !d.IsZero(); ++i) {
        whole.push_back(d.DigitAt(i));
    }
    while (static_cast<int>(whole.size()) < picture.minWhole) {
        whole.insert(whole.begin(), '0');
    }
    std::string fraction;
    for (int i = 0; i < picture.maxFraction; ++i) {
        fraction.push_back(d.IsZero() ? '0' : d.DigitAt(d.point + i));
    }
    // Drops optional places only: 1.5 with "0.0##" builds "500" and ends as "5".
    while (static_cast<int>(fraction.size()) > picture.minFraction && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Grouping follows the zero padding, so 5 with "0,000" becomes "0,005".
    std::string body = picture.grouped ? GroupThousands(whole) : whole;
    if (!fraction.empty()) {
        body += "." + fraction;
    }
    // Judged on the rounded body without prefix and suffix, so -0.001 with "0.00" shows no minus.
    const bool allZero = body.find_first_not_of("0.,") == std::string::npos;
    return (d.negative && !allZero ? "-" : "") + picture.prefix + body + picture.suffix;
}

FormatResult FormatNumber(const FormatArg& value, std::string_view specifier)
{
    const bool integral = value.GetKind() != FormatArg::Kind::Floating;
    // Has to come before ExactDecimal, which would take the letters of "inf" or "nan" for digits.
    // The specifier has no effect on these values.
    if (!integral && !std::isfinite(value.Floating())) {
        if (std::isnan(value.Floating())) {
            return FormatResult::Success("NaN");
        }
        return FormatResult::Success(value.Floating() < 0 ? "-Infinity" : "Infinity");
    }
    const bool negativeInteger = value.GetKind() == FormatArg::Kind::Signed && value.Signed() < 0;
    Decimal exact;
    if (integral) {
        exact = value.GetKind() == FormatArg::Kind::Signed ? FromUnsigned(Magnitude(value.Signed()), negativeInteger)
                                                           : FromUnsigned(value.Unsigned(), false);
    } else {
        exact = ExactDecimal(value.Floating());
    }

    // A standard specifier is one letter with up to two digits of precision.
    const bool standard = !specifier.empty() && std::isalpha(static_cast<unsigned char>(specifier[0])) && specifier.size() <= 3 &&
                          specifier.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
    // Any other non-empty specifier is read as a picture, and two digits limit a standard
    // precision to 99.
    if (specifier.empty() || !standard) {
        if (specifier.empty()) {
            if (integral) {
                return FormatResult::Success(WithSign(exact, exact.IsZero() ? "0" : FixedText(exact, 0, false)));
            }
            // Shortest digits first, then at most 7 or 15 of them: 1.0 / 3 has 16 threes as a
            // double and shows 15.
            const Decimal shortest = ShortestDecimal(value.Floating(), value.IsSingle());
            return FormatResult::Success(WithSign(shortest, GeneralText(shortest, value.IsSingle() ? 7 : 15, 'E')));
        }
        Picture picture;
        if (!ParsePicture(specifier, picture)) {
            return FormatResult::Failure("unsupported number format \"" + std::string(specifier) + "\"");
        }
        return FormatResult::Success(PictureText(exact, picture));
    }

    const char letter = specifier[0];
    const bool upper = std::isupper(static_cast<unsigned char>(letter)) != 0;
    const bool hasPrecision = specifier.size() > 1;
    // The -1 lets the padding loops of D and X end at once; the other cases replace it through
    // orDefault or test hasPrecision.
    const int precision = hasPrecision ? std::atoi(std::string(specifier.substr(1)).c_str()) : -1;
    auto orDefault = [&](int fallback) { return hasPrecision ? precision : fallback; };

    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C': {
        const std::string body = CurrencySymbolStorage() + FixedText(exact, orDefault(2), true);
        return FormatResult::Success(WithSign(exact, body));
    }
    case 'D': {
        if (!integral) {
            return FormatResult::Failure("the specifier \"" + std::string(specifier) + "\" needs a whole number");
        }
        std::string body = exact.IsZero() ? "0" : FixedText(exact, 0, false);
        // Pads before the sign is added, so the precision counts digits only: -42 with D5 gives
        // -00042.
        while (static_cast<int>(body.size()) < precision) {
            body.insert(body.begin(), '0');
        }
        return FormatResult::Success(exact.negative ? "-" + body : body);
    }
    case 'E': {
        const std::string body = ScientificText(exact, orDefault(6), upper ? 'E' : 'e', 3, false);
        return FormatResult::Success(exact.negative ? "-" + body : body);
    }
    case 'F': return FormatResult::Success(WithSign(exact, FixedText(exact, orDefault(2), false)));
    case 'N': return FormatResult::Success(WithSign(exact, FixedText(exact, orDefault(2), true)));
    case 'P': {
        // Works on a copy with the point moved two places: 0.125 becomes 12.5 and prints as "12.50
        // %".
        Decimal scaled = exact;
        scaled.point += scaled.IsZero() ? 0 : 2;
        return FormatResult::Success(WithSign(scaled, FixedText(scaled, orDefault(2), true) + " %"));
    }
    case 'G':
    case 'R': {
        const char exponentLetter = upper ? 'E' : 'e';
        if (integral) {
            // These forms show every digit of an integer. With a precision it may turn scientific:
            // 12345 with G3 gives 1.23E+04.
            if (!hasPrecision || precision == 0 || letter == 'R' || letter == 'r') {
                return FormatResult::Success(WithSign(exact, exact.IsZero() ? "0" : FixedText(exact, 0, false)));
            }
            return FormatResult::Success(WithSign(exact, GeneralText(exact, precision, exponentLetter)));
        }
        if (!hasPrecision || precision == 0 || letter == 'R' || letter == 'r') {
            const Decimal shortest = ShortestDecimal(value.Floating(), value.IsSingle());
            return FormatResult::Success(
                WithSign(shortest, GeneralText(shortest, value.IsSingle() ? 7 : 15, exponentLetter)));
        }
        // An explicit precision rounds the exact value, not the shortest digits, so the double 0.1
        // with G17 gives 0.10000000000000001.
        return FormatResult::Success(WithSign(exact, GeneralText(exact, precision, exponentLetter)));
    }
    case 'X': {
        if (!integral) {
            return FormatResult::Failure("the specifier \"" + std::string(specifier) + "\" needs a whole number");
        }
        // Uses the two's complement bits rather than the magnitude; HexText then cuts them to the
        // argument's own width.
        const std::uint64_t bits = value.GetKind() == FormatArg::Kind::Signed
                                       ? static_cast<std::uint64_t>(value.Signed())
                                       : value.Unsigned();
        return FormatResult::Success(HexText(bits, value.Bits(), precision, upper));
    }
    default: break;
    }
    return FormatResult::Failure("unknown format specifier \"" + std::string(specifier) + "\"");
}

// Counts bytes that do not continue a UTF-8 sequence, so that padding goes by characters: a
// two-byte letter counts once.
std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (unsigned char c : text) {
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Reads digits at pos and leaves pos behind them. Fails when there is no digit or the number
// passes the limit.
bool ParseNumber(std::string_view text, std::size_t& pos, int limit, int& number)
{
    const std::size_t start = pos;
    number = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        number = number * 10 + (text[pos] - '0');
        // Tested after each digit, so the number never grows far enough to overflow an int.
        if (number > limit) {
            return false;
        }
        ++pos;
    }
    return pos > start;
}

void SkipBlanks(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
}

} // namespace

// A specifier for a text, character or truth value is not even checked, so an unknown one still
// succeeds there.
FormatResult TextFormat::FormatValue(const FormatArg& value, std::string_view specifier)
{
    switch (value.GetKind()) {
    case FormatArg::Kind::Text:
    case FormatArg::Kind::Character: return FormatResult::Success(value.Text());
    case FormatArg::Kind::Boolean: return FormatResult::Success(value.Boolean() ? "True" : "False");
    default: break;
    }
    return FormatNumber(value, specifier);
}

FormatResult TextFormat::Format(std::string_view format, std::span<const FormatArg> args)
{
    if (args.empty()) {
        return FormatResult::Success(std::string(format));
    }
    return FormatStrict(format, args);
}

// Each turn of the loop either moves pos forward or returns a failure, and a failure discards the
// output built so far.
FormatResult TextFormat::FormatStrict(std::string_view format, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out.push_back('}');
                pos += 2;
                continue;
            }
            return FormatResult::Failure("lone '}' at position " + std::to_string(pos) + " of \"" + std::string(format) +
                                         "\"");
        }
        if (c != '{') {
            out.push_back(c);
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            out.push_back('{');
            pos += 2;
            continue;
        }
        // Remembered because pos moves on while the placeholder is read, and the error should
        // point at its opening brace.
        const std::size_t itemStart = pos;
        auto malformed = [&]() {
            return FormatResult::Failure("malformed placeholder at position " + std::to_string(itemStart) + " of \"" +
                                         std::string(format) + "\"");
        };
        ++pos;
        SkipBlanks(format, pos);
        int index = 0;
        // The index is required, so "{}" is malformed.
        if (!ParseNumber(format, pos, maxIndex, index)) {
            return malformed();
        }
        SkipBlanks(format, pos);
        int width = 0;
        bool leftAlign = false;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipBlanks(format, pos);
            if (pos < format.size() && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (!ParseNumber(format, pos, maxWidth, width)) {
                return malformed();
            }
            SkipBlanks(format, pos);
        }
        std::string specifier;
        if (pos < format.size() && format[pos] == ':') {
            ++pos;
            while (true) {
                if (pos >= format.size()) {
                    return malformed();
                }
                // Only a single closing brace ends the specifier. In "{0:0}}" the pair is taken as
                // a literal brace, the text then runs out, and the placeholder is malformed.
                if (format[pos] == '}' && !(pos + 1 < format.size() && format[pos + 1] == '}')) {
                    break;
                }
                if ((format[pos] == '}' || format[pos] == '{') && pos + 1 < format.size() &&
                    format[pos + 1] == format[pos]) {
                    specifier.push_back(format[pos]);
                    pos += 2;
                    continue;
                }
                if (format[pos] == '{') {
                    return malformed();
                }
                specifier.push_back(format[pos++]);
            }
        }
        // Catches whatever else follows the index or width, such as "{0 x}", and a format that
        // stops there.
        if (pos >= format.size() || format[pos] != '}') {
            return malformed();
        }
        ++pos;
        // Must precede the indexing below, since a span does not check its bounds.
        if (static_cast<std::size_t>(index) >= args.size()) {
            return FormatResult::Failure("placeholder {" + std::to_string(index) + "} has no argument (" +
                                         std::to_string(args.size()) + " given) in \"" + std::string(format) + "\"");
        }
        FormatResult item = FormatValue(args[static_cast<std::size_t>(index)], specifier);
        if (!item.Ok()) {
            return FormatResult::Failure(item.error + " in \"" + std::string(format) + "\"");
        }
        const std::size_t length = CodePoints(item.text);
        // Comparing first keeps the unsigned subtraction from wrapping. "abc" in width 5 gets two
        // spaces; a text longer than the width is kept whole.
        const std::size_t pad = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
        if (!leftAlign) {
            out.append(pad, ' ');
        }
        out += item.text;
        if (leftAlign) {
            out.append(pad, ' ');
        }
    }
    return FormatResult::Success(std::move(out));
}

// Takes no lock, so set the symbol when no other thread is formatting.
void TextFormat::SetCurrencySymbol(std::string symbol) { CurrencySymbolStorage() = std::move(symbol); }

const std::string& TextFormat::CurrencySymbol() { return CurrencySymbolStorage(); }

} // namespace game
