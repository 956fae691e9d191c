#include "platform/system/Files.h"

// Alone in this file, so that a checkout in another place compiles everything else from the cache.
ZYNUnicodeString ZYNGetInstallationFolder()
{
    return BRINDLEMARK_ROOT;
}
