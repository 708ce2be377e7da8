/*
 * Turns typed text into numbers and numbers into shown text. For parsing, firstNonBlank and
 * leadingNumberEnd find a prefix in the shape strtod reads, using the locale's decimal point, and
 * only that prefix is passed to strtod, which keeps "nan", "inf" and hexadecimal out. Formatting
 * runs through printed, a sized snprintf. formatDouble replaces the conversion with kNoNumber for
 * a non-finite value, and with a six-digit exponent form for a large value under a fixed-point
 * format; formatNonzero and groupedNumber build on formatDouble.
 */
#include "core/model/number_text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace flowmar {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename T>
std::string printed(const char* format, T value) {
    // A first call with no buffer returns the length needed; zero or a negative result gives empty
    // text.
    const int size = std::snprintf(nullptr, 0, format, value);
    if (size <= 0) {
        return {};
    }
    // One byte more for the terminator snprintf writes; the resize drops it again.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

// The format with its one conversion (flags, width and precision included) replaced by the
// given text; "%%" stays as the percent sign printf would make of it.
std::string withConversionAs(std::string_view format, std::string_view replacement) {
    // The search runs from the '%' to the first of these letters, so flags, width and precision go
    // with it: "%8.2f kPa" with "-" gives "- kPa".
    constexpr std::string_view kConversions = "diouxXeEfFgGaA";
    std::string text;
    bool replaced = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            text += format[i];
        } else if (i + 1 < format.size() && format[i + 1] == '%') {
            text += '%';
            ++i;
        } else if (const std::size_t end = format.find_first_of(kConversions, i + 1);
                   !replaced && end != std::string_view::npos) {
            text += replacement;
            replaced = true;
            i = end;
        }
    }
    return text;
}

std::string withoutConversion(std::string_view format) {
    return withConversionAs(format, kNoNumber);
}

// From here a fixed-point number shows only digits that a double does not hold (1e200 would take
// 201 of them): such a value is shown with six significant digits and an exponent instead.
constexpr double kLargestFixedPoint = 1e15;

bool isFixedPoint(std::string_view format) {
    const std::size_t percent = format.find('%');
    // Only the first '%' counts: "%.2f" is fixed point, while "%.2e" and "%g" are not.
    const std::size_t end = format.find_first_of("diouxXeEfFgGaA", percent + 1);
    return percent != std::string_view::npos && end != std::string_view::npos &&
           (format[end] == 'f' || format[end] == 'F');
}

} // namespace

namespace {

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Where the leading decimal number starting at `start` ends (sign, digits, the locale's decimal
// point, exponent); `start` when no digit comes.
std::size_t leadingNumberEnd(std::string_view text, std::size_t start) {
    // The locale's own point, which is also the one strtod accepts, so "12,5" scans whole under a
    // comma locale.
    const char decimalPoint = *std::localeconv()->decimal_point;
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == decimalPoint) {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // A point with no digit on either side is no number: "." and "-." give start.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0) {
        return start;
    }
    // An exponent is taken only with a digit after it: in "3e" or "3e+" the number ends after "3".
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

std::size_t firstNonBlank(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    return i;
}

} // namespace

double parseNumber(std::string_view text) {
    const std::size_t start = firstNonBlank(text);
    const std::size_t end = leadingNumberEnd(text, start);
    if (end == start) {
        return 0;
    }
    const std::string number(text.substr(start, end - start));
    const double value = std::strtod(number.c_str(), nullptr);
    // An overflow such as "1e999" saturates to the largest double, keeping its sign.
    if (std::isinf(value)) {
        return std::copysign(std::numeric_limits<double>::max(), value);
    }
    return value;
}

std::optional<double> parseWholeNumber(std::string_view text) {
    const std::size_t start = firstNonBlank(text);
    const std::size_t end = leadingNumberEnd(text, start);
    if (end == start) {
        return std::nullopt;
    }
    // Anything but blanks after the number refuses the text: "12.5abc" has no value.
    for (std::size_t i = end; i < text.size(); ++i) {
        if (!isBlank(text[i])) {
            return std::nullopt;
        }
    }
    const std::string number(text.substr(start, end - start));
    const double value = std::strtod(number.c_str(), nullptr);
    // Here an overflow such as "1e999" gives no value instead of saturating.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parseWholeInteger(std::string_view text) {
    const std::size_t start = firstNonBlank(text);
    std::size_t end = start;
    // Only a sign and digits are scanned, so "12.0" or "1e3" leaves text after the digits and is
    // refused below.
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
        ++end;
    }
    const std::size_t firstDigit = end;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    if (end == firstDigit) {
        return std::nullopt;
    }
    for (std::size_t i = end; i < text.size(); ++i) {
        if (!isBlank(text[i])) {
            return std::nullopt;
        }
    }
    const std::string number(text.substr(start, end - start));
    // strtoll sets errno only on failure, so it is cleared first; ERANGE catches values beyond
    // long long, and the range test catches values beyond int.
    errno = 0;
    const long long value = std::strtoll(number.c_str(), nullptr, 10);
    if (errno == ERANGE || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int parseInteger(std::string_view text) {
    // parseNumber is always finite, so the clamps see no NaN: "3.9" gives 3, "-3.9" gives -3,
    // "1e20" gives the int maximum.
    const double value = std::trunc(parseNumber(text));
    if (value <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (value >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

std::string formatDouble(const char* format, double value) {
    if (!std::isfinite(value)) {
        return withoutConversion(format);
    }
    // With "%.2f", 2e15 gives "2e+15", while 1e14 still prints in full with two decimals.
    if (std::abs(value) >= kLargestFixedPoint && isFixedPoint(format)) {
        return withConversionAs(format, printed("%.6g", value));
    }
    return printed(format, value);
}

std::string formatNonzero(const char* format, double value) {
    std::string text = formatDouble(format, value);
    if (value == 0 || !std::isfinite(value) || std::abs(value) >= kLargestFixedPoint) {
        return text;
    }
    // The conversion alone, printed: any digit but 0 shows the value is not zero.
    const std::string_view whole(format);
    const std::size_t percent = whole.find('%');
    // The conversion runs from the '%' to its letter, flags and precision included and literal
    // text left out: "%.3f Pa" gives "%.3f".
    const std::size_t end = whole.find_first_of("eEfFgG", percent + 1);
    if (percent == std::string_view::npos || end == std::string_view::npos) {
        return text;
    }
    const std::string conversion(whole.substr(percent, end - percent + 1));
    // 1e-9 through "%.3f" prints "0.000", with no digit from 1 to 9, so the conversion is replaced
    // by the "%.3g" text "1e-09".
    if (printed(conversion.c_str(), value).find_first_of("123456789") != std::string::npos) {
        return text;
    }
    return withConversionAs(format, printed("%.3g", value));
}

std::string formatInt(const char* format, int value) {
    return printed(format, value);
}

std::string formatCount(const char* format, int value) {
    if (value != 0) {
        return formatInt(format, value);
    }
    std::string text(format);
    // The format is not run through printf here, so only the first "%.i" changes and any other
    // text stays exactly as written.
    const std::size_t at = text.find("%.i");
    if (at != std::string::npos) {
        text.replace(at, 3, "0");
    }
    return text;
}

std::string countText(int value) {
    return formatCount("%.i", value);
}

std::string withText(std::string_view format, std::string_view text) {
    std::string result(format);
    // The inserted text is not searched again, so a "%s" inside it stays literal.
    const std::size_t at = result.find("%s");
    if (at != std::string::npos) {
        result.replace(at, 2, text);
    }
    return result;
}

std::string shortestNumber(double value) {
    if (!std::isfinite(value)) {
        return "";
    }
    char buffer[32];
    // to_chars with no format gives the shortest form that reads back to the same double,
    // independent of the locale.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string groupedNumber(double value, int decimals) {
    // decimals 2 gives "%.2f"; formatDouble then applies its non-finite and large-value rules.
    const std::string format = "%." + std::to_string(decimals) + "f";
    std::string text = formatDouble(format.c_str(), value);
    if (!std::isfinite(value) || std::abs(value) >= kLargestFixedPoint) {
        return text; // no digits to group, or an exponent form
    }
    // Only the integer digits are grouped, starting after a leading minus.
    const std::size_t digitsFrom = text.starts_with('-') ? 1 : 0;
    std::size_t digitsTo = digitsFrom;
    while (digitsTo < text.size() && text[digitsTo] >= '0' && text[digitsTo] <= '9') {
        ++digitsTo;
    }
    // Commas go in from the right in threes and never in front: "1840.00" becomes "1,840.00", and
    // "-708" gets none.
    for (std::size_t k = digitsTo; k > digitsFrom + 3; k -= 3) {
        text.insert(k - 3, ",");
    }
    return text;
}

} // namespace flowmar
