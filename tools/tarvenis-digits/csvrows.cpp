/*
 * Writes CSV rows with most of the formatting done beforehand: the constructor fills a table of
 * row ends, and appendRow looks one up by the count and sum of the product's figures. Filling and
 * lookup share rowEndIndex, so the two cannot disagree about a slot.
 */
#include "tarvenis-digits/csvrows.h"

#include "calculation/birthdigits.h"

#include <algorithm>

namespace {

constexpr std::int32_t maxCount = static_cast<std::int32_t>(maxProductFigures);

std::string RowEnd(std::int32_t count, std::int32_t digitSum, char32_t decimalSeparator)
{
    std::string end = ',' + std::to_string(count) + ',' + std::to_string(digitSum) + ',';
    AppendSixDecimalAverage(end, digitSum, count);
    end += ',';
    AppendCsvField(end, AverageCaptionOf(digitSum, count, decimalSeparator));
    end += '\n';
    return end;
}

} // namespace

// The largest index plus one. Sums above 9 * count cannot occur, and their slots stay empty
// strings.
CsvRowWriter::CsvRowWriter(char32_t decimalSeparator)
    : m_rowEnds(rowEndIndex(maxCount, 9 * maxCount) + 1)
{
    for (std::int32_t count = 1; count <= maxCount; ++count)
        for (std::int32_t digitSum = 0; digitSum <= 9 * count; ++digitSum)
            m_rowEnds[rowEndIndex(count, digitSum)] = RowEnd(count, digitSum, decimalSeparator);
}

std::size_t CsvRowWriter::rowEndIndex(std::int32_t count, std::int32_t digitSum)
{
    // Each count has the same number of slots, enough for the largest sum. Count 2 with sum 5 is
    // at rowEndsPerCount + 5; a count of 0 would fall outside the table.
    constexpr std::size_t rowEndsPerCount = 9 * maxProductFigures + 1;
    return static_cast<std::size_t>(count - 1) * rowEndsPerCount +
           static_cast<std::size_t>(digitSum);
}

void CsvRowWriter::appendRow(std::string &out, const CalendarDate &date) const
{
    const ProductFigures figures = FiguresOf(KeyNumberOf(date.day, date.month) * date.year);
    AppendDateText(out, date);
    out += ',';
    out += figures.text();
    out += m_rowEnds[rowEndIndex(figures.count, figures.sum)];
}

void AppendSixDecimalAverage(std::string &out, std::int32_t digitSum, std::int32_t count)
{
    constexpr std::int32_t millionth = PowerOfTen(6);
    // For sum 24 and count 8 this is 3000000: the whole part is 3, and 1000000 without its first
    // character gives "000000".
    const std::int32_t millionths = RoundedAverage(digitSum, count, 6);
    out += std::to_string(millionths / millionth);
    out += '.';
    const std::string decimals = std::to_string(millionth + millionths % millionth);
    out.append(decimals, 1); // the leading 1 only keeps the zeros in front
}

void AppendCsvField(std::string &out, std::string_view field)
{
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(field.begin(), field.end(), special)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}
