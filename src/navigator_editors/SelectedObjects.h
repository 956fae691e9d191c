#pragma once

#include "platform/plm/PathElement.h"

// What the sheet's editors ask of the objects that they are offered and given.

/// The leaf of a selected path; any other object stands for itself.
inline ZYNBaseUnknown_var LeafOf(const ZYNBaseUnknown_var& iSelected)
{
    const ZYNPathElement_var path = As<ZYNPathElement>(iSelected);
    return path ? path->GetLeaf() : iSelected;
}

/// The two components whose attributes a selected path shows. Either may be empty.
struct DisplayedObjects
{
    ZYNBaseUnknown_var reference;
    ZYNBaseUnknown_var instance;
};

/// None for what is no path.
DisplayedObjects ObjectsToDisplay(const ZYNBaseUnknown_var& iSelected);

/// Empty unless the list holds exactly one object.
inline ZYNBaseUnknown_var OnlyOneOf(const ZYNListValZYNBaseUnknown_var& iObjects)
{
    return iObjects.Size() == 1 ? iObjects[1] : nullptr;
}

/// What a filter accepts of a selection, which may be null: for each path that is not null what `iAccept` gives,
/// unless that is empty.
template <class Accept>
ZYNListValZYNBaseUnknown_var AcceptedAmong(const ZYNListValZYNBaseUnknown_var* iSelected, Accept iAccept)
{
    ZYNListValZYNBaseUnknown_var accepted;
    if (!iSelected)
        return accepted;

    for (const ZYNBaseUnknown_var& selected : *iSelected)
        if (const ZYNBaseUnknown_var object = selected ? iAccept(selected) : nullptr)
            accepted.Append(object);
    return accepted;
}
