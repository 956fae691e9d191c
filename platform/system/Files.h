#pragma once

#include "platform/system/Status.h"
#include "platform/system/String.h"

#include <cstdio>
#include <memory>
#include <optional>

/// The text of an environment variable; nothing when it is unset.
std::optional<ZYNUnicodeString> ZYNGetEnv(const char* iName);

/// A file's path. A backslash separates, as a slash does.
class ZYNFilePath
{
public:
    explicit ZYNFilePath(const ZYNUnicodeString& iPath) : _path(iPath.ReplaceAll("\\", "/")) {}

    /// Whether the name would lead out of the folder that it is looked for in.
    static bool HoldsSeparator(std::string_view iName) { return iName.find_first_of("/\\") != iName.npos; }

    const ZYNUnicodeString& GetNative() const { return _path; }

private:
    ZYNUnicodeString _path;
};

struct ZYNFileCloser
{
    void operator()(std::FILE* iFile) const { std::fclose(iFile); }
};
using ZYNFile = std::unique_ptr<std::FILE, ZYNFileCloser>;

/// Opens an existing, ordinary file in a mode of `fopen`; a folder, a pipe or a device is refused.
ZYNStatus ZYNFOpen(const ZYNFilePath& iPath, const char* iMode, ZYNFile& oFile);

/// All the bytes of an ordinary file; nothing when it cannot be read.
std::optional<std::string> ZYNReadFile(const ZYNFilePath& iPath);

/// The folder that Brindlemark's own "resources" lie in.
ZYNUnicodeString ZYNGetInstallationFolder();

/// The file of that name in a sub-folder of "resources", under the first directory of "ZYNInstallPath"
/// that has it, or else in Brindlemark's own.
std::optional<ZYNFilePath> ZYNFindResource(std::string_view iFolder, std::string_view iName);
