// tarvenis-digits: the birth-date calculation for scripts and spreadsheets.

#include "birthdigits.h"
#include "commandline.h"
#include "dateinput.h"
#include "records.h"
#include "streams.h"
#include "version.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr char programName[] = "tarvenis-digits";

enum ExitStatus { Success = 0, InvalidDate = 1, UsageError = 2, StreamFailure = 3 };

class Calculator {
public:
    Calculator(const CommandLine &commandLine, OutputBuffer &output)
        : m_format(commandLine.format), m_separator(commandLine.decimalSeparator), m_output(output)
    {
        m_output.pending() += FormatHeader(m_format);
    }

    void ProcessStandardInput()
    {
        LineReader input(STDIN_FILENO, "standard input");
        int lineNumber = 0;
        while (const auto line = input.Next())
            Process(*line, "line", ++lineNumber);
    }

    // `place` and `number` say where the text came from ("line" 3, "argument" 2).
    void Process(std::string_view text, const char *place, int number)
    {
        const std::string_view trimmed = TrimBlanks(text);
        if (trimmed.empty())
            return;
        const auto date = ParseDate(trimmed);
        if (!date) {
            std::fprintf(stderr, "%s: %s %d: '%s' is not a valid date\n", programName, place,
                         number, QuoteForMessage(trimmed).c_str());
            m_sawInvalidDate = true;
            return;
        }
        const BirthDigits digits =
            CalculateBirthDigits(date->day, date->month, date->year, m_separator);
        AppendRecord(m_output.pending(), m_format, DateText(*date), digits);
        m_output.FlushIfFull();
    }

    bool sawInvalidDate() const { return m_sawInvalidDate; }

private:
    OutputFormat m_format;
    char32_t m_separator;
    OutputBuffer &m_output;
    bool m_sawInvalidDate = false;
};

int Run(const CommandLine &commandLine, OutputBuffer &output)
{
    if (commandLine.showHelp) {
        output.pending() += UsageText();
        return Success;
    }
    if (commandLine.showVersion) {
        output.pending() += std::string(programName) + " " + TARVENIS_VERSION + "\n";
        return Success;
    }
    Calculator calculator(commandLine, output);
    if (commandLine.operands.empty())
        calculator.ProcessStandardInput();
    for (const Operand &operand : commandLine.operands) {
        if (operand.text == "-")
            calculator.ProcessStandardInput();
        else
            calculator.Process(operand.text, "argument", operand.argumentNumber);
    }
    return calculator.sawInvalidDate() ? InvalidDate : Success;
}

} // namespace

int main(int argc, char *argv[])
{
    // A closed pipe downstream becomes a write error with a message instead of a silent death.
    std::signal(SIGPIPE, SIG_IGN);

    const CommandLine commandLine = ParseCommandLine({argv + 1, argv + argc});
    if (!commandLine.usageError.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", programName,
                     commandLine.usageError.c_str(), programName);
        return UsageError;
    }

    OutputBuffer output(STDOUT_FILENO, "standard output");
    try {
        const int status = Run(commandLine, output);
        output.Flush();
        return status;
    } catch (const StreamError &error) {
        std::fprintf(stderr, "%s: %s\n", programName, error.what());
        return StreamFailure;
    }
}
