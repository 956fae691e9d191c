/*
 * Turns a type and an edit mode into layout file names, and such names into the paths at which a
 * reader tries them. The mode selects a variant, whose suffix ends the name, and the name is then
 * joined to each searched directory. `CustoLayoutPath`, when set, replaces the directories of
 * `ZYNInstallPath` altogether. Nothing is cached, so a change to either variable takes effect at
 * the next call.
 */
#include "core/LayoutFiles.h"

#include "core/ZYNPLMFrameServices.h"

#include "platform/knowledge/TypeServices.h"

#include <algorithm>
#include <filesystem>

namespace LayoutFiles {

namespace {

constexpr const char* kCommonCatalog = "AttributeEditionLayout";
constexpr const char* kExtension = ".xml";
constexpr const char* kSeparator = "\\";
constexpr const char* kLayoutFolder = "\\resources\\PLMCustoLayout\\";

ZYNUnicodeString NameOf(const ZYNIType_var& iType)
{
    return iType ? iType->Name() : ZYNUnicodeString();
}

/// A type's files and its catalog begin alike.
ZYNUnicodeString OwnStem(const ZYNIType_var& iType)
{
    return NameOf(iType) + "_AttributeEditionLayout";
}

ZYNUnicodeString MakerStem(const ZYNIType_var& iType)
{
    // When no such type is found, `NameOf` gives an empty name and the stem is just
    // "_AttributeEditionLayoutKQ".
    return NameOf(ZYNQynTypeProtectedServices::FindFirstKQType(iType)) + "_AttributeEditionLayoutKQ";
}

/// The one directory that is searched in place of the installation; empty when there is none.
ZYNUnicodeString CustomDirectory()
{
    // A variable that is set but empty counts as unset, because callers test only for an empty
    // string.
    return ZYNGetEnv("CustoLayoutPath").value_or("");
}

ZYNListValZYNUnicodeString ListSearchedDirectories()
{
    if (const ZYNUnicodeString custom = CustomDirectory(); !custom.IsEmpty())
        return {custom};
    ZYNListValZYNUnicodeString directories;
    ZYNPLMFrameServices::ParsePath(ZYNGetEnv("ZYNInstallPath").value_or(""), directories);
    return directories;
}

/// The file in the given sub-folder of each directory.
ZYNList<ZYNFilePath> ListPaths(std::string_view iFolder, const ZYNUnicodeString& iName)
{
    // The name must be a bare file name, so that each path stays directly inside the folder; any
    // other gives no candidates.
    if (ZYNFilePath::HoldsSeparator(iName))
        return {};
    ZYNList<ZYNFilePath> paths;
    for (const ZYNUnicodeString& directory : ListSearchedDirectories())
        paths.Append(ZYNFilePath(directory + iFolder + iName));
    return paths;
}

bool IsAbsolute(const ZYNUnicodeString& iPath)
{
    return std::filesystem::path(ZYNFilePath(iPath).GetNative().CStr()).is_absolute();
}

bool CanOpenAny(const ZYNList<ZYNFilePath>& iPaths)
{
    // Opening is the test, so a file that exists but cannot be read does not count.
    return std::ranges::any_of(iPaths, [](const ZYNFilePath& iPath) {
        ZYNFile file;
        return Succeeded(ZYNFOpen(iPath, "rb", file));
    });
}

} // namespace

Variant VariantForLookUp(std::string_view iMode)
{
    if (iMode == EditMode::kEdition || iMode == EditMode::kBrowse)
        return kWrite;
    return iMode == EditMode::kCreation ? kCreate : Variant{DialogContext::kNone, ""};
}

// "Browse" is not recognised here: it gets the creation context and no suffix, so a type named
// Part leads to Part_AttributeEditionLayout.xml.
Variant VariantForClassicPage(std::string_view iMode)
{
    if (iMode == EditMode::kEdition || iMode == EditMode::kEditionLive)
        return kWrite;
    return iMode == EditMode::kCreation ? kCreate : Variant{DialogContext::kCreate, ""};
}

Variant VariantForWidgetPage(std::string_view iMode)
{
    return iMode == EditMode::kBrowse ? kWrite : VariantForClassicPage(iMode);
}

ZYNUnicodeString OwnName(const ZYNIType_var& iType, Variant iVariant)
{
    return OwnStem(iType) + iVariant.suffix + kExtension;
}

ZYNUnicodeString MakerName(const ZYNIType_var& iType, Variant iVariant)
{
    return MakerStem(iType) + iVariant.suffix + kExtension;
}

ZYNListValZYNUnicodeString ListCatalogs(const ZYNIType_var& iType)
{
    return {OwnStem(iType), kCommonCatalog, MakerStem(iType)};
}

ZYNList<ZYNFilePath> ListCandidates(const ZYNUnicodeString& iName, bool iIsFullPath)
{
    const ZYNUnicodeString custom = CustomDirectory();
    if (iIsFullPath)
        return {ZYNFilePath(custom.IsEmpty() || IsAbsolute(iName) ? iName : custom + kSeparator + iName)};
    // The custom directory holds these files directly; an installation directory holds them in its
    // layout folder.
    return ListPaths(custom.IsEmpty() ? kLayoutFolder : kSeparator, iName);
}

ZYNList<ZYNFilePath> ListMakerCandidates(const ZYNUnicodeString& iName)
{
    return ListPaths(kLayoutFolder, iName);
}

bool ExistsFor(const ZYNIType_var& iType, Variant iVariant)
{
    return CanOpenAny(ListCandidates(OwnName(iType, iVariant), false)) ||
           CanOpenAny(ListMakerCandidates(MakerName(iType, iVariant)));
}

} // namespace LayoutFiles
