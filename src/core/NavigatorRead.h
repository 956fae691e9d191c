#pragma once

#include "core/EditMode.h"

#include "platform/plm/NavigatorServices.h"

/// One read of a navigator object, and the volatile instance that it gives. The read has an entry, with a reader
/// of its own, for each of the object's extensions.
class NavigatorRead
{
public:
    /// Takes the values that the component has, when it says that they will do; else it reads the store.
    NavigatorRead(const ZYNIPLMComponent_var& iComponent, ZYNQELNavInfoAttrMask iMask);
    /// A read that was made together with others.
    NavigatorRead(ZYNIPLMComponent_var iComponent, ZYNQELNavInfoAttrMask iMask, ZYNQELNavInfo iInfo);

    const ZYNError_var& GetError() const { return _info.error; }
    /// The stamp that the values belong to; empty when there is none.
    const ZYNUnicodeString& GetStreamedStamp() const { return _streamedStamp; }

    /// The values of the entry for the chosen type or for the object's own; empty when there is no such entry.
    ZYNIInstance_var ListEntry(const ZYNUnicodeString& iChosenType, ModeCode iMode) const;
    /// The values of the object itself; empty when the read failed.
    ZYNIInstance_var ListObject(bool iWithExtensions) const;

private:
    bool TakeFromComponent();
    ZYNPLMTypeId TypeToList(const ZYNUnicodeString& iEntry, const ZYNUnicodeString& iChosenType) const;

    ZYNIPLMComponent_var _component;
    ZYNQELNavInfoAttrMask _mask;
    ZYNQELNavInfo _info;
    ZYNUnicodeString _streamedStamp;
};

/// The name of a type without the "modeler::" that may stand before it.
ZYNUnicodeString PlainTypeName(const ZYNUnicodeString& iName);
