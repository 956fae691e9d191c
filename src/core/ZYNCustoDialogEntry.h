#pragma once

#include "core/DialogContext.h"

#include "platform/system/String.h"

/// A row of the table of custom dialogs: the dialog of one type in one `DialogContext`.
struct ZYNCustoDialogEntry
{
    ZYNCustoDialogEntry(std::string_view iTypeName, std::string_view iContext, ZYNUnicodeString iValue)
        : key(KeyOf(iTypeName, iContext)), value(std::move(iValue))
    {}

    /// The key under which the table keeps the dialog of a type; a context other than the two counts as none.
    static ZYNUnicodeString KeyOf(std::string_view iTypeName, std::string_view iContext)
    {
        return ZYNUnicodeString("EditFrm_") + KeyPartOf(iContext) + iTypeName;
    }

    ZYNUnicodeString key;
    ZYNUnicodeString value;

private:
    static const char* KeyPartOf(std::string_view iContext)
    {
        if (iContext == DialogContext::kCreate)
            return "CREATE_";
        return iContext == DialogContext::kWrite ? "WRITE_" : "NOCONTEXT_";
    }
};
