#pragma once

#include "calculation/shorttext.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The numerology of a birth date: the day and month written as a four-figure number (day
// first), multiplied by the year; each digit of the product marks an age and its calendar year.
// Plain standard C++: the windows, the command-line calculator and the tests all share it.

struct DigitPoint {
    std::int32_t Position = 0;     // 1-based place of the digit in DigitText
    std::int32_t Digit = 0;        // 0 ... 9
    std::int32_t Age = 0;          // 10 * Position + Digit
    std::int32_t CalendarYear = 0; // year of the date + Age
    std::string LabelText;         // "%d%d - %dг." of Position, Digit, CalendarYear (UTF-8)
};

struct BirthDigits {
    std::string KeyText;            // day and month as four figures: "0507" for 5 July
    std::int32_t KeyNumber = 0;     // KeyText read as a decimal number: 100 * day + month
    std::int32_t Product = 0;       // KeyNumber * year
    std::string DigitText;          // Product in decimal
    std::vector<DigitPoint> Points; // one per character of DigitText, in order
    std::int32_t DigitSum = 0;      // sum of the points' digits
    double Average = 0.0;           // DigitSum / N
    std::string AverageCaption;     // "ЖУ " and Average to one decimal, exact halves going up
};

inline bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` from 1 to 12.
inline int DaysInMonth(int month, int year)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// True for a date of the proleptic Gregorian calendar with a year from 1 to 9999. Defined here, as
// the calculator checks every date it reads.
inline bool IsValidCalendarDate(int day, int month, int year)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(month, year);
}

// Computes the record of one birth date. `decimalSeparator` is the one character that stands
// between the whole part and the tenth of AverageCaption.
//
// Throws std::invalid_argument when the date fails IsValidCalendarDate or the separator is not a
// Unicode scalar value: callers pass only the fields of a decoded date, so that is a programming
// error, reported rather than turned into a wrong chart.
BirthDigits CalculateBirthDigits(int day, int month, int year, char32_t decimalSeparator = U'.');

// The parts of the calculation that the record is made of, for callers that need only some of
// its fields, such as the calculator's CSV rows: they come from the same definition without a
// record's texts and points.

// 100 * day + month: KeyText read as a number.
inline std::int32_t KeyNumberOf(int day, int month)
{
    return 100 * day + month;
}

// The largest product, 3112 * 9999 = 31116888, has eight figures.
inline constexpr std::size_t maxProductFigures = 8;

// The decimal figures of a product (DigitText), with their count (N) and their sum (DigitSum).
struct ProductFigures {
    ShortText<maxProductFigures> text;
    std::int32_t count = 0;
    std::int32_t sum = 0;
};

// `product` from 0 to 99,999,999.
inline ProductFigures FiguresOf(std::int32_t product)
{
    ProductFigures result;
    result.text.appendNumber(product);
    result.count = static_cast<std::int32_t>(result.text.size());
    // Every place the text has room for is visited, figure or not: a loop of fixed length is
    // added up in a few vector steps, where one of the product's length takes a step a figure.
    const std::string_view text = result.text.view();
    for (std::size_t place = 0; place < maxProductFigures; ++place)
        result.sum += place < text.size() ? text[place] - '0' : 0;
    return result;
}

constexpr std::int32_t PowerOfTen(int exponent)
{
    std::int32_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// digitSum / count in units of the `decimals`-th decimal place (0 to 6), rounded to the nearest
// unit with an exact half going up: 18 / 8 to one decimal is 23. Worked out in integers from
// the fraction itself, so no binary rounding of a quotient can send a half the wrong way.
constexpr std::int32_t RoundedAverage(std::int32_t digitSum, std::int32_t count, int decimals)
{
    // digitSum / count + 1/2 unit, rounded down: (2 scale digitSum + count) / (2 count).
    // With a sum of at most 72 and six decimals this stays far inside 32 bits.
    return (2 * PowerOfTen(decimals) * digitSum + count) / (2 * count);
}

// True for a code point that UTF-8 can encode: up to U+10FFFF and not a surrogate.
constexpr bool IsUnicodeScalar(char32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// Appends `value`, from 0 to 99, as two figures, as "%02d" writes it: the day and the month in
// KeyText and in a date's text. Declared inline, as the calculator writes four of them for each
// date, and the compiler would otherwise leave it a call.
template <typename Text> inline void AppendTwoFigures(Text &text, unsigned value)
{
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

// Appends `codePoint`, a Unicode scalar value, in UTF-8.
template <typename Text> void AppendUtf8(Text &text, char32_t codePoint)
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

// Appends digitSum / count rounded to `decimals` places (1 to 6) as RoundedAverage does: the
// whole part, the separator and exactly `decimals` figures. `Text` is a ShortText.
template <int decimals, typename Text>
void AppendAverage(Text &text, std::int32_t digitSum, std::int32_t count, char32_t decimalSeparator)
{
    static_assert(decimals >= 1 && decimals <= 6);
    constexpr std::int32_t scale = PowerOfTen(decimals);
    const std::int32_t units = RoundedAverage(digitSum, count, decimals);
    text.appendNumber(units / scale);
    AppendUtf8(text, decimalSeparator);
    // The decimals, leading zeros included, from the last one back.
    std::array<char, decimals> figures;
    std::int32_t rest = units % scale;
    for (auto figure = figures.rbegin(); figure != figures.rend(); ++figure, rest /= 10)
        *figure = static_cast<char>('0' + rest % 10);
    text += std::string_view(figures.data(), figures.size());
}

// Appends AverageCaption, "ЖУ %2.1f" of the average: the letters, a space and the average to one
// decimal. The width of 2 never adds a space, as the average has at least three characters.
template <typename Text>
void AppendAverageCaption(Text &text, std::int32_t digitSum, std::int32_t count,
                          char32_t decimalSeparator)
{
    text += "\u0416\u0423 ";
    AppendAverage<1>(text, digitSum, count, decimalSeparator);
}
