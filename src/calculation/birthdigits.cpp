#include "birthdigits.h"

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int year)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsUnicodeScalar(char32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

char Figure(int value)
{
    return static_cast<char>('0' + value);
}

// The record is built with plain character writes rather than formatted output: a chart needs
// one record, but the command-line calculator computes millions of them in one run.

// Writes the decimal figures of `number` (not negative) ending just before `end`; returns the
// first figure's place.
char *WriteFiguresBefore(char *end, std::int32_t number)
{
    // Two figures a step from a table of the pairs 00 to 99: half the divisions.
    static constexpr char pairs[] = "0001020304050607080910111213141516171819"
                                    "2021222324252627282930313233343536373839"
                                    "4041424344454647484950515253545556575859"
                                    "6061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    auto rest = static_cast<std::uint32_t>(number);
    while (rest >= 100) {
        end -= 2;
        std::memcpy(end, pairs + 2 * (rest % 100), 2);
        rest /= 100;
    }
    if (rest >= 10) {
        end -= 2;
        std::memcpy(end, pairs + 2 * rest, 2);
    } else {
        *--end = Figure(static_cast<int>(rest));
    }
    return end;
}

std::size_t FigureCount(std::int32_t number)
{
    std::size_t count = 1;
    for (std::int64_t limit = 10; number >= limit; limit *= 10)
        ++count;
    return count;
}

// Writes `codePoint` (a Unicode scalar value) as UTF-8 from `out` on; returns the end.
char *WriteUtf8(char *out, char32_t codePoint)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        *out++ = byte(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = byte(0xC0 | (codePoint >> 6));
        *out++ = byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = byte(0xE0 | (codePoint >> 12));
        *out++ = byte(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = byte(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = byte(0xF0 | (codePoint >> 18));
        *out++ = byte(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = byte(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = byte(0x80 | (codePoint & 0x3F));
    }
    return out;
}

// Copies the characters of a string literal, without its terminating null, to `out`; returns
// the end.
template <std::size_t size> char *WriteLiteral(char *out, const char (&literal)[size])
{
    std::memcpy(out, literal, size - 1);
    return out + size - 1;
}

// Every text of a record fits a string's inline storage, so a record costs one allocation, that
// of its points.
constexpr std::size_t inlineCapacity = 15;

// Has `write` write a text straight into the storage of the empty string `text`, opened to its
// full inline size, and cuts it back to the end that `write` returns. Composing a text elsewhere
// and copying it in reads back bytes just written one by one, which stalls the processor's store
// forwarding: that cost a fifth of the whole calculation.
template <typename Write> void WriteInPlace(std::string &text, Write write)
{
    text.append(inlineCapacity, ' ');
    const char *const end = write(text.data());
    text.erase(static_cast<std::size_t>(end - text.data()));
}

// "%d%d - %dг.": position and digit are one figure each, so side by side they spell the age.
void WriteLabelText(std::string &label, std::int32_t position, std::int32_t digit,
                    std::int32_t calendarYear)
{
    WriteInPlace(label, [=](char *text) {
        text[0] = Figure(position);
        text[1] = Figure(digit);
        WriteLiteral(text + 2, " - ");
        char *const yearEnd = text + 5 + FigureCount(calendarYear);
        WriteFiguresBefore(yearEnd, calendarYear);
        return WriteLiteral(yearEnd, "г.");
    });
}

// "ЖУ %2.1f" with exact halves going up. The tenths are rounded from the exact fraction
// digitSum / count, so no binary rounding of the quotient can send a half the wrong way.
void WriteAverageCaption(std::string &caption, std::int32_t digitSum, std::int32_t count,
                         char32_t decimalSeparator)
{
    const std::int32_t tenths = (20 * digitSum + count) / (2 * count);
    WriteInPlace(caption, [=](char *text) {
        char *end = WriteLiteral(text, "ЖУ ");
        *end++ = Figure(tenths / 10);
        end = WriteUtf8(end, decimalSeparator);
        *end++ = Figure(tenths % 10);
        return end;
    });
}

// Each point is filled where it stands, so no text is moved after it is written.
std::vector<DigitPoint> MakePoints(std::string_view digitText, std::int32_t year)
{
    std::vector<DigitPoint> points(digitText.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        DigitPoint &point = points[index];
        point.Position = static_cast<std::int32_t>(index + 1);
        point.Digit = digitText[index] - '0';
        point.Age = 10 * point.Position + point.Digit;
        point.CalendarYear = year + point.Age;
        WriteLabelText(point.LabelText, point.Position, point.Digit, point.CalendarYear);
    }
    return points;
}

std::int32_t DigitSumOf(const std::vector<DigitPoint> &points)
{
    std::int32_t sum = 0;
    for (const DigitPoint &point : points)
        sum += point.Digit;
    return sum;
}

} // namespace

bool IsValidCalendarDate(int day, int month, int year)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(month, year);
}

BirthDigits CalculateBirthDigits(int day, int month, int year, char32_t decimalSeparator)
{
    if (!IsValidCalendarDate(day, month, year))
        throw std::invalid_argument("CalculateBirthDigits: not a calendar date of years 1 to 9999");
    if (!IsUnicodeScalar(decimalSeparator))
        throw std::invalid_argument("CalculateBirthDigits: decimal separator is not a character");

    // The record is filled where it stands, for the same reason as its points.
    BirthDigits result;
    WriteInPlace(result.KeyText, [day, month](char *text) {
        for (const int value : {day, month}) {
            *text++ = Figure(value / 10);
            *text++ = Figure(value % 10);
        }
        return text;
    });
    result.KeyNumber = 100 * day + month;
    // At most 3112 * 9999 = 31116888: far inside 32 bits.
    result.Product = result.KeyNumber * year;
    WriteInPlace(result.DigitText, [product = result.Product](char *text) {
        char *const end = text + FigureCount(product);
        WriteFiguresBefore(end, product);
        return end;
    });
    result.Points = MakePoints(result.DigitText, year);
    result.DigitSum = DigitSumOf(result.Points);
    const auto count = static_cast<std::int32_t>(result.DigitText.size());
    result.Average = static_cast<double>(result.DigitSum) / count;
    WriteAverageCaption(result.AverageCaption, result.DigitSum, count, decimalSeparator);
    return result;
}
