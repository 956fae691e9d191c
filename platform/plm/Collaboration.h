#pragma once

#include "platform/plm/Component.h"

#include <map>

/// Counts how often the application's features are opened and validated.
class ZYNPLMCollabTracker final : public ZYNService
{
public:
    struct Usage
    {
        int opened = 0;
        int validated = 0;
        int failed = 0;

        bool operator==(const Usage&) const = default;
    };

    ZYNPLMCollabTracker() : ZYNService(ZYNLayer::PLM) {}
    static ZYNPLMCollabTracker& Get() { return ZYNRuntime::Get<ZYNPLMCollabTracker>(); }

    void SendInitActionEvent(const ZYNString& iAction) { ++_usage[iAction].opened; }
    void SendValidationActionEvent(const ZYNString& iAction, bool iSuccess);

    Usage GetUsage(const ZYNString& iAction) { return _usage[iAction]; }

private:
    std::map<ZYNString, Usage> _usage;
};

class ZYNAdpChangeLogGetter
{
public:
    /// The change action that the user works under; empty when there is none.
    static ZYNPLMID GetPLMIDOfTheCurrentAction();
};

class ZYNPLMCommandBehaviourManager
{
public:
    /// Whether the command may be run on the object. None may on what is no component.
    static bool IsCommandAvailable(const ZYNBaseUnknown_var& iObject, std::string_view iCommand);
};

class ZYNPLMAliasServices
{
public:
    /// The attributes that the objects of the type take their alias from.
    static ZYNListValZYNUnicodeString GetAttributesForAlias(const ZYNIType& iType);
};
