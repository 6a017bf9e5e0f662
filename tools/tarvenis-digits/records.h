#pragma once

#include "calculation/datetext.h"
#include "tarvenis-digits/csvrows.h"

#include <optional>
#include <string>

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
    void append(std::string &out, const CalendarDate &date) const;

private:
    OutputFormat m_format;
    char32_t m_separator;
    std::optional<CsvRowWriter> m_csv; // for the CSV format only
};
