#pragma once

#include "calculation/datetext.h"
#include "tarvenis-digits/records.h"
#include "tarvenis-digits/streams.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The name that the program's messages begin with.
inline constexpr char programName[] = "tarvenis-digits";

// What the dates produced so far, in input order: the records for standard output and the
// messages for standard error.
struct Results {
    std::string records;
    std::string messages;
    bool sawInvalidDate = false;
};

// Turns date texts into records of one format, and invalid ones into messages.
class DateCalculator {
public:
    DateCalculator(OutputFormat format, char32_t decimalSeparator);

    // A date given as an argument: blank text is an invalid date too.
    void processArgument(std::string_view text, int argumentNumber, Results &results) const;

    // A line of input, numbered from 1: a blank line is skipped. Defined here, as it runs for
    // every line of the input.
    void processLine(const InputLine &line, std::int64_t lineNumber, Results &results) const
    {
        const std::string_view trimmed = TrimBlanks(line.text);
        const auto date = line.cut ? std::nullopt : ParseDate(trimmed);
        if (date)
            m_records.append(results.records, *date);
        else if (!trimmed.empty() || line.cut)
            reject(trimmed, line.cut, "line", lineNumber, results);
    }

private:
    static void reject(std::string_view text, bool cut, std::string_view place, std::int64_t number,
                       Results &results);

    RecordWriter m_records;
};
