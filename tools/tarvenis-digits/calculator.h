#pragma once

#include "records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The name that the program's messages begin with.
inline constexpr char programName[] = "tarvenis-digits";

// What a run of date texts produced, in input order: the records for standard output and the
// messages for standard error.
struct Results {
    std::string records;
    std::string messages;
    bool sawInvalidDate = false;
};

// Turns date texts into records of one format. It keeps no state between calls, so threads
// share one.
class DateCalculator {
public:
    DateCalculator(OutputFormat format, char32_t decimalSeparator);

    // One date text; `place` and `number` say where it came from ("line" 3, "argument" 2).
    // Blank text is skipped.
    void Process(std::string_view text, const char *place, std::int64_t number,
                 Results &results) const;

    // Lines ended by '\n' (the last may lack it), numbered from `firstLineNumber` on.
    void ProcessLines(std::string_view lines, std::int64_t firstLineNumber, Results &results) const;

    // The same as ProcessLines, with the lines shared out among up to `threads` threads. The
    // results come back in input order, one for each share.
    std::vector<Results> ProcessLinesInParallel(std::string_view lines,
                                                std::int64_t firstLineNumber,
                                                unsigned threads) const;

private:
    OutputFormat m_format;
    char32_t m_separator;
};
