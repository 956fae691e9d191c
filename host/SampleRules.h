#pragma once

#include "platform/plm/BusinessLogic.h"
#include "platform/plm/Store.h"

#include <optional>

// The sample's business logic. A type of a data file takes a set of rules by its name.

/// "item": a new object gets the next free PartNumber.
ZYNPLMLogic GetItemRules();
/// Keeps the PartNumber of a new object its own, called in the store's transaction that is to create it (see
/// `ZYNPLMStore::OpenTurn`), so that no other process takes the number in between. Where another object has it, a
/// number that users cannot change, which the rules gave, becomes the next free one, and the notice for the user
/// says so; one that users may type, as the type or "ForceWritableAttr" lets them, is theirs, and is refused.
ZYNResult<std::optional<ZYNUnicodeString>> ClaimPartNumber(ZYNPLMRecord& ioRecord);

/// "part": the Mass follows from Volume and Density, which must be above zero and give a mass that can be kept; a low
/// SafetyFactor is a warning; a part that is Purchased cannot be committed without its Supplier.
ZYNPLMLogic GetPartRules();
