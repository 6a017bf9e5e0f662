// One input line of tarvenis-digits: trimming, parsing, quoting for messages, and, for a date
// that parses, the calculation and every output format, the CSV row checked against the record.

#include "calculation/birthdigits.h"
#include "calculation/datetext.h"
#include "calculation/outsidetext.h"
#include "tarvenis-digits/records.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char *>(data), size);
    const std::string_view trimmed = TrimBlanks(line);
    const std::string quoted = QuoteForMessage(trimmed);
    if (quoted.size() > 64 * 10 + 3) // each character at most a ten-byte escape, then "..."
        std::abort();
    for (const char c : quoted) // nothing that a terminal would obey
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            std::abort();
    const auto date = ParseDate(trimmed);
    if (!date)
        return 0;
    const std::string text = DateText(*date);
    if (trimmed.size() == 10 && trimmed[2] == '.' && text != trimmed) // dd.MM.yyyy as written
        std::abort();
    std::string out;
    for (const OutputFormat format : {OutputFormat::Table, OutputFormat::Json})
        RecordWriter(format, U',').append(out, *date);
    // The CSV row comes from the product's figures alone; the record must say the same.
    const BirthDigits digits = CalculateBirthDigits(date->day, date->month, date->year, U',');
    std::string row;
    RecordWriter(OutputFormat::Csv, U',').append(row, *date);
    const std::string expectedStart = text + "," + digits.DigitText + "," +
                                      std::to_string(digits.Points.size()) + "," +
                                      std::to_string(digits.DigitSum) + ",";
    const std::string expectedEnd = ",\"" + digits.AverageCaption + "\"\n";
    if (!row.starts_with(expectedStart) || !row.ends_with(expectedEnd))
        std::abort();
    return 0;
}
