#pragma once

#include "tests/support/Environment.h"

#include <string>

/// A layout file that is damaged or hostile, and that no reader may stumble over.
struct BadLayout
{
    const char* name;
    /// None stands for a directory in the file's place.
    std::optional<std::string> content;
    /// Whether the parser still yields a root.
    bool parses = false;

    /// Puts it there, with the file that it tries to have read beside it; gives its full path.
    ZYNUnicodeString WriteTo(const TemporaryFolder& iFolder, std::string_view iRelativePath) const;
};

/// The text of the file that a bad layout refers to. It must never show.
inline constexpr const char* kOutsideText = "read from outside";

/// Those that parse have one page, which tries to place the attributes of the two given names.
ZYNList<BadLayout> ListBadLayouts(std::string_view iFirst, std::string_view iSecond);
