#pragma once

#include "calculation/birthdigits.h"
#include "tarvenis-digits/dateinput.h"

#include <cstdint>
#include <string>
#include <string_view>

// The three output formats of the calculator. Each writer appends to a caller's buffer, so
// the caller decides when the text reaches the output.

enum class OutputFormat { Table, Csv, Json };

// Writes digitSum / count (count from 1 to 8, digitSum from 0 to 9 * count) with six decimals
// and a full stop, as the double quotient would be written, from `out` on; returns the end. Worked
// out from the exact fraction: with a count of at most 8 the quotient is either a whole number of
// millionths or at least 1/14 of a millionth away from a rounding boundary, so no error of the
// double could move its text, and a general double-to-text conversion, the costliest step of a CSV
// row, is not needed.
char *WriteAverage(char *out, std::int32_t digitSum, std::int32_t count);

// Text that comes before the first record ("" where the format has none).
std::string FormatHeader(OutputFormat format);

// Appends one record: the date and everything computed for it.
void AppendRecord(std::string &out, OutputFormat format, const CalendarDate &date,
                  const BirthDigits &digits);
