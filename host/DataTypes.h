#pragma once

#include "host/DataNode.h"

#include "platform/knowledge/Type.h"

/// Defines the enumerations, types and environments of a data file, and gives the types their rules.
void DefineDataModel(const DataNode& iFile);

/// The type that the node names.
ZYNIType_var ReadTypeName(const DataNode& iName);
/// The node's value as that type holds it.
ZYNDatum ReadValue(const DataNode& iValue, const ZYNIType& iType);
