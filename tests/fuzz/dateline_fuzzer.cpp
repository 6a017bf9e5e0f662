// One input line of tarvenis-digits: trimming, parsing, quoting for messages, and, for a date
// that parses, the calculation and every output format.

#include "tarvenis-digits/dateinput.h"
#include "tarvenis-digits/records.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char *>(data), size);
    const std::string_view trimmed = TrimBlanks(line);
    const std::string quoted = QuoteForMessage(trimmed);
    if (quoted.size() > 64 * 4 + 3) // each character at most a four-byte escape, then "..."
        std::abort();
    const auto date = ParseDate(trimmed);
    if (!date)
        return 0;
    const std::string text = DateText(*date);
    if (trimmed[2] == '.' && text != trimmed) // dd.MM.yyyy reads back as written
        std::abort();
    const BirthDigits digits = CalculateBirthDigits(date->day, date->month, date->year);
    std::string out;
    for (const OutputFormat format : {OutputFormat::Table, OutputFormat::Csv, OutputFormat::Json})
        AppendRecord(out, format, *date, digits);
    return 0;
}
