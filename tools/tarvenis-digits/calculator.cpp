#include "tarvenis-digits/calculator.h"

#include "tarvenis-digits/dateinput.h"

DateCalculator::DateCalculator(OutputFormat format, char32_t decimalSeparator)
    : m_records(format, decimalSeparator)
{
}

void DateCalculator::ProcessArgument(std::string_view text, int argumentNumber,
                                     Results &results) const
{
    const std::string_view trimmed = TrimBlanks(text);
    if (const auto date = ParseDate(trimmed))
        m_records.Append(results.records, *date);
    else
        Reject(trimmed, false, "argument " + std::to_string(argumentNumber), results);
}

void DateCalculator::ProcessLine(const InputLine &line, std::int64_t lineNumber,
                                 Results &results) const
{
    const std::string_view trimmed = TrimBlanks(line.text);
    const auto date = line.cut ? std::nullopt : ParseDate(trimmed);
    if (date)
        m_records.Append(results.records, *date);
    else if (!trimmed.empty() || line.cut)
        Reject(trimmed, line.cut, "line " + std::to_string(lineNumber), results);
}

// `text` is trimmed; `cut` says that it went on beyond what is here.
void DateCalculator::Reject(std::string_view text, bool cut, const std::string &place,
                            Results &results)
{
    results.messages += programName;
    results.messages +=
        ": " + place + ": '" + QuoteForMessage(text, cut) + "' is not a valid date\n";
    results.sawInvalidDate = true;
}
