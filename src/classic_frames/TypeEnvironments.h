#pragma once

#include "platform/plm/Metadata.h"

// How the metadata frames find the environment, and in it the type, that two type names stand for.

/// Environments, position by position.
struct EnvironmentList
{
    ZYNListValZYNString ids;
    ZYNListValZYNUnicodeString names;
};

/// Those that have an authoring type for the two names, in the dictionary's order.
EnvironmentList ListEnvironmentsFor(const ZYNString& iTypeName, const ZYNString& iCustoTypeName);

/// The id of the session's current environment, when it is among the given ones.
std::optional<ZYNString> CurrentEnvironmentAmong(const EnvironmentList& iEnvironments);

/// Hands out a reference to that environment of the provider "PQ7" or, when that is not connected, "TST".
ZYNStatus GetConnectedEnvironment(const ZYNString& iId, ZYNIAdpEnvironment*& oEnvironment);
