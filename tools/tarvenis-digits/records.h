#pragma once

#include "birthdigits.h"

#include <string>

// The three output formats of the calculator. Each writer appends to a caller's buffer, so
// the caller decides when the text reaches the output.

enum class OutputFormat { Table, Csv, Json };

// Text that comes before the first record ("" where the format has none).
std::string FormatHeader(OutputFormat format);

// Appends one record: `dateText` and everything computed for that date.
void AppendRecord(std::string &out, OutputFormat format, const std::string &dateText,
                  const BirthDigits &digits);
