// The command-line calculator: its parsing as functions, and the whole program as a process.

#include "calculation/birthdigits.h"
#include "calculation/characterclass.h"
#include "calculation/datetext.h"
#include "calculation/outsidetext.h"
#include "tarvenis-digits/calculator.h"
#include "tarvenis-digits/commandline.h"
#include "version/version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using namespace std::string_literals;

// The arguments come without the program's name, so the first element is argument 1. The vector
// parameter lets the tests write a plain braced list.
CommandLine Parse(const std::vector<std::string_view> &arguments)
{
    return ParseCommandLine(arguments);
}

// A CSV row is made from the product's figures alone, without the record; it must say what the
// full record says, for dates of every length of product and any separator.
TEST(Records, CsvRowsAgreeWithTheRecord)
{
    // A comma and a quotation mark force the caption into quotes, a full stop does not, and U+066B
    // takes two bytes in UTF-8.
    for (const char32_t separator : {U'.', U',', U'"', U'\u066B'}) {
        const RecordWriter writer(OutputFormat::Csv, separator);
        // The steps of 11 years and 6 days thin the calendar out but still visit each month.
        // Products start at 0101 × 1 = 101, three digits, and grow to eight.
        for (int year = 1; year <= 9999; year += 11) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; IsValidCalendarDate(day, month, year); day += 6) {
                    const BirthDigits digits = CalculateBirthDigits(day, month, year, separator);
                    // Rebuilds the CSV field independently of the writer: quotation marks are
                    // doubled, then the field is enclosed if it holds a comma or a quotation mark.
                    // With the separator " the caption ЖУ 3"4 becomes "ЖУ 3""4".
                    std::string caption;
                    for (const char c : digits.AverageCaption)
                        caption += c == '"' ? "\"\"" : std::string(1, c);
                    if (caption.find_first_of(",\"") != std::string::npos)
                        caption = '"' + caption + '"';
                    // to_chars writes a full stop whatever the locale or the chosen separator. The
                    // average of digits is at most 9, so six decimals need 8 characters and 16 are
                    // enough.
                    std::array<char, 16> average;
                    char *const averageEnd =
                        std::to_chars(average.data(), average.data() + average.size(),
                                      digits.Average, std::chars_format::fixed, 6)
                            .ptr;
                    const std::string expected =
                        DateText({day, month, year}) + "," + digits.DigitText + "," +
                        std::to_string(digits.Points.size()) + "," +
                        std::to_string(digits.DigitSum) + "," +
                        std::string(average.data(), averageEnd) + "," + caption + "\n";
                    // A new string for each date, because append adds to what is already there.
                    std::string row;
                    writer.append(row, {day, month, year});
                    // ASSERT rather than EXPECT: a wrong rule would otherwise be reported for
                    // thousands of dates.
                    ASSERT_EQ(row, expected);
                }
            }
        }
    }
}

// Input of many reads: dates of every form, blank and CRLF lines, bad lines at irregular places,
// a line far longer than the reader keeps, and no newline at the very end.
std::string MixedLines()
{
    std::string lines;
    // Counts the generated dates from 0 and chooses each line's form. The overlong line below is
    // not counted.
    int line = 0;
    for (int year = 1; year <= 9999; year += 13) {
        for (int month = 1; month <= 12; ++month) {
            // Eight days a month, 1 to 29, so 96 lines a year. The 29th of February is generated
            // in common years as well, which adds bad lines besides the planned ones.
            for (int day = 1; day <= 31; day += 4, ++line) {
                char text[32];
                if (line % 997 == 0)
                    std::snprintf(text, sizeof text, "%02d.%02d.%04d\n", 30, 2, year);
                else if (line % 3 == 0)
                    std::snprintf(text, sizeof text, "%04d-%02d-%02d\r\n", year, month, day);
                else if (line % 101 == 0)
                    std::snprintf(text, sizeof text, " \t\n");
                else
                    std::snprintf(text, sizeof text, " %02d.%02d.%04d\n", day, month, year);
                lines += text;
            }
        }
        // The year has to be one the loop reaches: 1 + 13 * 385 = 5006. Changing the start or the
        // step may drop the long line without notice, and it moves the line number that
        // ReadsLongInputWithoutLosingALine expects.
        if (year == 5006)
            lines += std::string(300'000, 'x') + "\n";
    }
    lines += "31.12.9999";
    return lines;
}

TEST(CommandLine, ReadsOptionsAndOperands)
{
    // Both ways to give a value appear, as the next argument and after an equals sign. A single
    // "-" is an operand, and "--" ends the options, so the "--help" after it is an operand too and
    // must not set showHelp.
    const CommandLine line =
        Parse({"--format", "csv", "05.07.1985", "--decimal-separator=,", "-", "--", "--help"});
    EXPECT_EQ(line.usageError, "");
    EXPECT_EQ(line.format, OutputFormat::Csv);
    EXPECT_EQ(line.decimalSeparator, U',');
    EXPECT_FALSE(line.showHelp);
    ASSERT_EQ(line.operands.size(), 3u);
    // Numbers start at 1 and count options and their values, so the date after "--format csv" is
    // argument 3. Messages name operands by this number.
    EXPECT_EQ(line.operands[0].argumentNumber, 3);
    EXPECT_EQ(line.operands[1].text, "-");
    EXPECT_EQ(line.operands[2].text, "--help");
    EXPECT_EQ(Parse({"--format=json"}).format, OutputFormat::Json);
    EXPECT_TRUE(Parse({"--version"}).showVersion);
}

TEST(CommandLine, RejectsMalformedOptions)
{
    // In turn: an unknown format, a missing value, an empty separator, one of two characters, two
    // unknown options, and a value for an option that takes none.
    const std::vector<std::vector<std::string_view>> malformed = {{"--format", "xml"},
                                                                  {"--format"},
                                                                  {"--decimal-separator", ""},
                                                                  {"--decimal-separator", ".,"},
                                                                  {"--verbose"},
                                                                  {"-x"},
                                                                  {"--help=yes"}};
    for (const auto &arguments : malformed)
        EXPECT_NE(Parse(arguments).usageError, "") << arguments.front();
}

// A separator that would break a line of the table, hide itself, read as a figure or change the
// character before it is refused, with the reason; a letter, punctuation or symbol goes.
TEST(CommandLine, TakesOnlyAVisibleCharacterThatIsNoFigureAsDecimalSeparator)
{
    // Each entry pairs a separator with the reason expected at the end of the message. The reason
    // names the code point, so the user can identify a character that does not show.
    const struct {
        std::string_view separator;
        const char *reason;
    } refused[] = {
        {"5", "U+0035 is a figure"},
        {"\u0665", "U+0665 is a figure"}, // Arabic-Indic five
        {"\u00BD", "U+00BD is a figure"}, // one half
        {"\u2167", "U+2167 is a figure"}, // Roman numeral eight
        {"\u0301", "U+0301 is a combining or enclosing mark"},
        {"\u20DD", "U+20DD is a combining or enclosing mark"},
        {"\u0903", "U+0903 is a combining or enclosing mark"},
        {"\n", "U+000A is invisible"},
        {"\x7f", "U+007F is invisible"},
        {"\u009B", "U+009B is invisible"},
        {"\u200B", "U+200B is invisible"},
        {"\u202E", "U+202E is invisible"},
        {"\uFEFF", "U+FEFF is invisible"},
        {"\u2028", "U+2028 is invisible"},
        {" ", "U+0020 is invisible"},
        {"\u00A0", "U+00A0 is invisible"},
        {"\u3000", "U+3000 is invisible"},
        {"\u3164", "U+3164 is invisible"}, // Hangul filler
        {"\u115F", "U+115F is invisible"},
        {"\uFFA0", "U+FFA0 is invisible"},
        {"\u2800", "U+2800 is invisible"}, // blank Braille pattern
        {"\U000E0041", "U+E0041 is invisible"},
        {"\u0378", "U+0378 is no assigned character"},
        {"\uFFFE", "U+FFFE is no assigned character"},
        {"\uFDD0", "U+FDD0 is no assigned character"},
        {"\U0010FFFF", "U+10FFFF is no assigned character"},
        {"\uE000", "U+E000 is a private-use character"},
        {"\U000F0000", "U+F0000 is a private-use character"},
    };
    for (const auto &c : refused) {
        const std::string error = Parse({"--decimal-separator", c.separator}).usageError;
        EXPECT_NE(error.find("must be a visible character that is not a figure: "s + c.reason),
                  std::string::npos)
            << error;
        // The refused character must not appear raw: a newline given as separator would split the
        // message in two.
        EXPECT_EQ(error.find_first_of("\n\r\t"), std::string::npos);
    }
    // The limit is one character, not one byte: the last of these takes four bytes in UTF-8.
    for (const std::string_view separator :
         {",", "\"", "\u00B7", "\u066B", "\u2396", "\u0416", "\U0001F600"})
        EXPECT_EQ(Parse({"--decimal-separator", separator}).usageError, "") << separator;
}

// Runs the calculator with `input` on standard input; stdout and stderr are captured whole.
struct Outcome {
    int exitCode = -1; // -1 when ended by a signal
    // Stays 0 when the program exits by itself, and in each Windows outcome.
    int signal = 0;
    std::string out;
    std::string err;
};

// How the calculator's streams are set up beyond the input text.
struct Streams {
    bool closedInput = false;    // no standard input at all
    bool closedOutput = false;   // standard output a pipe whose reading end is closed
    bool sigpipeIgnored = false; // the caller ignores SIGPIPE, which a child inherits
};

// Binary mode keeps carriage returns, so a test notices any that were added. A file that cannot be
// opened gives an empty string, just like an empty file.
std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

#ifdef _WIN32
std::wstring Wide(const std::string &utf8)
{
    // The first call only measures, the second converts. The length is passed explicitly, so no
    // terminator is counted, and an empty string yields size 0 and an empty result.
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// One argument of a command line, quoted so that the C runtime of the child reads it back as it
// was: backslashes are literal except before a quotation mark, where each is doubled and the
// mark escaped.
std::wstring QuotedArgument(const std::wstring &argument)
{
    // An empty argument must be quoted, or it would vanish from the command line and shift the
    // numbers of those after it.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // The backslashes held back are written once it is known what follows them. Before a
        // quotation mark n of them become 2n + 1: a\"b turns into a\\\"b inside the outer quotes.
        // Before another character they stay as they are.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes at the end stand before the closing quotation mark, so they are doubled as well;
    // otherwise the last one would escape it.
    quoted.append(2 * backslashes, L'\\');
    quoted += L'"';
    return quoted;
}

// A handle that the child inherits, closed when the object goes.
class InheritedHandle {
public:
    InheritedHandle() = default;
    explicit InheritedHandle(HANDLE handle) : m_handle(handle) {}
    ~InheritedHandle()
    {
        // Both values mean that there is nothing to close: null stands for no handle, and
        // CreateFileW reports failure with INVALID_HANDLE_VALUE.
        if (m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    // A copy would close the same handle a second time.
    InheritedHandle(const InheritedHandle &) = delete;
    InheritedHandle &operator=(const InheritedHandle &) = delete;
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle = nullptr;
};

// The TRUE makes handles created with these attributes inheritable; the files and the pipe both
// need it to reach the child.
SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

// Sharing lets ReadFile open "err" while Run still holds its own handle to it.
HANDLE OpenFile(const std::filesystem::path &path, DWORD access, DWORD creation)
{
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                       creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs the program with the given standard handles (a null input handle: none) and returns its
// exit code, or -1 when it could not be started.
int RunWithHandles(std::vector<std::string> arguments, HANDLE input, HANDLE output, HANDLE error)
{
    // The program's path comes first, because the child takes the first item of its command line
    // as argv[0].
    std::wstring commandLine = QuotedArgument(Wide(TARVENIS_DIGITS_PATH));
    for (const std::string &argument : arguments)
        commandLine += L' ' + QuotedArgument(Wide(argument));
    // The three handles take effect only with STARTF_USESTDHANDLES, and only because
    // CreateProcessW is told to let the child inherit. It may write to the command line it gets,
    // hence the modifiable buffer of commandLine.data().
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return -1;
    CloseHandle(process.hThread);
    // There is no time limit, so a calculator that hangs makes the test hang.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
#endif

// Gives each test a folder of its own with the files "in", "out" and "err". Run writes the input,
// starts the calculator on these files, waits for its end and reads the results back. With files
// neither side can block on a full pipe, however long the input; a pipe is used only to play an
// output whose reader is gone.
class CalculatorProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path temporary = std::filesystem::temp_directory_path();
        // create_directory returns false for a folder that already exists, and then another random
        // name is tried. So the folder is one this test made, which matters because TearDown
        // deletes it with all it holds.
        for (int attempt = 0; m_folder.empty() && attempt < 1000; ++attempt) {
            const auto candidate =
                temporary / ("tarvenis-digits-test-" + std::to_string(std::random_device()()));
            if (std::filesystem::create_directory(candidate))
                m_folder = candidate;
        }
        ASSERT_FALSE(m_folder.empty());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    Outcome Run(std::vector<std::string> arguments, const std::string &input = "",
                Streams streams = {})
    {
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and the file closed before the program opens it.
        std::ofstream(m_folder / "in", std::ios::binary) << input;
#ifdef _WIN32
        const InheritedHandle in(
            streams.closedInput ? nullptr : OpenFile(m_folder / "in", GENERIC_READ, OPEN_EXISTING));
        const InheritedHandle err(OpenFile(m_folder / "err", GENERIC_WRITE, CREATE_ALWAYS));
        HANDLE output = nullptr;
        HANDLE outputReader = nullptr;
        // The reading end of the pipe is closed before the program starts to write.
        if (streams.closedOutput && CreatePipe(&outputReader, &output, &inheritable, 0))
            CloseHandle(outputReader);
        else if (!streams.closedOutput)
            output = OpenFile(m_folder / "out", GENERIC_WRITE, CREATE_ALWAYS);
        // The lambda limits the life of `out`: the output handle is closed before "out" is read
        // below.
        const int exitCode = [&] {
            const InheritedHandle out(output);
            return RunWithHandles(std::move(arguments), in.get(), out.get(), err.get());
        }();
        return {exitCode, 0, streams.closedOutput ? "" : ReadFile(m_folder / "out"),
                ReadFile(m_folder / "err")};
#else
        // If the pipe cannot be made, the outcome keeps exit code -1 and signal 0, which no test
        // accepts as success.
        int outputPipe[2] = {-1, -1};
        if (streams.closedOutput && ::pipe(outputPipe) != 0)
            return {};
        const pid_t child = ::fork();
        // From here to _exit the code runs in the child, which prepares its own descriptors and
        // then becomes the calculator. The parent goes on after the block.
        if (child == 0) {
            if (streams.closedInput)
                ::close(STDIN_FILENO);
            else
                Redirect(m_folder / "in", STDIN_FILENO, O_RDONLY);
            // The child must drop the reading end it got from fork. While it held that end, the
            // pipe would still have a reader, and writing would block instead of failing.
            if (streams.closedOutput) {
                ::close(outputPipe[0]);
                ::dup2(outputPipe[1], STDOUT_FILENO);
            } else {
                Redirect(m_folder / "out", STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
            }
            Redirect(m_folder / "err", STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
            // An ignored signal stays ignored across execv, so the calculator starts in the state
            // that a caller ignoring SIGPIPE would hand down.
            if (streams.sigpipeIgnored)
                std::signal(SIGPIPE, SIG_IGN);
            // execv asks for pointers to modifiable characters but does not write to them, hence
            // the cast. The other pointers refer to the strings in `arguments`, which live until
            // the program is replaced.
            std::vector<char *> argv{const_cast<char *>(TARVENIS_DIGITS_PATH)};
            for (std::string &argument : arguments)
                argv.push_back(argument.data());
            // The list must end with a null pointer. execv returns only when it fails; _exit then
            // leaves with 127, the shell's code for a command not found, without running the test
            // program's exit handlers in the child.
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        // The parent's copies have to go as well: writing to the pipe fails only when no process
        // holds its reading end.
        if (streams.closedOutput) {
            ::close(outputPipe[0]);
            ::close(outputPipe[1]);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // The two fields exclude each other: an exit code with signal 0, or -1 with the number of
        // the signal.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                WIFSIGNALED(status) ? WTERMSIG(status) : 0,
                streams.closedOutput ? "" : ReadFile(m_folder / "out"), ReadFile(m_folder / "err")};
#endif
    }

private:
#ifndef _WIN32
    static void Redirect(const std::filesystem::path &path, int descriptor, int flags)
    {
        // 0600 applies only when the file is created. With standard input closed, open may return
        // descriptor 0 itself; closing it after dup2 leaves standard input closed again, as the
        // test wants.
        const int file = ::open(path.c_str(), flags, 0600);
        ::dup2(file, descriptor);
        ::close(file);
    }
#endif

    // Empty until SetUp has made the folder; its loop uses that as the sign to go on trying.
    std::filesystem::path m_folder;
};

TEST_F(CalculatorProcess, WritesATable)
{
    // With no operands at all the program reads standard input.
    const Outcome outcome = Run({}, "05.07.1985\n");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, "05.07.1985: 0507 \u00D7 1985 = 1006395\n"
                           "  11 - 1996\u0433.\n"
                           "  20 - 2005\u0433.\n"
                           "  30 - 2015\u0433.\n"
                           "  46 - 2031\u0433.\n"
                           "  53 - 2038\u0433.\n"
                           "  69 - 2054\u0433.\n"
                           "  75 - 2060\u0433.\n"
                           "  \u0416\u0423 3.4\n\n");
}

TEST_F(CalculatorProcess, WritesCsvQuotingTheCaptionWhenNeeded)
{
    const std::string header = "date,product,digit_count,digit_sum,average,caption\n";
    // One input for several rules: blanks and the CR around a date are dropped, an empty line is
    // skipped without a message, the year may come first, and the last line needs no newline. In
    // the last row 18 / 8 = 2.25 becomes 2.3 in the caption, so a half is rounded up.
    Outcome outcome = Run({"--format", "csv"}, "  05.07.1985 \r\n\n1979-12-25\n29.07.4000");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, header + "05.07.1985,1006395,7,24,3.428571,\u0416\u0423 3.4\n"
                                    "25.12.1979,4971248,7,35,5.000000,\u0416\u0423 5.0\n"
                                    "29.07.4000,11628000,8,18,2.250000,\u0416\u0423 2.3\n");
    // Only the caption takes the chosen separator. The average column keeps its full stop, so the
    // number never needs quoting.
    outcome = Run({"--format=csv", "--decimal-separator", ",", "05.07.1985"});
    EXPECT_EQ(outcome.out, header + "05.07.1985,1006395,7,24,3.428571,\"\u0416\u0423 3,4\"\n");
    outcome = Run({"--format=csv", "--decimal-separator", "\"", "05.07.1985"});
    EXPECT_EQ(outcome.out, header + "05.07.1985,1006395,7,24,3.428571,\"\u0416\u0423 3\"\"4\"\n");
}

TEST_F(CalculatorProcess, WritesJsonLines)
{
    // The backslash as separator checks the escaping: it is doubled in AverageCaption, while the
    // number in Average keeps its full stop. The second date checks a short year: the date is
    // written with four digits, 0985, but 985 + 14 = 999 stands in the label without a leading
    // zero. KeyText keeps the zero that KeyNumber loses.
    const Outcome outcome =
        Run({"--format", "json", "--decimal-separator", "\\", "31.12.5000", "0985-07-05"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out,
              R"({"date":"31.12.5000","KeyText":"3112","KeyNumber":3112,"Product":15560000,)"
              R"("DigitText":"15560000","Points":[)"
              R"({"Position":1,"Digit":1,"Age":11,"CalendarYear":5011,"LabelText":"11 - 5011г."},)"
              R"({"Position":2,"Digit":5,"Age":25,"CalendarYear":5025,"LabelText":"25 - 5025г."},)"
              R"({"Position":3,"Digit":5,"Age":35,"CalendarYear":5035,"LabelText":"35 - 5035г."},)"
              R"({"Position":4,"Digit":6,"Age":46,"CalendarYear":5046,"LabelText":"46 - 5046г."},)"
              R"({"Position":5,"Digit":0,"Age":50,"CalendarYear":5050,"LabelText":"50 - 5050г."},)"
              R"({"Position":6,"Digit":0,"Age":60,"CalendarYear":5060,"LabelText":"60 - 5060г."},)"
              R"({"Position":7,"Digit":0,"Age":70,"CalendarYear":5070,"LabelText":"70 - 5070г."},)"
              R"({"Position":8,"Digit":0,"Age":80,"CalendarYear":5080,"LabelText":"80 - 5080г."}],)"
              R"("DigitSum":17,"Average":2.125,"AverageCaption":"ЖУ 2\\1"})"
              "\n"
              R"({"date":"05.07.0985","KeyText":"0507","KeyNumber":507,"Product":499395,)"
              R"("DigitText":"499395","Points":[)"
              R"({"Position":1,"Digit":4,"Age":14,"CalendarYear":999,"LabelText":"14 - 999г."},)"
              R"({"Position":2,"Digit":9,"Age":29,"CalendarYear":1014,"LabelText":"29 - 1014г."},)"
              R"({"Position":3,"Digit":9,"Age":39,"CalendarYear":1024,"LabelText":"39 - 1024г."},)"
              R"({"Position":4,"Digit":3,"Age":43,"CalendarYear":1028,"LabelText":"43 - 1028г."},)"
              R"({"Position":5,"Digit":9,"Age":59,"CalendarYear":1044,"LabelText":"59 - 1044г."},)"
              R"({"Position":6,"Digit":5,"Age":65,"CalendarYear":1050,"LabelText":"65 - 1050г."}],)"
              R"("DigitSum":39,"Average":6.5,"AverageCaption":"ЖУ 6\\5"})"
              "\n");
}

TEST_F(CalculatorProcess, ReportsInvalidDatesAndGoesOn)
{
    Outcome outcome = Run({"--format", "csv"}, "05.07.1985\n31.02.2001\n\n\tx\x01y \n25.12.1979\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "tarvenis-digits: line 2: '31.02.2001' is not a valid date\n"
                           "tarvenis-digits: line 4: 'x\\x01y' is not a valid date\n");
    EXPECT_NE(outcome.out.find("05.07.1985,"), std::string::npos);
    EXPECT_NE(outcome.out.find("25.12.1979,"), std::string::npos);

    // "-" stands for standard input among the other operands and takes a number of its own, so the
    // last date is argument 5. A year of two digits is refused, not completed.
    outcome = Run({"--format", "csv", "29.02.2001", "-", "1.1.20"}, "05.07.1985\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "tarvenis-digits: argument 3: '29.02.2001' is not a valid date\n"
                           "tarvenis-digits: argument 5: '1.1.20' is not a valid date\n");
    EXPECT_NE(outcome.out.find("05.07.1985,"), std::string::npos);
}

// Every byte of the input is read as it is, a Ctrl+Z (0x1A) too, and every character of the
// arguments, and the output has no CR added before its newlines.
TEST_F(CalculatorProcess, ReadsBytesAndArgumentsAsTheyAre)
{
    const Outcome outcome =
        Run({"--format", "csv", "--decimal-separator", "\u066B", "-", "\u0434\u0430\u0442\u0430"},
            "05.07.1985\r\n\x1A\n25.12.1979\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "date,product,digit_count,digit_sum,average,caption\n"
                           "05.07.1985,1006395,7,24,3.428571,\u0416\u0423 3\u066B4\n"
                           "25.12.1979,4971248,7,35,5.000000,\u0416\u0423 5\u066B0\n");
    EXPECT_EQ(outcome.err,
              "tarvenis-digits: line 2: '\\x1A' is not a valid date\n"
              "tarvenis-digits: argument 6: '\u0434\u0430\u0442\u0430' is not a valid date\n");
}

// Arguments reach the program as they were given, whatever quoting the system's command line
// needs for spaces, quotation marks and backslashes.
TEST_F(CalculatorProcess, TakesArgumentsWithQuotesAndBackslashesAsTheyAre)
{
    // Mixes blanks, quotation marks and backslashes in the places where quoting rules differ:
    // before a quotation mark, at the end, and elsewhere. None is a date, so each one comes back
    // in a message that shows what arrived.
    const std::vector<std::string> arguments = {"a b", "\"",    "a\"b",      "a\\b", "a\\\"b",
                                                "a\\", "a\\\\", "\\\"a b\\", "\t"};
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.exitCode, 1);
    std::string expected;
    // The expected text uses the program's own trimming and quoting, so this test checks only how
    // arguments are passed. The tab, for instance, is trimmed to ''.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        expected += "tarvenis-digits: argument " + std::to_string(i + 1) + ": '" +
                    QuoteForMessage(TrimBlanks(arguments[i])) + "' is not a valid date\n";
    EXPECT_EQ(outcome.err, expected);
}

// What the calculator makes of `input` line by line: the reference for whole runs.
Results ProcessEachLine(std::string_view input, OutputFormat format)
{
    // The full stop matches the program's separator when no option is given.
    const DateCalculator calculator(format, U'.');
    Results results;
    std::int64_t lineNumber = 0;
    while (!input.empty()) {
        // Without a further newline, find returns npos and substr takes the rest.
        const std::string_view line = input.substr(0, input.find('\n'));
        // The 1 is for the newline. The last line may have none, and the minimum keeps
        // remove_prefix from going past the end. A newline at the very end leaves nothing, so it
        // adds no empty line.
        input.remove_prefix(std::min(input.size(), line.size() + 1));
        const bool cut = line.size() > longestDateLine;
        // A long line is passed as its first longestDateLine bytes with the flag set, so the
        // calculator can report it as shortened.
        calculator.processLine({line.substr(0, longestDateLine), cut}, ++lineNumber, results);
    }
    return results;
}

TEST_F(CalculatorProcess, ReadsLongInputWithoutLosingALine)
{
    const std::string lines = MixedLines();
    // JSON output has no header line, so the program's output can be compared with the records
    // directly.
    const Results expected = ProcessEachLine(lines, OutputFormat::Json);

    const Outcome outcome = Run({"--format", "json"}, lines);
    EXPECT_EQ(outcome.exitCode, 1);
    // A plain comparison, because EXPECT_EQ would print both texts, here very long ones, on a
    // difference.
    EXPECT_TRUE(outcome.out == expected.records) << "records differ";
    EXPECT_EQ(outcome.err, expected.messages);
    // The years 1 to 5006 in steps of 13 are 386, each with 96 lines: 37056 lines stand before the
    // long one. The message shows 64 characters of it.
    EXPECT_NE(outcome.err.find("line 37057: '" + std::string(64, 'x') + "...'"), std::string::npos);
}

// A long line between two dates, at lengths around what the reader keeps of a line and what it
// reads at once, and far beyond: the dates around it come out, and the line is reported as what
// it is, a date only when it fits.
TEST_F(CalculatorProcess, LinesOfAnyLengthCostOnlyTheirMessage)
{
    constexpr std::size_t kept = longestDateLine;
    constexpr std::size_t read = 1 << 16;
    const std::string header = "date,product,digit_count,digit_sum,average,caption\n";
    const std::string before = "05.07.1985,1006395,7,24,3.428571,\u0416\u0423 3.4\n";
    const std::string after = "25.12.1979,4971248,7,35,5.000000,\u0416\u0423 5.0\n";
    const std::string padded = "29.07.4000,11628000,8,18,2.250000,\u0416\u0423 2.3\n";
    // The first date and its newline take 11 bytes. A second line of read - 11 bytes thus ends
    // exactly at byte 65536 with its newline beyond, and one of read - 10 bytes crosses that
    // border by a single byte.
    for (const std::size_t length :
         {kept - 1, kept, kept + 1, read - 11, read - 10, read, read + kept, read + kept + 1,
          3 * read + 7, std::size_t{20'000'000}}) {
        for (const bool finalNewline : {true, false}) {
            SCOPED_TRACE("length " + std::to_string(length) +
                         (finalNewline ? " with" : " without") + " a final newline");
            // A date with blanks after it up to the length, and the same length of letters.
            const std::string date = "29.07.4000" + std::string(length - 10, ' ');
            // The Cyrillic letter takes two bytes, so length - 2 further letters make exactly
            // `length` bytes. The message counts characters instead: that letter and 63 more are
            // 64.
            const std::string letters = "\u0416" + std::string(length - 2, 'y');
            const std::string ending = finalNewline ? "\n" : "";
            const Outcome outcome = Run({"--format", "csv"}, "05.07.1985\n" + date + "\n" +
                                                                 letters + "\n25.12.1979" + ending);
            // A line of exactly `kept` bytes still fits. One byte more and the date is refused,
            // although only blanks were cut off, and the message shows it with dots but without
            // those blanks.
            const bool dateFits = length <= kept;
            EXPECT_EQ(outcome.exitCode, 1);
            EXPECT_EQ(outcome.out, header + before + (dateFits ? padded : "") + after);
            const std::string lettersMessage = "tarvenis-digits: line 3: '\u0416" +
                                               std::string(63, 'y') + "...' is not a valid date\n";
            EXPECT_EQ(outcome.err,
                      dateFits ? lettersMessage
                               : "tarvenis-digits: line 2: '29.07.4000...' is not a valid date\n" +
                                     lettersMessage);
        }
    }
}

TEST_F(CalculatorProcess, SkipsAByteOrderMarkOnlyAtTheStart)
{
    const std::string bom = "\xEF\xBB\xBF";
    Outcome outcome = Run({"--format", "csv"}, bom + "05.07.1985\n" + bom + "25.12.1979\n");
    EXPECT_EQ(outcome.exitCode, 1);
    // The newline in front is that of the header, so the row starts with the date itself and no
    // mark was carried over.
    EXPECT_NE(outcome.out.find("\n05.07.1985,"), std::string::npos);
    EXPECT_EQ(outcome.out.find("25.12.1979"), std::string::npos);
    EXPECT_EQ(outcome.err, "tarvenis-digits: line 2: '\\uFEFF25.12.1979' is not a valid date\n");

    // An argument is not the start of a stream, so a mark there is not skipped.
    outcome = Run({"--format", "csv", bom + "05.07.1985"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err,
              "tarvenis-digits: argument 3: '\\uFEFF05.07.1985' is not a valid date\n");
}

TEST_F(CalculatorProcess, AnEmptyArgumentIsAnInvalidDate)
{
    // Unlike a blank line of input, which is skipped, an empty or blank argument is reported.
    const Outcome outcome = Run({"--format", "csv", "05.07.1985", "", " \t"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.out.find("05.07.1985,"), std::string::npos);
    EXPECT_EQ(outcome.err, "tarvenis-digits: argument 4: '' is not a valid date\n"
                           "tarvenis-digits: argument 5: '' is not a valid date\n");
}

TEST_F(CalculatorProcess, EscapesTerminalControlsInMessages)
{
    // The literals are split because a hexadecimal escape takes in all hex digits that follow:
    // unsplit, \x9B would swallow the 2. U+009B followed by 2J clears the screen on terminals that
    // obey it, and U+202E makes the text after it run from right to left.
    const Outcome outcome = Run({"\xC2\x9B"
                                 "2J",
                                 "\xE2\x80\xAE"
                                 "5891.70.50"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err,
              "tarvenis-digits: argument 1: '\\u009B2J' is not a valid date\n"
              "tarvenis-digits: argument 2: '\\u202E5891.70.50' is not a valid date\n");
}

TEST_F(CalculatorProcess, WritesTheRecordsComputedBeforeAStreamFails)
{
    // The operands are handled in order: the first date is written, reading "-" fails, and the
    // date after it is no longer calculated. Exit code 3 sets a failed stream apart from a bad
    // date, 1, and a wrong option, 2.
    const Outcome outcome =
        Run({"--format", "csv", "05.07.1985", "-", "25.12.1979"}, "", {.closedInput = true});
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_EQ(outcome.out, "date,product,digit_count,digit_sum,average,caption\n"
                           "05.07.1985,1006395,7,24,3.428571,\u0416\u0423 3.4\n");
    EXPECT_EQ(outcome.err, "tarvenis-digits: cannot read standard input: Bad file descriptor\n");
}

TEST_F(CalculatorProcess, RefusesWrongOptionsBeforeDoingAnything)
{
    // The wrong option comes after a date, and still neither a record nor a header is written: the
    // whole command line is checked first.
    Outcome outcome = Run({"05.07.1985", "--format", "xml"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "tarvenis-digits: unknown format 'xml' (table, csv or json)\n"
                           "Try 'tarvenis-digits --help' for more information.\n");
    outcome = Run({"--decimal-separator", "5", "05.07.1985"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "tarvenis-digits: the decimal separator must be a visible character "
                           "that is not a figure: U+0035 is a figure\n"
                           "Try 'tarvenis-digits --help' for more information.\n");
    EXPECT_EQ(Run({"--help"}).exitCode, 0);
    EXPECT_NE(Run({"--help"}).out.find("Usage: tarvenis-digits"), std::string::npos);
    // TARVENIS_VERSION is a string literal that the compiler joins with its neighbours.
    EXPECT_EQ(Run({"--version"}).out, "tarvenis-digits " TARVENIS_VERSION "\n");
}

// As the standard tools do: ended by SIGPIPE, without a message, also when the caller ignores it.
// Windows has no such signal: the program ends with the status that a shell reports for it.
TEST_F(CalculatorProcess, EndsQuietlyWhenTheOutputIsClosed)
{
    // A record takes about 150 bytes, so 20000 make some 3 million, far more than a pipe usually
    // holds. A short output could fit into the pipe before the parent closes its reading end, and
    // the program would end normally.
    std::string manyDates;
    for (int i = 0; i < 20000; ++i)
        manyDates += "05.07.1985\n";
#ifdef _WIN32
    const Outcome outcome = Run({}, manyDates, {.closedOutput = true});
    // Shells report a program ended by a signal as 128 plus its number, and SIGPIPE is 13.
    EXPECT_EQ(outcome.exitCode, 128 + 13);
    EXPECT_EQ(outcome.err, "");
#else
    // In the second round the calculator starts with SIGPIPE ignored, where a failed write only
    // returns an error. It must still end by the signal, not with an exit code.
    for (const bool ignored : {false, true}) {
        const Outcome outcome =
            Run({}, manyDates, {.closedOutput = true, .sigpipeIgnored = ignored});
        EXPECT_EQ(outcome.signal, SIGPIPE) << "ignored: " << ignored;
        EXPECT_EQ(outcome.err, "") << "ignored: " << ignored;
    }
#endif
}

} // namespace
