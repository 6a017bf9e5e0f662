// The calculator's options: any list of arguments (the input split at NUL bytes) is either read
// or refused with a usage message.

#include "calculation/characterclass.h"
#include "calculation/outsidetext.h"
#include "tarvenis-digits/commandline.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string_view> arguments;
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    while (!rest.empty()) {
        const auto end = rest.find('\0');
        arguments.push_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.usageError.empty())
        return 0;
    if (line.operands.size() > arguments.size())
        std::abort();
    // A separator that the table's lines or a terminal would not show as one character, or that
    // reads as a figure, is refused.
    if (ClassOf(line.decimalSeparator) != CharacterClass::Visible ||
        HidesText(line.decimalSeparator))
        std::abort();
    for (const Operand &operand : line.operands)
        if (operand.argumentNumber < 1 ||
            arguments[static_cast<std::size_t>(operand.argumentNumber - 1)] != operand.text)
            std::abort();
    return 0;
}
