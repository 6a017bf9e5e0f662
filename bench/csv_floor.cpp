// The floor under `tarvenis-digits --format csv`: a plain loop that reads dates from standard
// input, computes the same columns and writes the same bytes, with fixed buffers and no
// allocation per date. It shares no code with the calculator, and handles only what a benchmark
// feeds it: valid dates, one per line, without blanks, and the full stop as decimal separator.
// Every number in a row is positive, so all of them are unsigned.
//
// Usage: csv_floor < dates > rows

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::size_t bufferSize = 1 << 16;

class Output {
public:
    void Write(std::string_view text)
    {
        if (m_used + text.size() > m_buffer.size())
            Flush();
        std::memcpy(m_buffer.data() + m_used, text.data(), text.size());
        m_used += text.size();
    }
    void Flush()
    {
        for (std::size_t done = 0; done < m_used;) {
            const ssize_t written = ::write(STDOUT_FILENO, m_buffer.data() + done, m_used - done);
            if (written <= 0)
                std::exit(3);
            done += static_cast<std::size_t>(written);
        }
        m_used = 0;
    }

private:
    std::array<char, bufferSize> m_buffer;
    std::size_t m_used = 0;
};

unsigned Figures(std::string_view text, std::size_t first, std::size_t count)
{
    unsigned value = 0;
    for (std::size_t i = first; i < first + count; ++i)
        value = 10 * value + (text[i] - '0');
    return value;
}

char *WriteNumber(char *out, unsigned number)
{
    return std::to_chars(out, out + 12, number).ptr;
}

// "dd.MM.yyyy" or "yyyy-MM-dd" in, one CSV row out.
void WriteRow(std::string_view date, Output &output)
{
    const bool iso = date[4] == '-';
    const unsigned day = iso ? Figures(date, 8, 2) : Figures(date, 0, 2);
    const unsigned month = iso ? Figures(date, 5, 2) : Figures(date, 3, 2);
    const unsigned year = iso ? Figures(date, 0, 4) : Figures(date, 6, 4);

    std::array<char, 96> row;
    char *out = row.data();
    const auto writeTwoFigures = [&out](unsigned value) {
        *out++ = static_cast<char>('0' + value / 10);
        *out++ = static_cast<char>('0' + value % 10);
    };
    writeTwoFigures(day);
    *out++ = '.';
    writeTwoFigures(month);
    *out++ = '.';
    writeTwoFigures(year / 100);
    writeTwoFigures(year % 100);
    *out++ = ',';
    char *const product = out;
    out = WriteNumber(out, (100 * day + month) * year);
    const auto count = static_cast<unsigned>(out - product);
    unsigned sum = 0;
    for (const char *figure = product; figure != out; ++figure)
        sum += static_cast<unsigned>(*figure - '0');
    *out++ = ',';
    out = WriteNumber(out, count);
    *out++ = ',';
    out = WriteNumber(out, sum);
    *out++ = ',';
    const unsigned millionths = (2'000'000 * sum + count) / (2 * count);
    out = WriteNumber(out, millionths / 1'000'000);
    *out++ = '.';
    // The six decimals, leading zeros included, from the last one back.
    unsigned rest = millionths % 1'000'000;
    for (int place = 5; place >= 0; --place, rest /= 10)
        out[place] = static_cast<char>('0' + rest % 10);
    out += 6;
    const unsigned tenths = (20 * sum + count) / (2 * count);
    static constexpr char captionLetters[] = "\u0416\u0423 ";
    *out++ = ',';
    out = std::copy(captionLetters, captionLetters + sizeof captionLetters - 1, out);
    *out++ = static_cast<char>('0' + tenths / 10);
    *out++ = '.';
    *out++ = static_cast<char>('0' + tenths % 10);
    *out++ = '\n';
    output.Write({row.data(), static_cast<std::size_t>(out - row.data())});
}

} // namespace

int main()
{
    static Output output;
    output.Write("date,product,digit_count,digit_sum,average,caption\n");
    std::array<char, bufferSize> input;
    std::size_t kept = 0;
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, input.data() + kept, input.size() - kept);
        if (got < 0)
            return 3;
        const std::size_t end = kept + static_cast<std::size_t>(got);
        std::size_t start = 0;
        while (const void *newline = std::memchr(input.data() + start, '\n', end - start)) {
            const auto at =
                static_cast<std::size_t>(static_cast<const char *>(newline) - input.data());
            WriteRow({input.data() + start, at - start}, output);
            start = at + 1;
        }
        if (got == 0) {
            if (start != end)
                WriteRow({input.data() + start, end - start}, output);
            break;
        }
        kept = end - start;
        std::memmove(input.data(), input.data() + start, kept);
    }
    output.Flush();
}
