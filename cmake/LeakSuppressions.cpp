// Compiled into every program that is built with the sanitizers; they would not find it in a library.

/// What the libraries below Qt never free: the configuration of the fonts, and the connection to the desktop.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
