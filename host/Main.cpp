/*
 * Runs the host with the command line's options, or prints the usage when help is asked for.
 */
#include "host/Host.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    try {
        ZYNListValZYNUnicodeString arguments;
        for (int position = 1; position < argc; ++position)
            arguments.Append(argv[position]);

        const Options options = Options::Parse(arguments);
        if (!options.help)
            return Host(options).Run();
        std::cout << Options::GetUsage();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Failures in parsing, starting or running end here as one line.
        std::cerr << "brindlemark-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
