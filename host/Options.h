#pragma once

#include "platform/system/String.h"

/// What the command line asks for. A text that is empty was not given.
struct Options
{
    /// Throws `std::runtime_error`, which names the argument that it cannot make sense of.
    static Options Parse(const ZYNListValZYNUnicodeString& iArguments);
    /// What --help prints.
    static ZYNUnicodeString GetUsage();

    ZYNUnicodeString dataFile;
    ZYNUnicodeString storeFile;
    ZYNUnicodeString user;
    ZYNUnicodeString select;
    ZYNUnicodeString open;
    bool help = false;
};
