#pragma once

#include "platform/plm/Store.h"

class DataNode;

/// What a data file (docs/data-file.md) says beyond its types.
struct DataFile
{
    /// Defines the file's types, rules, environments and facts in the runtime, and touches no store.
    /// Throws `std::runtime_error`, which names the file and the place of the first fault.
    static DataFile Load(const ZYNUnicodeString& iPath);

    /// What a new store is filled with.
    ZYNList<ZYNPLMRecord> objects;
    /// The ids of the references that are loaded in the session.
    ZYNListValZYNString productTree;
    ZYNListValZYNString searchResults;
};
