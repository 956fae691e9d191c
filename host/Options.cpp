/*
 * Reads the command line into an Options and prints its help, both from one table of options.
 * Parse cuts the name off each argument, finds its row through FindOption, and stores the value
 * through the row's member pointer. A new option so needs a row and a field, but no new branch;
 * "--help", which takes no value, is handled apart from the table.
 */
#include "host/Options.h"

#include <stdexcept>

namespace {

struct Option
{
    std::string_view name;
    std::string_view placeholder;
    ZYNUnicodeString Options::* value;
    std::string_view help;
};

constexpr Option kOptions[] = {
    {"--data", "FILE", &Options::dataFile, "the types and the first objects, in JSON (default: the sample)"},
    {"--store", "FILE", &Options::storeFile,
     "the store, filled from the data file on first use (default: in your data folder)"},
    {"--user", "NAME", &Options::user, "the user to work as (default: your login name)"},
    {"--select", "ID", &Options::select, "the object to select at the start"},
    {"--open", "WHAT", &Options::open, "what to open at the start: panel, sheet or new:TYPE"},
};

constexpr std::size_t kHelpColumn = 18;

const Option& FindOption(const ZYNUnicodeString& iName)
{
    for (const Option& option : kOptions)
        if (iName == option.name)
            return option;
    const char* const what = iName.StartsWith("-") ? "unknown option" : "unexpected argument";
    throw std::runtime_error((what + (" \"" + iName + "\"; --help lists the options")).CStr());
}

std::string HelpLine(std::string_view iName, std::string_view iPlaceholder, std::string_view iHelp)
{
    std::string line = std::string("  ").append(iName).append(" ").append(iPlaceholder);
    // Pads "  --data FILE", 13 characters, to 18, where the help texts line up. A longer head
    // still gets one space.
    line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
    return line.append(iHelp).append("\n");
}

} // namespace

Options Options::Parse(const ZYNListValZYNUnicodeString& iArguments)
{
    Options options;
    // The list counts from 1, so Size() is itself a valid index.
    for (int next = 1; next <= iArguments.Size();) {
        const ZYNUnicodeString& argument = iArguments[next++];
        if (argument == "--help") {
            options.help = true;
            continue;
        }

        const Option& option = FindOption(argument.Before("="));
        std::optional<ZYNUnicodeString> value = argument.After("=");
        // "--user --open" leaves --user without a value, while "--user=--open" takes "--open" as
        // the name.
        if (!value && next <= iArguments.Size() && !iArguments[next].StartsWith("--"))
            value = iArguments[next++];
        // An empty value is refused, because an empty field means that the option was not given.
        if (!value || value->IsEmpty())
            throw std::runtime_error(std::string(option.name).append(" needs its ").append(option.placeholder));
        options.*option.value = *value;
    }
    return options;
}

ZYNUnicodeString Options::GetUsage()
{
    std::string usage = "Usage: brindlemark-host [options]\n"
                        "Shows a product tree and search results, whose attributes Brindlemark edits.\n\n";
    for (const Option& option : kOptions)
        usage += HelpLine(option.name, option.placeholder, option.help);
    return usage + HelpLine("--help", "", "this text");
}
