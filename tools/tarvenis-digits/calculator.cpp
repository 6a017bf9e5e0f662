#include "tarvenis-digits/calculator.h"

#include "calculation/datetext.h"
#include "calculation/outsidetext.h"

DateCalculator::DateCalculator(OutputFormat format, char32_t decimalSeparator)
    : m_records(format, decimalSeparator)
{
}

void DateCalculator::processArgument(std::string_view text, int argumentNumber,
                                     Results &results) const
{
    const std::string_view trimmed = TrimBlanks(text);
    if (const auto date = ParseDate(trimmed))
        m_records.append(results.records, *date);
    else
        reject(trimmed, false, "argument", argumentNumber, results);
}

// `text` is trimmed; `cut` says that it went on beyond what is here. The message names the place
// as "line 7" or "argument 2"; it is put together here, apart from the path of valid dates.
void DateCalculator::reject(std::string_view text, bool cut, std::string_view place,
                            std::int64_t number, Results &results)
{
    results.messages += programName;
    results.messages += ": ";
    results.messages += place;
    results.messages += ' ';
    results.messages += std::to_string(number);
    results.messages += ": '" + QuoteForMessage(text, cut) + "' is not a valid date\n";
    results.sawInvalidDate = true;
}
