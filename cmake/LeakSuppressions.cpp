// Compiled into every program that is built with the sanitizers; they would not find it in a library.

/// Fontconfig never frees the configuration that Qt has it read for the first text.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
