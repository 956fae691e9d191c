#pragma once

#include "platform/system/String.h"

/// The occasions that custom dialogs are declared for.
namespace DialogContext {

inline constexpr const char* kCreate = "CREATE";
inline constexpr const char* kWrite = "WRITE";
inline constexpr const char* kNone = "";

} // namespace DialogContext

/// Under which key the table of custom dialogs holds a type's dialog for a context.
inline ZYNUnicodeString CustoDialogKey(const ZYNString& iContext, std::string_view iTypeName)
{
    return "EditFrm_" + (iContext.IsEmpty() ? "NOCONTEXT" : iContext) + "_" + iTypeName;
}
