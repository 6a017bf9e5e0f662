// The floor under `tarvenis-digits --format csv`: a plain loop that reads dates from standard
// input, computes the same columns and writes the same bytes straight into an output buffer,
// with fixed buffers and nothing allocated per date. It shares no code with the calculator, and
// handles only what a benchmark feeds it: valid dates, one per line, without blanks, and the full
// stop as decimal separator. Every number in a row is positive, so all of them are unsigned.
//
// Usage: csv_floor < dates > rows

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

char output[1 << 16];
char *out = output;

void Flush()
{
    std::fwrite(output, 1, static_cast<std::size_t>(out - output), stdout);
    out = output;
}

// The value of the `count` figures of `text` from `first` on.
unsigned Figures(std::string_view text, std::size_t first, std::size_t count)
{
    unsigned value = 0;
    for (std::size_t i = first; i < first + count; ++i)
        value = 10 * value + static_cast<unsigned>(text[i] - '0');
    return value;
}

void Write(std::string_view text)
{
    out = std::copy(text.begin(), text.end(), out);
}

// WriteRow leaves room for a row, and any unsigned has at most ten figures.
void WriteNumber(unsigned number)
{
    out = std::to_chars(out, out + 10, number).ptr;
}

// `number`, below 100, as two figures.
void WriteTwoFigures(unsigned number)
{
    *out++ = static_cast<char>('0' + number / 10);
    *out++ = static_cast<char>('0' + number % 10);
}

// "dd.MM.yyyy" or "yyyy-MM-dd" in, one CSV row out.
void WriteRow(std::string_view date)
{
    if (output + sizeof output - out < 128)
        Flush();
    const bool iso = date[4] == '-';
    const unsigned day = Figures(date, iso ? 8 : 0, 2);
    const unsigned month = Figures(date, iso ? 5 : 3, 2);
    const unsigned year = Figures(date, iso ? 0 : 6, 4);

    WriteTwoFigures(day);
    *out++ = '.';
    WriteTwoFigures(month);
    *out++ = '.';
    WriteTwoFigures(year / 100);
    WriteTwoFigures(year % 100);
    *out++ = ',';
    const char *const product = out;
    WriteNumber((100 * day + month) * year);
    const auto count = static_cast<unsigned>(out - product);
    unsigned sum = 0;
    for (const char *figure = product; figure != out; ++figure)
        sum += static_cast<unsigned>(*figure - '0');
    // Averages rounded to the nearest unit, exact halves up, in integers.
    const unsigned millionths = (2'000'000 * sum + count) / (2 * count);
    const unsigned tenths = (20 * sum + count) / (2 * count);
    *out++ = ',';
    WriteNumber(count);
    *out++ = ',';
    WriteNumber(sum);
    *out++ = ',';
    WriteNumber(millionths / 1'000'000);
    *out++ = '.';
    // The six decimals, zeros in front included, from the last one back.
    unsigned decimals = millionths % 1'000'000;
    for (int place = 5; place >= 0; --place, decimals /= 10)
        out[place] = static_cast<char>('0' + decimals % 10);
    out += 6;
    Write(",\u0416\u0423 ");
    *out++ = static_cast<char>('0' + tenths / 10);
    *out++ = '.';
    *out++ = static_cast<char>('0' + tenths % 10);
    *out++ = '\n';
}

} // namespace

int main()
{
    Write("date,product,digit_count,digit_sum,average,caption\n");
    char input[1 << 16];
    std::size_t kept = 0; // the start of a line that the last read cut
    while (const std::size_t got = std::fread(input + kept, 1, sizeof input - kept, stdin)) {
        const std::string_view lines(input, kept + got);
        std::size_t start = 0;
        for (std::size_t end; (end = lines.find('\n', start)) != std::string_view::npos;
             start = end + 1)
            WriteRow(lines.substr(start, end - start));
        kept = lines.size() - start;
        std::memmove(input, input + start, kept);
    }
    if (kept > 0)
        WriteRow({input, kept});
    Flush();
    return std::ferror(stdin) || std::fflush(stdout) != 0 ? 3 : 0;
}
