#pragma once

#include "core/EditMode.h"

// The attributes of a type as the older model and the older frame list them.

/// That of the mode; but in creation business logic gets to see all attributes, also those that users do not.
ZYNPLMLookUp ListingLookUpOf(ModeCode iMode);

/// In the type's order; none without a type.
ZYNListValZYNString ListAttributeIds(const ZYNPLMType_var& iType, ModeCode iMode);

/// Whether the attribute is exposed to users, or is one of the mode all the same.
bool IsOffered(const ZYNPLMType& iType, const ZYNPLMAttribute_var& iAttribute, ModeCode iMode);

/// 1 for each value that is a parameter and set, else 0.
ZYNRawCollint FlagValuated(const ZYNListValZYNBaseUnknown_var& iValues);
