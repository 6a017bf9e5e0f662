/*
 * Appends one record a date to the caller's string. A CSV date goes straight to the CsvRowWriter;
 * for the table and JSON, append first calculates a BirthDigits and then lays it out. JSON is
 * written directly into the output through JsonObject, with no tree in between, so members come
 * out in the order of the calls.
 */
#include "tarvenis-digits/records.h"

#include "calculation/birthdigits.h"

#include <array>
#include <charconv>

namespace {

void AppendNumber(std::string &out, std::int32_t number)
{
    std::array<char, 11> text; // "-2147483648"
    // to_chars writes no closing null; the pointer it returns marks the end of the text.
    out.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr);
}

// The shortest text that reads back as the same double.
void AppendDouble(std::string &out, double value)
{
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    out.append(text.data(), result.ptr);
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

// Writes one JSON object member by member, with the commas between them.
class JsonObject {
public:
    // The braces follow the object's lifetime, so it must be destroyed before anything is written
    // after it. Keys are written unescaped and must need no escaping.
    explicit JsonObject(std::string &out) : m_out(out) { m_out += '{'; }
    ~JsonObject() { m_out += '}'; }
    JsonObject(const JsonObject &) = delete;
    JsonObject &operator=(const JsonObject &) = delete;

    void number(const char *key, std::int32_t value) { AppendNumber(beginMember(key), value); }
    void number(const char *key, double value) { AppendDouble(beginMember(key), value); }
    void text(const char *key, const std::string &value)
    {
        AppendJsonString(beginMember(key), value);
    }
    // The caller appends the member's value to the returned text.
    std::string &beginMember(const char *key)
    {
        if (!m_empty)
            m_out += ',';
        m_empty = false;
        m_out += '"';
        m_out += key;
        m_out += "\":";
        return m_out;
    }

private:
    std::string &m_out;
    bool m_empty = true;
};

void AppendTable(std::string &out, const std::string &dateText, const BirthDigits &digits)
{
    out += dateText;
    out += ": ";
    out += digits.KeyText;
    out += " \u00D7 ";
    // The year starts at index 6 of "dd.MM.yyyy" and keeps its leading zeros, as in 0007.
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

void AppendJsonPoint(std::string &out, const DigitPoint &point)
{
    JsonObject object(out);
    object.number("Position", point.Position);
    object.number("Digit", point.Digit);
    object.number("Age", point.Age);
    object.number("CalendarYear", point.CalendarYear);
    object.text("LabelText", point.LabelText);
}

void AppendJson(std::string &out, const std::string &dateText, const BirthDigits &digits)
{
    {
        // The inner block ends the object before the line break is added; otherwise the closing
        // brace would land on the next line.
        JsonObject object(out);
        object.text("date", dateText);
        object.text("KeyText", digits.KeyText);
        object.number("KeyNumber", digits.KeyNumber);
        object.number("Product", digits.Product);
        object.text("DigitText", digits.DigitText);
        // This is `out` itself, not a separate text. Each point's own JsonObject closes before the
        // next comma, and the outer object already counts Points as a member, so DigitSum gets its
        // comma.
        std::string &points = object.beginMember("Points");
        points += '[';
        for (std::size_t i = 0; i < digits.Points.size(); ++i) {
            if (i > 0)
                points += ',';
            AppendJsonPoint(points, digits.Points[i]);
        }
        points += ']';
        object.number("DigitSum", digits.DigitSum);
        object.number("Average", digits.Average);
        object.text("AverageCaption", digits.AverageCaption);
    }
    out += '\n';
}

} // namespace

std::string FormatHeader(OutputFormat format)
{
    // Table and JSON have no header; the empty text can be appended all the same.
    return format == OutputFormat::Csv ? std::string(CsvRowWriter::header) : "";
}

RecordWriter::RecordWriter(OutputFormat format, char32_t decimalSeparator)
    : m_format(format), m_separator(decimalSeparator)
{
    // Built for CSV alone, as filling its table of row ends is work the other formats have no use
    // for.
    if (format == OutputFormat::Csv)
        m_csv.emplace(decimalSeparator);
}

void RecordWriter::append(std::string &out, const CalendarDate &date) const
{
    // The separator is not passed on here: the row ends already contain it.
    if (m_csv) {
        m_csv->appendRow(out, date);
        return;
    }
    const BirthDigits digits = CalculateBirthDigits(date.day, date.month, date.year, m_separator);
    if (m_format == OutputFormat::Table)
        AppendTable(out, DateText(date), digits);
    else
        AppendJson(out, DateText(date), digits);
}
