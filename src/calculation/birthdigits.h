#pragma once

#include <array>
#include <charconv>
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
// its fields, such as the calculator's rows: they come from the same definition without a
// record's texts and points.

// 100 * day + month: KeyText read as a number.
inline std::int32_t KeyNumberOf(int day, int month)
{
    return 100 * day + month;
}

// The largest product, 3112 * 9999 = 31116888, has eight figures.
inline constexpr std::size_t maxProductFigures = 8;

// The decimal figures of a product (DigitText), with their count (N) and their sum (DigitSum).
// Kept in place rather than in a string, as the calculator's rows need them for every date.
struct ProductFigures {
    std::array<char, maxProductFigures> figures{}; // the first `count` of them
    std::int32_t count = 0;
    std::int32_t sum = 0;

    std::string_view text() const { return {figures.data(), static_cast<std::size_t>(count)}; }
};

// `product` from 0 to 99,999,999. Defined here, as the calculator's rows take it for every date.
inline ProductFigures FiguresOf(std::int32_t product)
{
    ProductFigures result;
    char *const first = result.figures.data();
    const char *const end = std::to_chars(first, first + maxProductFigures, product).ptr;
    result.count = static_cast<std::int32_t>(end - first);
    for (const char figure : result.text())
        result.sum += figure - '0';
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

// The figure of `value`, from 0 to 9: the day and the month in KeyText and in a date's text.
constexpr char FigureOf(int value)
{
    return static_cast<char>('0' + value);
}

// Appends `codePoint`, a Unicode scalar value, in UTF-8.
void AppendUtf8(std::string &text, char32_t codePoint);

// AverageCaption, "ЖУ %2.1f" of the average: the letters, a space and the average to one
// decimal. The width of 2 never adds a space, as the average has at least three characters.
std::string AverageCaptionOf(std::int32_t digitSum, std::int32_t count, char32_t decimalSeparator);
