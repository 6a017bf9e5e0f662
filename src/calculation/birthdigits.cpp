#include "birthdigits.h"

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

// Calendar years here stay below 100000.
std::size_t FigureCount(std::int32_t number)
{
    return number < 10 ? 1 : number < 100 ? 2 : number < 1000 ? 3 : number < 10000 ? 4 : 5;
}

// "%d%d - %dг.": position and digit are one figure each, so side by side they spell the age.
// Written straight into the string, which is short enough to need no allocation.
std::string MakeLabelText(std::int32_t position, std::int32_t digit, std::int32_t calendarYear)
{
    static constexpr char yearSuffix[] = "г.";
    constexpr std::size_t suffixLength = sizeof yearSuffix - 1;
    const std::size_t yearEnd = 5 + FigureCount(calendarYear);
    std::string label(yearEnd + suffixLength, ' ');
    char *text = label.data();
    text[0] = Figure(position);
    text[1] = Figure(digit);
    text[3] = '-';
    WriteFiguresBefore(text + yearEnd, calendarYear);
    std::memcpy(text + yearEnd, yearSuffix, suffixLength);
    return label;
}

// "ЖУ %2.1f" with exact halves going up. The tenths are rounded from the exact fraction
// digitSum / count, so no binary rounding of the quotient can send a half the wrong way.
std::string MakeAverageCaption(std::int32_t digitSum, std::int32_t count, char32_t decimalSeparator)
{
    const std::int32_t tenths = (20 * digitSum + count) / (2 * count);
    std::string caption = "ЖУ ";
    caption += Figure(tenths / 10);
    AppendUtf8(caption, decimalSeparator);
    caption += Figure(tenths % 10);
    return caption;
}

} // namespace

bool IsValidCalendarDate(int day, int month, int year)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(month, year);
}

void AppendUtf8(std::string &text, char32_t codePoint)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        text += byte(codePoint);
    } else if (codePoint < 0x800) {
        text += byte(0xC0 | (codePoint >> 6));
        text += byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += byte(0xE0 | (codePoint >> 12));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    } else {
        text += byte(0xF0 | (codePoint >> 18));
        text += byte(0x80 | ((codePoint >> 12) & 0x3F));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    }
}

BirthDigits CalculateBirthDigits(int day, int month, int year, char32_t decimalSeparator)
{
    if (!IsValidCalendarDate(day, month, year))
        throw std::invalid_argument("CalculateBirthDigits: not a calendar date of years 1 to 9999");
    if (!IsUnicodeScalar(decimalSeparator))
        throw std::invalid_argument("CalculateBirthDigits: decimal separator is not a character");

    BirthDigits result;
    const char keyText[] = {Figure(day / 10), Figure(day % 10), Figure(month / 10),
                            Figure(month % 10)};
    result.KeyText.assign(keyText, sizeof keyText);
    result.KeyNumber = 100 * day + month;
    // At most 3112 * 9999 = 31116888: far inside 32 bits.
    result.Product = result.KeyNumber * year;
    char digitText[16];
    char *digitTextEnd = digitText + sizeof digitText;
    result.DigitText.assign(WriteFiguresBefore(digitTextEnd, result.Product), digitTextEnd);

    const auto count = static_cast<std::int32_t>(result.DigitText.size());
    result.Points.reserve(result.DigitText.size());
    for (std::int32_t position = 1; position <= count; ++position) {
        const std::int32_t digit = result.DigitText[static_cast<std::size_t>(position - 1)] - '0';
        const std::int32_t age = 10 * position + digit;
        const std::int32_t calendarYear = year + age;
        result.Points.push_back(
            {position, digit, age, calendarYear, MakeLabelText(position, digit, calendarYear)});
        result.DigitSum += digit;
    }

    result.Average = static_cast<double>(result.DigitSum) / count;
    result.AverageCaption = MakeAverageCaption(result.DigitSum, count, decimalSeparator);
    return result;
}
