#include "calculator.h"

#include "birthdigits.h"
#include "dateinput.h"

#include <algorithm>
#include <thread>

namespace {

// Below this many bytes a share is not worth a thread of its own.
constexpr std::size_t smallestShare = 16 * 1024;

// Cuts `lines` into at most `count` shares of about equal size, each ending where a line ends.
std::vector<std::string_view> ShareOut(std::string_view lines, unsigned count)
{
    const std::size_t shareSize = std::max(smallestShare, lines.size() / std::max(count, 1u));
    std::vector<std::string_view> shares;
    while (!lines.empty()) {
        const std::size_t newline =
            shares.size() + 1 < count ? lines.find('\n', shareSize - 1) : std::string_view::npos;
        const std::size_t length = newline == std::string_view::npos ? lines.size() : newline + 1;
        shares.push_back(lines.substr(0, length));
        lines.remove_prefix(length);
    }
    return shares;
}

} // namespace

DateCalculator::DateCalculator(OutputFormat format, char32_t decimalSeparator)
    : m_format(format), m_separator(decimalSeparator)
{
}

void DateCalculator::Process(std::string_view text, const char *place, std::int64_t number,
                             Results &results) const
{
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty())
        return;
    const auto date = ParseDate(trimmed);
    if (!date) {
        results.messages += std::string(programName) + ": " + place + " " + std::to_string(number) +
                            ": '" + QuoteForMessage(trimmed) + "' is not a valid date\n";
        results.sawInvalidDate = true;
        return;
    }
    const BirthDigits digits =
        CalculateBirthDigits(date->day, date->month, date->year, m_separator);
    AppendRecord(results.records, m_format, DateText(*date), digits);
}

void DateCalculator::ProcessLines(std::string_view lines, std::int64_t firstLineNumber,
                                  Results &results) const
{
    // A plain search: for lines this short, memchr (string_view::find) costs more to set up
    // than it saves.
    std::int64_t number = firstLineNumber;
    for (auto start = lines.begin(); start != lines.end(); ++number) {
        const auto newline = std::find(start, lines.end(), '\n');
        Process(std::string_view(start, newline), "line", number, results);
        start = newline == lines.end() ? newline : newline + 1;
    }
}

std::vector<Results> DateCalculator::ProcessLinesInParallel(std::string_view lines,
                                                            std::int64_t firstLineNumber,
                                                            unsigned threads) const
{
    const std::vector<std::string_view> shares = ShareOut(lines, threads);
    std::vector<Results> results(shares.size());
    {
        std::vector<std::jthread> workers;
        std::int64_t lineNumber = firstLineNumber;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            if (i + 1 < shares.size())
                workers.emplace_back([this, share = shares[i], lineNumber, &result = results[i]] {
                    ProcessLines(share, lineNumber, result);
                });
            else // the last share is this thread's own
                ProcessLines(shares[i], lineNumber, results[i]);
            lineNumber += std::count(shares[i].begin(), shares[i].end(), '\n');
        }
    } // the workers are joined here
    return results;
}
