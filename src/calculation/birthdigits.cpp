/*
 * Turns a birth date into its record: the day-month number times the year gives a product, whose
 * figures are read from left to right. The points, digit text, sum and average all come from one
 * ProductFigures value, so they cannot disagree. The caption is worked out from the integer sum
 * and count, not from the stored double.
 */
#include "calculation/birthdigits.h"

#include <stdexcept>

namespace {

// "%d%d - %dг.": position and digit are one figure each, so side by side they spell the age.
std::string LabelText(std::int32_t position, std::int32_t digit, std::int32_t calendarYear)
{
    return std::to_string(position) + std::to_string(digit) + " - " + std::to_string(calendarYear) +
           "\u0433.";
}

} // namespace

void AppendUtf8(std::string &text, char32_t codePoint)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        text += byte(codePoint);
    } else if (codePoint < 0x800) {
        // U+0416 becomes the bytes D0 96: 0xC0 | 0x10, then 0x80 | 0x16.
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

std::string AverageCaptionOf(std::int32_t digitSum, std::int32_t count, char32_t decimalSeparator)
{
    // `count` must be above zero, as it divides. A sum of 24 over 7 figures gives 34 tenths, split
    // below into "3" and "4".
    const std::int32_t tenths = RoundedAverage(digitSum, count, 1);
    std::string caption = "\u0416\u0423 " + std::to_string(tenths / 10);
    AppendUtf8(caption, decimalSeparator);
    caption += static_cast<char>('0' + tenths % 10);
    return caption;
}

BirthDigits CalculateBirthDigits(int day, int month, int year, char32_t decimalSeparator)
{
    if (!IsValidCalendarDate(day, month, year))
        throw std::invalid_argument("CalculateBirthDigits: not a calendar date of years 1 to 9999");
    // AppendUtf8 does not check its argument, so a surrogate let through here would leave
    // malformed UTF-8 in the caption.
    if (!IsUnicodeScalar(decimalSeparator))
        throw std::invalid_argument("CalculateBirthDigits: decimal separator is not a character");

    BirthDigits result;
    result.KeyText = {FigureOf(day / 10), FigureOf(day % 10), FigureOf(month / 10),
                      FigureOf(month % 10)};
    result.KeyNumber = KeyNumberOf(day, month);
    result.Product = result.KeyNumber * year; // at most 3112 * 9999 = 31116888
    const ProductFigures figures = FiguresOf(result.Product);
    result.Points.reserve(static_cast<std::size_t>(figures.count));
    std::int32_t position = 0;
    for (const char figure : figures.text()) {
        ++position;
        const std::int32_t digit = figure - '0';
        // For 05.07.1985 the product is 1006395; its fourth figure, 6, gives age 46, year 2031 and
        // the label "46 - 2031г.".
        const std::int32_t age = 10 * position + digit;
        const std::int32_t calendarYear = year + age;
        result.Points.push_back(
            {position, digit, age, calendarYear, LabelText(position, digit, calendarYear)});
    }
    result.DigitText = figures.text();
    result.DigitSum = figures.sum;
    // The smallest product is 101, so the count is at least 3 and never divides by zero.
    result.Average = static_cast<double>(result.DigitSum) / figures.count;
    result.AverageCaption = AverageCaptionOf(result.DigitSum, figures.count, decimalSeparator);
    return result;
}
