#pragma once

#include "calculation/birthdigits.h"
#include "calculation/shorttext.h"
#include "tarvenis-digits/dateinput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The three output formats of the calculator. Each writer appends to a caller's buffer, so
// the caller decides when the text reaches the output.

enum class OutputFormat { Table, Csv, Json };

// Text that comes before the first record ("" where the format has none).
std::string FormatHeader(OutputFormat format);

// Writes the records of one format, the average caption with one decimal separator.
class RecordWriter {
public:
    RecordWriter(OutputFormat format, char32_t decimalSeparator);

    // Appends the record of one date: the date and what is computed for it.
    void Append(std::string &out, const CalendarDate &date) const
    {
        if (m_format == OutputFormat::Csv)
            AppendCsv(out, date);
        else
            AppendFullRecord(out, date);
    }

private:
    static constexpr std::int32_t maxCount = static_cast<std::int32_t>(maxProductFigures);

    // ",N,DigitSum,average,caption\n": the part of a CSV row that N and DigitSum decide.
    static constexpr std::size_t csvRowEndCapacity = 48;
    using CsvRowEnd = ShortText<csvRowEndCapacity>;

    static std::size_t CsvRowEndIndex(std::int32_t count, std::int32_t digitSum)
    {
        return static_cast<std::size_t>((count - 1) * (9 * maxCount + 1) + digitSum);
    }

    // The date, the product, and the row's end for its N and DigitSum: from the product's figures
    // alone, with no record, points or labels. The row is put together in place and appended in
    // one piece; it has room for the date, the comma and the whole room of both short texts, so
    // that they are copied whole. Defined here, as it runs for every date.
    void AppendCsv(std::string &out, const CalendarDate &date) const
    {
        const ProductFigures figures = FiguresOf(KeyNumberOf(date.day, date.month) * date.year);
        ShortText<sizeof "dd.MM.yyyy," - 1 + maxProductFigures + csvRowEndCapacity> row;
        AppendDateText(row, date);
        row += ',';
        row += figures.text;
        row += m_csvRowEnds[CsvRowEndIndex(figures.count, figures.sum)];
        out += row.view();
    }

    // The row's end for N and DigitSum: the average to six decimals, the caption as a CSV field.
    static CsvRowEnd MakeCsvRowEnd(std::int32_t count, std::int32_t digitSum,
                                   char32_t decimalSeparator);
    void AppendFullRecord(std::string &out, const CalendarDate &date) const;

    OutputFormat m_format;
    char32_t m_separator;
    // A CSV row from N on, ",N,DigitSum,average,caption\n", depends on N and DigitSum alone, and
    // a run of a million dates meets the same few hundred: each is made once, for every N from 1
    // to 8 and every sum, indexed by CsvRowEndIndex. Empty for the other formats.
    std::vector<CsvRowEnd> m_csvRowEnds;
};
