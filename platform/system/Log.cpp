#include "platform/system/Log.h"

#include <iostream>

void ZYNSysLogAbend(std::string_view iMessage)
{
    std::cerr << iMessage << '\n';
}
