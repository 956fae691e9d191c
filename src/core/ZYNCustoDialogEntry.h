#pragma once

#include "platform/system/String.h"

/// A row of the table of custom dialogs: the dialog of one type in one `DialogContext`.
struct ZYNCustoDialogEntry
{
    ZYNCustoDialogEntry(std::string_view iTypeName, const ZYNString& iContext, ZYNUnicodeString iValue)
        : key(KeyOf(iTypeName, iContext)), value(std::move(iValue))
    {}

    static ZYNUnicodeString KeyOf(std::string_view iTypeName, const ZYNString& iContext)
    {
        return "EditFrm_" + (iContext.IsEmpty() ? "NOCONTEXT" : iContext) + "_" + iTypeName;
    }

    ZYNUnicodeString key;
    ZYNUnicodeString value;
};
