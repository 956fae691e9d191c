/*
 * Decides which attributes of a type are listed in a mode, and flags the values that are set. The
 * list is taken with the lookup of ListingLookUpOf, then filtered by IsOffered.
 */
#include "core/TypeAttributes.h"

#include "core/BehaviourLevel.h"

#include "platform/plm/BusinessLogic.h"

ZYNPLMLookUp ListingLookUpOf(ModeCode iMode)
{
    return iMode == ModeCode::Creation && HasLevel(Level::BusinessLogic) ? ZYNPLMLookUp::All : LookUpOf(iMode);
}

ZYNListValZYNString ListAttributeIds(const ZYNPLMType_var& iType, ModeCode iMode)
{
    if (!iType)
        return {};

    ZYNListValZYNString ids;
    for (const ZYNPLMAttribute_var& attribute : iType->ListAttributes(ListingLookUpOf(iMode)))
        if (IsOffered(*iType, attribute, iMode))
            ids.Append(attribute->GetId());
    return ids;
}

bool IsOffered(const ZYNPLMType& iType, const ZYNPLMAttribute_var& iAttribute, ModeCode iMode)
{
    // Uses LookUpOf rather than the wider listing lookup, under which an attribute listed in
    // creation would find itself.
    return Succeeded(ZYNPLMMngtBLServices::IsValidExposition(iAttribute, ZYNPLMExposition::Users)) ||
           iType.GetAttribute(LookUpOf(iMode), iAttribute->GetId());
}

ZYNRawCollint FlagValuated(const ZYNListValZYNBaseUnknown_var& iValues)
{
    ZYNRawCollint flags;
    for (const ZYNBaseUnknown_var& value : iValues) {
        const auto parameter = As<ZYNIQynParm>(value);
        // A value that is no parameter adds 0 rather than nothing, which keeps flags and values at
        // the same positions.
        flags.Append(parameter && parameter->IsSet());
    }
    return flags;
}
