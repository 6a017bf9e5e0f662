#include "calculation/birthdigits.h"

#include <stdexcept>

namespace {

// "%d%d - %dг.": position and digit are one figure each, so side by side they spell the age.
std::string LabelText(std::int32_t position, std::int32_t digit, std::int32_t calendarYear)
{
    ShortText<16> label;
    label.appendNumber(position).appendNumber(digit);
    label += " - ";
    label.appendNumber(calendarYear);
    label += "\u0433.";
    return std::string(label.view());
}

} // namespace

BirthDigits CalculateBirthDigits(int day, int month, int year, char32_t decimalSeparator)
{
    if (!IsValidCalendarDate(day, month, year))
        throw std::invalid_argument("CalculateBirthDigits: not a calendar date of years 1 to 9999");
    if (!IsUnicodeScalar(decimalSeparator))
        throw std::invalid_argument("CalculateBirthDigits: decimal separator is not a character");

    BirthDigits result;
    ShortText<4> keyText;
    AppendTwoFigures(keyText, static_cast<unsigned>(day));
    AppendTwoFigures(keyText, static_cast<unsigned>(month));
    result.KeyText = keyText.view();
    result.KeyNumber = KeyNumberOf(day, month);
    result.Product = result.KeyNumber * year; // at most 3112 * 9999 = 31116888
    const ProductFigures figures = FiguresOf(result.Product);
    result.DigitText = figures.text.view();
    result.Points.reserve(static_cast<std::size_t>(figures.count));
    std::int32_t position = 0;
    for (const char figure : figures.text.view()) {
        ++position;
        const std::int32_t digit = figure - '0';
        const std::int32_t age = 10 * position + digit;
        const std::int32_t calendarYear = year + age;
        result.Points.push_back(
            {position, digit, age, calendarYear, LabelText(position, digit, calendarYear)});
    }
    result.DigitSum = figures.sum;
    result.Average = static_cast<double>(result.DigitSum) / figures.count;
    ShortText<16> caption;
    AppendAverageCaption(caption, result.DigitSum, figures.count, decimalSeparator);
    result.AverageCaption = caption.view();
    return result;
}
