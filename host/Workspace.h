#pragma once

#include "host/Options.h"

#include "platform/plm/Session.h"

/// The objects that the host starts with.
struct Workspace
{
    /// Reads the data file, opens the store in the session and fills it when it is new. Throws `std::runtime_error`
    /// with the message for the user; a fault in the data file or an unknown id leaves the store untouched, and a new
    /// store that cannot keep the objects stays empty.
    static Workspace Open(const Options& iOptions);

    /// The data file's, without its folder and extension.
    ZYNUnicodeString name;
    ZYNUnicodeString storeFile;
    /// The roots, loaded in the session.
    ZYNList<ZYNIPLMNavReference_var> productTree;
    /// Those that the data file lists, then every object that was created since.
    ZYNList<ZYNQELNavPLMObj_var> searchResults;
};
