#pragma once

#include "platform/plm/BusinessLogic.h"

// The sample's business logic. A type of a data file takes a set of rules by its name.

/// "item": a new object gets the next free PartNumber.
ZYNPLMLogic GetItemRules();

/// "part": the Mass follows from Volume and Density, which must be above zero and give a mass that can be kept; a low
/// SafetyFactor is a warning; a part that is Purchased cannot be committed without its Supplier.
ZYNPLMLogic GetPartRules();
