// tarvenis-digits: the birth-date calculation for scripts and spreadsheets.

#include "tarvenis-digits/calculator.h"
#include "tarvenis-digits/commandline.h"
#include "tarvenis-digits/streams.h"
#include "version/version.h"

#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#ifdef _WIN32
#include "tarvenis-digits/windowsconsole.h"
#endif

namespace {

enum ExitStatus { Success = 0, InvalidDate = 1, UsageError = 2, StreamFailure = 3 };

// What a shell reports for a program ended by SIGPIPE; Windows, which has no such signal, gives
// the same status.
#ifdef SIGPIPE
constexpr int closedOutputStatus = 128 + SIGPIPE;
#else
constexpr int closedOutputStatus = 128 + 13;
#endif

// Writes a message to standard error in one piece where the system allows: a console shows a
// character only when all its UTF-8 bytes arrive together. A failure to write it has no one to
// tell.
void WriteMessage(std::string_view text)
{
    while (!text.empty()) {
        const auto written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The records so far: large enough that each write carries many records.
constexpr std::size_t recordsWrittenAt = 1 << 16;

// Takes what the dates produced to the streams: records to standard output, buffered; messages
// to standard error at once.
class ResultWriter {
public:
    explicit ResultWriter(OutputBuffer &output) : m_output(output) {}

    Results &results() { return m_results; }

    // Writes the messages, and the records once enough have gathered.
    void writeSome()
    {
        if (!m_results.messages.empty()) {
            WriteMessage(m_results.messages);
            m_results.messages.clear();
        }
        if (m_results.records.size() >= recordsWrittenAt)
            writeRecords();
    }

    void writeRecords()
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
    LineReader input(DescriptorSource(STDIN_FILENO, "standard input"));
    std::int64_t lineNumber = 0;
    while (const auto line = input.next()) {
        calculator.processLine(*line, ++lineNumber, writer.results());
        writer.writeSome();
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
            writer.writeSome();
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
        writer.writeSome();
        writer.writeRecords();
        throw;
    }
    writer.writeRecords();
    return writer.sawInvalidDate() ? InvalidDate : Success;
}

int Main(const std::vector<std::string_view> &arguments)
{
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (!commandLine.usageError.empty()) {
        WriteMessage(std::string(programName) + ": " + commandLine.usageError + "\nTry '" +
                     programName + " --help' for more information.\n");
        return UsageError;
    }

    OutputBuffer output(STDOUT_FILENO, "standard output");
    try {
        const int status = Run(commandLine, output);
        output.flush();
        return status;
    } catch (const OutputClosed &) {
        return closedOutputStatus;
    } catch (const StreamError &error) {
        try {
            output.flush();
        } catch (const StreamError &) {
            // The output failed too; the first failure is the one reported.
        }
        WriteMessage(std::string(programName) + ": " + error.what() + "\n");
        return StreamFailure;
    }
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t *argv[])
{
    const WindowsConsole console;
    const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    return Main(std::vector<std::string_view>(arguments.begin() + 1, arguments.end()));
}
#else
int main(int argc, char *argv[])
{
    // A closed pipe downstream ends the program quietly, as it ends the standard tools, also when
    // the caller had the signal ignored; when the signal is blocked, the write's error does.
    std::signal(SIGPIPE, SIG_DFL);
    return Main(std::vector<std::string_view>(argv + 1, argv + argc));
}
#endif
