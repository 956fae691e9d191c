#pragma once

#include "platform/plm/UserExits.h"

/// The way to the user exits of a site that has not moved to business rules yet. The site implements it in a
/// component of the name `kComponent`.
class ZYNIPLMMigrationItf : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIPLMMigrationItf);

    static constexpr const char* kIdentifier = "5b0c7e52-93d4-4a6f-8c1e-27f6d0a4b913";
    static constexpr const char* kComponent = "ZYNPLMMigrationTstServices";

    /// The provider for representations, or that for all other objects; empty when there is none.
    virtual PLMIPSIUserExitProvider_var GetUserExitProvider(bool iForRepresentations) = 0;
};
