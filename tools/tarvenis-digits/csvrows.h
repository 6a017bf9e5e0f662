#pragma once

#include "calculation/datetext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The calculator's CSV format: a header, then one row a date,
//   date,product,digit_count,digit_sum,average,caption
// The average has six decimals and a full stop whatever the caption's separator, so that a
// spreadsheet reads the column as numbers; the caption is quoted where its separator needs it.
//
// Everything from digit_count on depends on the count and the sum of the product's figures alone.
// A product has 1 to maxProductFigures figures, each 0 to 9, so there are a few hundred such row
// ends: the writer makes each once, and a row is the date, the product and its row end.
class CsvRowWriter {
public:
    static constexpr std::string_view header =
        "date,product,digit_count,digit_sum,average,caption\n";

    explicit CsvRowWriter(char32_t decimalSeparator);

    void appendRow(std::string &out, const CalendarDate &date) const;

private:
    static std::size_t rowEndIndex(std::int32_t count, std::int32_t digitSum);

    std::vector<std::string> m_rowEnds; // ",N,DigitSum,average,caption\n" at RowEndIndex
};

// digitSum / count to six decimals with a full stop, rounded as the caption is.
void AppendSixDecimalAverage(std::string &out, std::int32_t digitSum, std::int32_t count);

// The field as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line break.
void AppendCsvField(std::string &out, std::string_view field);
