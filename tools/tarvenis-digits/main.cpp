// tarvenis-digits: the birth-date calculation for scripts and spreadsheets.

#include "tarvenis-digits/calculator.h"
#include "tarvenis-digits/commandline.h"
#include "tarvenis-digits/streams.h"
#include "version/version.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

enum ExitStatus { Success = 0, InvalidDate = 1, UsageError = 2, StreamFailure = 3 };

// The records so far: large enough that each write carries many records.
constexpr std::size_t recordsWrittenAt = 1 << 16;

// Takes what the dates produced to the streams: records to standard output, buffered; messages
// to standard error at once.
class ResultWriter {
public:
    explicit ResultWriter(OutputBuffer &output) : m_output(output) {}

    Results &results() { return m_results; }

    // Writes the messages, and the records once enough have gathered.
    void WriteSome()
    {
        if (!m_results.messages.empty()) {
            std::fputs(m_results.messages.c_str(), stderr);
            m_results.messages.clear();
        }
        if (m_results.records.size() >= recordsWrittenAt)
            WriteRecords();
    }

    void WriteRecords()
    {
        m_output.append(m_results.records);
        m_results.records.clear();
    }

    bool sawInvalidDate() const { return m_results.sawInvalidDate; }

private:
    OutputBuffer &m_output;
    Results m_results;
};

void ProcessStandardInput(const DateCalculator &calculator, ResultWriter &writer)
{
    LineReader input(STDIN_FILENO, "standard input");
    std::int64_t lineNumber = 0;
    while (const auto line = input.next()) {
        calculator.processLine(*line, ++lineNumber, writer.results());
        writer.WriteSome();
    }
}

void ProcessOperands(const CommandLine &commandLine, ResultWriter &writer)
{
    const DateCalculator calculator(commandLine.format, commandLine.decimalSeparator);
    if (commandLine.operands.empty())
        ProcessStandardInput(calculator, writer);
    for (const Operand &operand : commandLine.operands) {
        if (operand.text == "-") {
            ProcessStandardInput(calculator, writer);
        } else {
            calculator.processArgument(operand.text, operand.argumentNumber, writer.results());
            writer.WriteSome();
        }
    }
}

int Run(const CommandLine &commandLine, OutputBuffer &output)
{
    if (commandLine.showHelp) {
        output.append(UsageText());
        return Success;
    }
    if (commandLine.showVersion) {
        output.append(std::string(programName) + " " + TARVENIS_VERSION + "\n");
        return Success;
    }
    output.append(FormatHeader(commandLine.format));
    ResultWriter writer(output);
    try {
        ProcessOperands(commandLine, writer);
    } catch (const OutputClosed &) {
        throw;
    } catch (const StreamError &) {
        // The records of the dates before the failure are still written.
        writer.WriteSome();
        writer.WriteRecords();
        throw;
    }
    writer.WriteRecords();
    return writer.sawInvalidDate() ? InvalidDate : Success;
}

} // namespace

int main(int argc, char *argv[])
{
    // A closed pipe downstream ends the program quietly, as it ends the standard tools, also when
    // the caller had the signal ignored; when the signal is blocked, the write's error does.
    std::signal(SIGPIPE, SIG_DFL);

    const CommandLine commandLine = ParseCommandLine({argv + 1, argv + argc});
    if (!commandLine.usageError.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", programName,
                     commandLine.usageError.c_str(), programName);
        return UsageError;
    }

    OutputBuffer output(STDOUT_FILENO, "standard output");
    try {
        const int status = Run(commandLine, output);
        output.flush();
        return status;
    } catch (const OutputClosed &) {
        return 128 + SIGPIPE; // what a shell reports for a program ended by the signal
    } catch (const StreamError &error) {
        try {
            output.flush();
        } catch (const StreamError &) {
            // The output failed too; the first failure is the one reported.
        }
        std::fprintf(stderr, "%s: %s\n", programName, error.what());
        return StreamFailure;
    }
}
