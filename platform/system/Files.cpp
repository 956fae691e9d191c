#include "platform/system/Files.h"

#include <array>
#include <cstdlib>
#include <filesystem>

namespace {

bool IsOrdinaryFile(const ZYNFilePath& iPath)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(iPath.GetNative().View(), ignored);
}

} // namespace

std::optional<ZYNUnicodeString> ZYNGetEnv(const char* iName)
{
    const char* const text = std::getenv(iName);
    return text ? std::optional<ZYNUnicodeString>(text) : std::nullopt;
}

ZYNStatus ZYNFOpen(const ZYNFilePath& iPath, const char* iMode, ZYNFile& oFile)
{
    oFile.reset(IsOrdinaryFile(iPath) ? std::fopen(iPath.GetNative().CStr(), iMode) : nullptr);
    return oFile ? S_OK : E_FAIL;
}

std::optional<std::string> ZYNReadFile(const ZYNFilePath& iPath)
{
    ZYNFile file;
    if (Failed(ZYNFOpen(iPath, "rb", file)))
        return std::nullopt;

    std::string bytes;
    std::array<char, BUFSIZ> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

std::optional<ZYNFilePath> ZYNFindResource(std::string_view iFolder, std::string_view iName)
{
    if (ZYNFilePath::HoldsSeparator(iName))
        return std::nullopt;

    ZYNListValZYNUnicodeString roots = ZYNToken(ZYNGetEnv("ZYNInstallPath").value_or("")).GetRemainingTokens(";");
    roots.Append(ZYNGetInstallationFolder());
    for (const ZYNUnicodeString& root : roots)
        if (const ZYNFilePath path(root + "/resources/" + iFolder + "/" + iName); IsOrdinaryFile(path))
            return path;
    return std::nullopt;
}
