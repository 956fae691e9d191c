#pragma once

#include <string_view>

/// Records on the standard error stream something that should never happen. The caller carries on.
void ZYNSysLogAbend(std::string_view iMessage);
