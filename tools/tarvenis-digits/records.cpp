#include "tarvenis-digits/records.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Writers of short texts into a buffer of the caller's, each returning the end of what it wrote.

char *WriteText(char *out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

constexpr std::size_t longestNumber = sizeof "-2147483648" - 1;

char *WriteNumber(char *out, std::int32_t number)
{
    return std::to_chars(out, out + longestNumber, number).ptr;
}

// The field as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line break: at most 2 * size + 2 characters.
char *WriteCsvField(char *out, std::string_view field)
{
    // A plain scan: find_first_of would search the four characters once for each of the field's.
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(field.begin(), field.end(), special))
        return WriteText(out, field);
    *out++ = '"';
    for (const char c : field) {
        if (c == '"')
            *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

void AppendNumber(std::string &out, std::int32_t number)
{
    std::array<char, longestNumber> text;
    out.append(text.data(), WriteNumber(text.data(), number));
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

void AppendCsv(std::string &out, const CalendarDate &date, const BirthDigits &digits)
{
    // The row is put together in one buffer and appended in one piece: each of its small parts
    // appended on its own would cost a call to memcpy. The date has 10 characters, each number
    // at most 8, the average 8 and the quoted caption at most 24. The date is written here
    // rather than copied from a text, and the product is its digit text.
    std::array<char, 128> row;
    const auto count = static_cast<std::int32_t>(digits.Points.size());
    char *end = WriteDateText(row.data(), date);
    *end++ = ',';
    end = WriteText(end, digits.DigitText);
    *end++ = ',';
    end = WriteNumber(end, count);
    *end++ = ',';
    end = WriteNumber(end, digits.DigitSum);
    *end++ = ',';
    end = WriteAverage(end, digits.DigitSum, count);
    *end++ = ',';
    end = WriteCsvField(end, digits.AverageCaption);
    *end++ = '\n';
    out.append(row.data(), end);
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
        JsonObject object(out);
        object.text("date", dateText);
        object.text("KeyText", digits.KeyText);
        object.number("KeyNumber", digits.KeyNumber);
        object.number("Product", digits.Product);
        object.text("DigitText", digits.DigitText);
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

char *WriteAverage(char *out, std::int32_t digitSum, std::int32_t count)
{
    constexpr std::int32_t million = 1'000'000;
    // The integer quotient, in double, where a division by a variable is quicker: a quotient of
    // such small integers is either whole or at least 1/16 from the next whole number.
    const auto millionths = static_cast<std::int32_t>(
        static_cast<double>(2 * million * digitSum + count) / (2 * count));
    out = WriteNumber(out, millionths / million);
    *out = '.';
    std::int32_t rest = millionths % million;
    for (char *place = out + 6; place > out; --place, rest /= 10)
        *place = static_cast<char>('0' + rest % 10);
    return out + 7;
}

std::string FormatHeader(OutputFormat format)
{
    return format == OutputFormat::Csv ? "date,product,digit_count,digit_sum,average,caption\n"
                                       : "";
}

void AppendRecord(std::string &out, OutputFormat format, const CalendarDate &date,
                  const BirthDigits &digits)
{
    switch (format) {
    case OutputFormat::Table:
        AppendTable(out, DateText(date), digits);
        break;
    case OutputFormat::Csv:
        AppendCsv(out, date, digits);
        break;
    case OutputFormat::Json:
        AppendJson(out, DateText(date), digits);
        break;
    }
}
