#include "records.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

void AppendNumber(std::string &out, std::int32_t number)
{
    std::array<char, 16> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), number);
    out.append(text.data(), result.ptr);
}

void AppendDouble(std::string &out, double value, std::optional<int> decimals = std::nullopt)
{
    std::array<char, 32> text{};
    const auto end = text.data() + text.size();
    const auto result =
        decimals ? std::to_chars(text.data(), end, value, std::chars_format::fixed, *decimals)
                 : std::to_chars(text.data(), end, value); // shortest exact form
    out.append(text.data(), result.ptr);
}

void AppendCsvField(std::string &out, const std::string &field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendJsonString(std::string &out, const std::string &text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendJsonKey(std::string &out, const char *key)
{
    out += '"';
    out += key;
    out += "\":";
}

void AppendTable(std::string &out, const std::string &dateText, const BirthDigits &digits)
{
    out += dateText;
    out += ": ";
    out += digits.KeyText;
    out += " \u00D7 ";
    out += dateText.substr(6);
    out += " = ";
    out += digits.DigitText;
    out += '\n';
    for (const DigitPoint &point : digits.Points) {
        out += "  ";
        out += point.LabelText;
        out += '\n';
    }
    out += "  ";
    out += digits.AverageCaption;
    out += "\n\n";
}

void AppendCsv(std::string &out, const std::string &dateText, const BirthDigits &digits)
{
    out += dateText;
    out += ',';
    AppendNumber(out, digits.Product);
    out += ',';
    AppendNumber(out, static_cast<std::int32_t>(digits.Points.size()));
    out += ',';
    AppendNumber(out, digits.DigitSum);
    out += ',';
    AppendDouble(out, digits.Average, 6);
    out += ',';
    AppendCsvField(out, digits.AverageCaption);
    out += '\n';
}

void AppendJsonPoint(std::string &out, const DigitPoint &point)
{
    out += '{';
    AppendJsonKey(out, "Position");
    AppendNumber(out, point.Position);
    out += ',';
    AppendJsonKey(out, "Digit");
    AppendNumber(out, point.Digit);
    out += ',';
    AppendJsonKey(out, "Age");
    AppendNumber(out, point.Age);
    out += ',';
    AppendJsonKey(out, "CalendarYear");
    AppendNumber(out, point.CalendarYear);
    out += ',';
    AppendJsonKey(out, "LabelText");
    AppendJsonString(out, point.LabelText);
    out += '}';
}

void AppendJson(std::string &out, const std::string &dateText, const BirthDigits &digits)
{
    out += '{';
    AppendJsonKey(out, "date");
    AppendJsonString(out, dateText);
    out += ',';
    AppendJsonKey(out, "KeyText");
    AppendJsonString(out, digits.KeyText);
    out += ',';
    AppendJsonKey(out, "KeyNumber");
    AppendNumber(out, digits.KeyNumber);
    out += ',';
    AppendJsonKey(out, "Product");
    AppendNumber(out, digits.Product);
    out += ',';
    AppendJsonKey(out, "DigitText");
    AppendJsonString(out, digits.DigitText);
    out += ',';
    AppendJsonKey(out, "Points");
    out += '[';
    for (std::size_t i = 0; i < digits.Points.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonPoint(out, digits.Points[i]);
    }
    out += "],";
    AppendJsonKey(out, "DigitSum");
    AppendNumber(out, digits.DigitSum);
    out += ',';
    AppendJsonKey(out, "Average");
    AppendDouble(out, digits.Average);
    out += ',';
    AppendJsonKey(out, "AverageCaption");
    AppendJsonString(out, digits.AverageCaption);
    out += "}\n";
}

} // namespace

std::string FormatHeader(OutputFormat format)
{
    return format == OutputFormat::Csv ? "date,product,digit_count,digit_sum,average,caption\n"
                                       : "";
}

void AppendRecord(std::string &out, OutputFormat format, const std::string &dateText,
                  const BirthDigits &digits)
{
    switch (format) {
    case OutputFormat::Table:
        AppendTable(out, dateText, digits);
        break;
    case OutputFormat::Csv:
        AppendCsv(out, dateText, digits);
        break;
    case OutputFormat::Json:
        AppendJson(out, dateText, digits);
        break;
    }
}
