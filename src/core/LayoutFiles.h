#pragma once

#include "core/DialogContext.h"

#include "platform/knowledge/Type.h"
#include "platform/system/Files.h"

/// What layout files are called and where they lie. The environment is read on every call.
namespace LayoutFiles {

/// Which of a type's customisations serves a mode.
struct Variant
{
    /// The context of its custom dialog.
    const char* context;
    /// What ends the name of its files.
    const char* suffix;
};

inline constexpr Variant kCreate = {DialogContext::kCreate, "_Create"};
inline constexpr Variant kWrite = {DialogContext::kWrite, "_Write"};

/// The three differ over "Browse", "EditionLive" and the context of a mode that they do not know.
Variant VariantForLookUp(std::string_view iMode);
Variant VariantForClassicPage(std::string_view iMode);
Variant VariantForWidgetPage(std::string_view iMode);

/// The name of the type's own file.
ZYNUnicodeString OwnName(const ZYNIType_var& iType, Variant iVariant);
/// The name of the file of the first maker-delivered type at or above it.
ZYNUnicodeString MakerName(const ZYNIType_var& iType, Variant iVariant);
/// The catalogs that translate the titles in the type's layouts, in the order in which they are tried.
ZYNListValZYNUnicodeString ListCatalogs(const ZYNIType_var& iType);

/// Where a reader looks for the file, in order. A name that holds a separator leads nowhere, unless it is
/// marked as a full path; a relative full path lies in the custom directory, when one is set.
ZYNList<ZYNFilePath> ListCandidates(const ZYNUnicodeString& iName, bool iIsFullPath);
/// Where a reader looks for a maker-delivered file: in the layout folder, also under the custom directory.
ZYNList<ZYNFilePath> ListMakerCandidates(const ZYNUnicodeString& iName);
/// Whether the type has a file that can be opened, its own or a maker-delivered one.
bool ExistsFor(const ZYNIType_var& iType, Variant iVariant);

} // namespace LayoutFiles
