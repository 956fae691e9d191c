#pragma once

#include "platform/plm/Metadata.h"

/// The id of the session's current environment; empty when there is none.
ZYNString CurrentEnvironmentId();

/// The type that the environment creates for the two names; empty when there is no such environment or type.
ZYNPLMType_var FindAuthoringType(const ZYNString& iEnvironment, const ZYNString& iTypeName,
                                 const ZYNString& iCustoTypeName);

/// Hands out a reference to the provider's environment. Fails, and leaves `oEnvironment` alone, when it has none.
ZYNStatus HandOutEnvironment(const ZYNString& iProvider, const ZYNString& iId, ZYNIAdpEnvironment*& oEnvironment);
