// tarvenis-digits: the birth-date calculation for scripts and spreadsheets.

#include "tarvenis-digits/calculator.h"
#include "tarvenis-digits/commandline.h"
#include "tarvenis-digits/streams.h"
#include "version/version.h"

#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

enum ExitStatus { Success = 0, InvalidDate = 1, UsageError = 2, StreamFailure = 3 };

// Writes what a run of dates produced: the records to standard output (buffered) and the
// messages to standard error at once.
class ResultWriter {
public:
    explicit ResultWriter(OutputBuffer &output) : m_output(output) {}

    void Write(const Results &results)
    {
        m_output.Append(results.records);
        std::fputs(results.messages.c_str(), stderr);
        m_sawInvalidDate = m_sawInvalidDate || results.sawInvalidDate;
    }

    bool sawInvalidDate() const { return m_sawInvalidDate; }

private:
    OutputBuffer &m_output;
    bool m_sawInvalidDate = false;
};

// Standard input is read in blocks of whole lines, computed on all cores.
void ProcessStandardInput(const DateCalculator &calculator, ResultWriter &writer)
{
    LineBlockReader input(STDIN_FILENO, "standard input");
    ProcessLineBlocks(
        calculator, [&input] { return input.Next(); },
        [&writer](const Results &results) { writer.Write(results); },
        std::thread::hardware_concurrency());
}

int Run(const CommandLine &commandLine, OutputBuffer &output)
{
    if (commandLine.showHelp) {
        output.Append(UsageText());
        return Success;
    }
    if (commandLine.showVersion) {
        output.Append(std::string(programName) + " " + TARVENIS_VERSION + "\n");
        return Success;
    }
    output.Append(FormatHeader(commandLine.format));
    const DateCalculator calculator(commandLine.format, commandLine.decimalSeparator);
    ResultWriter writer(output);
    if (commandLine.operands.empty())
        ProcessStandardInput(calculator, writer);
    for (const Operand &operand : commandLine.operands) {
        if (operand.text == "-") {
            ProcessStandardInput(calculator, writer);
        } else {
            Results results;
            calculator.Process(operand.text, "argument", operand.argumentNumber, results);
            writer.Write(results);
        }
    }
    return writer.sawInvalidDate() ? InvalidDate : Success;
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
