#pragma once

#include "tarvenis-digits/records.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The name that the program's messages begin with.
inline constexpr char programName[] = "tarvenis-digits";

// What a run of date texts produced, in input order: the records for standard output and the
// messages for standard error.
struct Results {
    std::string records;
    std::string messages;
    bool sawInvalidDate = false;

    // Empties the results for another run; the texts keep their capacity.
    void Clear()
    {
        records.clear();
        messages.clear();
        sawInvalidDate = false;
    }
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

private:
    OutputFormat m_format;
    char32_t m_separator;
};

// Computes block after block of lines on `threads` threads, each block whole on one of them, and
// hands each block's results to `write`, on the calling thread and in input order. `nextBlock`
// gives whole lines (the last line of the input may lack its newline), and nothing at the end;
// its text needs to last only until the next call. Lines are numbered from 1 across the blocks.
void ProcessLineBlocks(const DateCalculator &calculator,
                       const std::function<std::optional<std::string_view>()> &nextBlock,
                       const std::function<void(const Results &)> &write, unsigned threads);
