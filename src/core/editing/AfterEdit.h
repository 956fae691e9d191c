#pragma once

#include "platform/knowledge/Instance.h"

// The steps that the rows of both toolkits take once an attribute has been edited.

/// Lets business logic work out what follows from the new value.
void PropagateEdit(const ZYNIInstance_var& iProxy, bool iCreation, const ZYNUnicodeString& iAttribute);

/// Checks the proxy and shows the user what is wrong with it.
void CheckAndDisplayErrors(const ZYNIInstance_var& iProxy);

/// A proxy that the user has edited no longer follows the one that it was being created from.
void UnlinkFromSource(const ZYNIInstance_var& iProxy);

/// Carries the edit over to the proxy that is being created from this one, if there is one.
void InitializeCoupledProxy(const ZYNIInstance_var& iProxy);
