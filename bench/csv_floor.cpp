// The floor under `tarvenis-digits --format csv`: a plain loop that reads dates from standard
// input, computes the same columns and writes the same bytes straight into an output buffer. It
// shares no code with the calculator, and handles only what a benchmark feeds it: valid dates,
// one per line, without blanks, and the full stop as decimal separator.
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

int Number(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Write(std::string_view text)
{
    out = std::copy(text.begin(), text.end(), out);
}

void WriteNumber(int number)
{
    out = std::to_chars(out, output + sizeof output, number).ptr;
}

// Zeros first, to `width` figures.
void WriteFigures(int number, int width)
{
    for (int place = width - 1; place >= 0; --place, number /= 10)
        out[place] = static_cast<char>('0' + number % 10);
    out += width;
}

// "dd.MM.yyyy" or "yyyy-MM-dd" in, one CSV row out.
void WriteRow(std::string_view date)
{
    if (output + sizeof output - out < 128)
        Flush();
    const bool iso = date[4] == '-';
    const int day = Number(date.substr(iso ? 8 : 0, 2));
    const int month = Number(date.substr(iso ? 5 : 3, 2));
    const int year = Number(date.substr(iso ? 0 : 6, 4));

    WriteFigures(day, 2);
    Write(".");
    WriteFigures(month, 2);
    Write(".");
    WriteFigures(year, 4);
    Write(",");
    const char *const product = out;
    WriteNumber((100 * day + month) * year);
    const int count = static_cast<int>(out - product);
    int sum = 0;
    for (const char *figure = product; figure != out; ++figure)
        sum += *figure - '0';
    // Averages rounded to the nearest unit, exact halves up, in integers.
    const int millionths = (2'000'000 * sum + count) / (2 * count);
    const int tenths = (20 * sum + count) / (2 * count);
    Write(",");
    WriteNumber(count);
    Write(",");
    WriteNumber(sum);
    Write(",");
    WriteNumber(millionths / 1'000'000);
    Write(".");
    WriteFigures(millionths % 1'000'000, 6);
    Write(",\u0416\u0423 ");
    WriteNumber(tenths / 10);
    Write(".");
    WriteFigures(tenths % 10, 1);
    Write("\n");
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
