/*
 * Reads the arguments once, left to right, into a CommandLine, and prints nothing itself. Each
 * argument is an operand, the "--" that ends the options, or an option, whose value may stand
 * after "=" or in the next argument. The helpers name a format, split an option word and say why a
 * character is refused; ParseCommandLine turns their answers into settings or into usageError. The
 * first error stops the reading, so usageError has to be checked before the other fields are used.
 * Operands are views into the arguments' text, which must outlive the result.
 */
#include "tarvenis-digits/commandline.h"

#include "calculation/characterclass.h"
#include "calculation/outsidetext.h"

#include <array>
#include <cstdio>
#include <optional>

namespace {

// The match is exact: "CSV" or an empty name gives nothing, which ParseCommandLine reports as an
// unknown format.
std::optional<OutputFormat> FormatNamed(std::string_view name)
{
    if (name == "table")
        return OutputFormat::Table;
    if (name == "csv")
        return OutputFormat::Csv;
    if (name == "json")
        return OutputFormat::Json;
    return std::nullopt;
}

// Splits "--name=value" into its parts; a bare "--name" has no value.
struct OptionWord {
    std::string_view name;
    // Missing and empty differ: "--format" has no value, "--format=" has an empty one.
    std::optional<std::string_view> value;
};

OptionWord SplitOption(std::string_view argument)
{
    // Only the first "=" splits, so "--decimal-separator==" gives the value "=".
    const auto equals = argument.find('=');
    if (equals == std::string_view::npos)
        return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::string Quoted(std::string_view text)
{
    // Built step by step: "'" + std::string trips a false -Wrestrict in GCC 12 (bug 105651).
    std::string quoted = "'";
    quoted += QuoteForMessage(text);
    quoted += '\'';
    return quoted;
}

// "U+0301": a code point named so that the message shows it whatever it does to text.
std::string CodePointName(char32_t codePoint)
{
    // Room for "U+", the eight hex digits a 32-bit value can need, and the closing null: 11 of the
    // 12.
    std::array<char, 12> name{};
    std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(codePoint));
    return name.data();
}

// Why `codePoint` cannot separate the decimals, or nothing when it can.
std::string_view WhyNoSeparator(char32_t codePoint)
{
    // An empty answer means accepted. A class without a case of its own would reach the last
    // return and be accepted too.
    switch (ClassOf(codePoint)) {
    case CharacterClass::Visible:
        return {};
    case CharacterClass::Figure:
        return "a figure";
    case CharacterClass::Mark:
        return "a combining or enclosing mark";
    case CharacterClass::Invisible:
    case CharacterClass::Space:
        return "invisible (a control, format character, space or filler)";
    case CharacterClass::Unassigned:
        return "no assigned character";
    case CharacterClass::PrivateUse:
        return "a private-use character";
    }
    return {};
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view> &arguments)
{
    CommandLine result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size() && result.usageError.empty(); ++i) {
        const std::string_view argument = arguments[i];
        // Taken before a separate value moves `i` on. Options and values count as well: in
        // "--format csv 05.07.1985" the date is argument 3.
        const int argumentNumber = static_cast<int>(i) + 1;
        // An empty argument is an operand too, and options may still follow operands. After "--"
        // even "--help" is an operand.
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            result.operands.push_back({argumentNumber, argument});
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }

        auto [name, value] = SplitOption(argument);
        const bool takesValue = name == "--format" || name == "--decimal-separator";
        if (!takesValue && value) {
            result.usageError = "option " + Quoted(name) + " takes no value";
            continue;
        }
        if (takesValue && !value) {
            if (i + 1 == arguments.size()) {
                result.usageError = "option " + Quoted(name) + " needs a value";
                continue;
            }
            // The next argument is the value whatever it looks like, so "--format --help" asks for
            // a format named "--help". Moving `i` on keeps the value from being read again as an
            // operand.
            value = arguments[++i];
        }

        if (name == "--help") {
            result.showHelp = true;
        } else if (name == "--version") {
            result.showVersion = true;
        } else if (name == "--format") {
            // A repeated option overwrites the earlier one: "--format csv --format json" leaves
            // Json.
            if (const auto format = FormatNamed(*value))
                result.format = *format;
            else
                result.usageError = "unknown format " + Quoted(*value) + " (table, csv or json)";
        } else if (name == "--decimal-separator") {
            const auto separator = SingleCharacter(*value);
            if (!separator)
                result.usageError =
                    "the decimal separator must be exactly one character, not " + Quoted(*value);
            else if (const std::string_view why = WhyNoSeparator(*separator); !why.empty())
                result.usageError = "the decimal separator must be a visible character that is "
                                    "not a figure: " +
                                    CodePointName(*separator) + " is " + std::string(why);
            else
                result.decimalSeparator = *separator;
        } else {
            result.usageError = "unknown option " + Quoted(name);
        }
    }
    return result;
}

std::string UsageText()
{
    // A raw string, printed as it stands, line breaks included. The defaults and exit statuses are
    // written out by hand, so they must be changed together with CommandLine's initial values and
    // main.cpp's ExitStatus.
    return R"(Usage: tarvenis-digits [OPTION]... [DATE]...
Computes the birth-date digits of each DATE: day and month as a four-figure number,
multiplied by the year; each digit of the product marks an age and its calendar year.

A DATE is dd.MM.yyyy (05.07.1985), d.M.yyyy (5.7.1985) or yyyy-MM-dd (1985-07-05),
years 1 to 9999.
With no DATE, or where DATE is -, dates are read from standard input, one per line;
blanks around a date are ignored and empty lines are skipped; a byte-order mark at the
start of standard input is skipped, and a line longer than 4096 bytes is not a date.

Options:
  --format FORMAT            table (the default), csv or json (one object per line)
  --decimal-separator CHAR   the character between the whole part and the tenth
                             of the average caption (default: .); a visible
                             character that is not a figure: a letter, a
                             punctuation mark or a symbol
  --help                     show this help and exit
  --version                  show the version and exit

Exit status: 0 when every date was valid, 1 when some date was not (the others are
still computed), 2 for wrong options, 3 when input or output failed.
)";
}
