#pragma once

#include "tarvenis-digits/records.h"

#include <string>
#include <string_view>
#include <vector>

// The calculator's options and operands, read from the arguments after the program name.

struct Operand {
    int argumentNumber = 0; // 1-based place among the arguments, for messages
    std::string_view text;  // a date, or "-" for standard input
};

struct CommandLine {
    OutputFormat format = OutputFormat::Table;
    char32_t decimalSeparator = U'.';
    bool showHelp = false;
    bool showVersion = false;
    std::vector<Operand> operands;
    std::string usageError; // empty when the arguments are well-formed
};

CommandLine ParseCommandLine(const std::vector<std::string_view> &arguments);

// The text of --help.
std::string UsageText();
