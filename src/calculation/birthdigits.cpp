#include "calculation/birthdigits.h"

#include <cstring>
#include <stdexcept>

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

// Writes the two figures of `number` (0 to 99, a leading zero included) from `out` on; returns
// the end. The pairs come from a table, so a number costs one division per two figures.
char *WritePair(char *out, std::uint32_t number)
{
    static constexpr char pairs[] = "0001020304050607080910111213141516171819"
                                    "2021222324252627282930313233343536373839"
                                    "4041424344454647484950515253545556575859"
                                    "6061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    std::memcpy(out, pairs + 2 * number, 2);
    return out + 2;
}

// The figures of `number`, without leading zeros, for numbers below 100 and 10,000.
char *WriteUpTo2Figures(char *out, std::uint32_t number)
{
    if (number >= 10)
        return WritePair(out, number);
    *out = Figure(static_cast<int>(number));
    return out + 1;
}

char *WriteUpTo4Figures(char *out, std::uint32_t number)
{
    if (number < 100)
        return WriteUpTo2Figures(out, number);
    return WritePair(WriteUpTo2Figures(out, number / 100), number % 100);
}

// Writes the decimal figures of `number` (0 to 99,999,999) from `out` on; returns the end.
char *WriteFigures(char *out, std::uint32_t number)
{
    if (number < 10000)
        return WriteUpTo4Figures(out, number);
    const std::uint32_t low = number % 10000;
    out = WriteUpTo4Figures(out, number / 10000);
    return WritePair(WritePair(out, low / 100), low % 100);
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

// Every text of a record fits a string's inline storage ("89 - 10088г." is the longest, at 13
// bytes), so each text starts as these blanks, is written over where it stands and is then cut
// to length: no allocation and no copy. Copying in a text composed elsewhere reads back bytes just
// written one by one, which stalls the processor's store forwarding; so does assigning a string
// of blanks, which is why the texts are constructed or appended from them.
constexpr char blankText[] = "               ";

// Has `write` write over the blanks of `text` and cuts the text at the end that `write` returns.
template <typename Write> void Overwrite(std::string &text, Write write)
{
    char *const begin = text.data();
    text.erase(static_cast<std::size_t>(write(begin) - begin));
}

// "%d%d - %dг.": position and digit are one figure each, so side by side they spell the age.
void WriteLabelText(std::string &label, std::int32_t position, std::int32_t digit,
                    std::int32_t calendarYear)
{
    Overwrite(label, [=](char *text) {
        text[0] = Figure(position);
        text[1] = Figure(digit);
        char *const yearEnd =
            WriteFigures(WriteLiteral(text + 2, " - "), static_cast<std::uint32_t>(calendarYear));
        return WriteLiteral(yearEnd, "г.");
    });
}

// "ЖУ %2.1f" with exact halves going up. The tenths are rounded from the exact fraction
// digitSum / count, so no binary rounding of the quotient can send a half the wrong way: they are
// the integer quotient (20 digitSum + count) / (2 count), worked out in double, where a division
// by a variable is quicker: a quotient of such small integers is either whole or at least 1/16
// from the next whole number, far beyond the double's error.
void WriteAverageCaption(std::string &caption, std::int32_t digitSum, std::int32_t count,
                         char32_t decimalSeparator)
{
    const auto tenths =
        static_cast<std::int32_t>(static_cast<double>(20 * digitSum + count) / (2 * count));
    Overwrite(caption, [=](char *text) {
        char *end = WriteLiteral(text, "ЖУ ");
        *end++ = Figure(tenths / 10);
        end = WriteUtf8(end, decimalSeparator);
        *end++ = Figure(tenths % 10);
        return end;
    });
}

// A point with its label still blank, made straight into the vector's storage: emplace_back
// converts it there, where copying in a finished point would copy its label too.
struct BlankPoint {
    std::int32_t position, digit, age, calendarYear;
    operator DigitPoint() const { return {position, digit, age, calendarYear, blankText}; }
};

// Adds a point for each figure of the record's digit text, and sums their digits.
void AddPoints(BirthDigits &record, std::int32_t year)
{
    record.Points.reserve(record.DigitText.size());
    std::int32_t position = 0;
    std::int32_t digitSum = 0;
    for (const char figure : record.DigitText) {
        ++position;
        const std::int32_t digit = figure - '0';
        const std::int32_t age = 10 * position + digit;
        const std::int32_t calendarYear = year + age;
        // The values are handed on rather than read back from the point just stored.
        DigitPoint &point =
            record.Points.emplace_back(BlankPoint{position, digit, age, calendarYear});
        WriteLabelText(point.LabelText, position, digit, calendarYear);
        digitSum += digit;
    }
    record.DigitSum = digitSum;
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

    BirthDigits result;
    result.KeyText.append(blankText);
    result.DigitText.append(blankText);
    result.AverageCaption.append(blankText);
    Overwrite(result.KeyText, [day, month](char *text) {
        for (const int value : {day, month}) {
            *text++ = Figure(value / 10);
            *text++ = Figure(value % 10);
        }
        return text;
    });
    result.KeyNumber = 100 * day + month;
    // At most 3112 * 9999 = 31116888: far inside 32 bits.
    result.Product = result.KeyNumber * year;
    Overwrite(result.DigitText, [product = static_cast<std::uint32_t>(result.Product)](char *text) {
        return WriteFigures(text, product);
    });
    AddPoints(result, year);
    const auto count = static_cast<std::int32_t>(result.DigitText.size());
    result.Average = static_cast<double>(result.DigitSum) / count;
    WriteAverageCaption(result.AverageCaption, result.DigitSum, count, decimalSeparator);
    return result;
}
