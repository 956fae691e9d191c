#pragma once

#include "platform/knowledge/Instance.h"

/// What the editors of attributes share for the length of a PLM session: the table of custom dialogs, and a
/// clipboard with one slot for instances and one for all other objects.
class ZYNITypeEditAttributes : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNITypeEditAttributes);

    /// The class name under which a library registers its one component with this interface.
    static constexpr const char* kComponent = "ZYNETypeEditAttributes";

    /// Builds the table unless it is up to date, and gives the names of the types that have a row in it.
    virtual ZYNStatus BuildTable(ZYNListValZYNUnicodeString& oTypes) = 0;
    /// Fails when the table has no dialog, or an empty one, under the key.
    virtual ZYNStatus GetCustoDialog(const ZYNUnicodeString& iKey, ZYNUnicodeString& oDialog) = 0;

    // A slot holds a copy of an object and the names of the attributes that were copied. No names stand for all.

    virtual ZYNStatus SetCopiedAttributes(const ZYNIInstance_var& iCopy, const ZYNListValZYNUnicodeString* iNames) = 0;
    virtual ZYNStatus SetCopiedInstanceAttributes(const ZYNIInstance_var& iCopy,
                                                  const ZYNListValZYNUnicodeString* iNames) = 0;
    virtual ZYNStatus GetCopiedAttributes(ZYNIInstance_var& oCopy, ZYNListValZYNUnicodeString& oNames) const = 0;
    virtual ZYNStatus GetCopiedInstanceAttributes(ZYNIInstance_var& oCopy,
                                                  ZYNListValZYNUnicodeString& oNames) const = 0;
};

using ZYNITypeEditAttributes_var = ZYNHandle<ZYNITypeEditAttributes>;
