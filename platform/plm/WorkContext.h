#pragma once

#include "platform/modeler/Events.h"
#include "platform/system/Runtime.h"
#include "platform/system/Status.h"

class PLMIPosChangeCurrentDisciplineListener : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(PLMIPosChangeCurrentDisciplineListener);

    virtual ZYNStatus OnCurrentDisciplineChanged() = 0;
};

/// As what the user is working: in which discipline, and under which security context. Both are empty at first.
/// Setting one to what it is already tells nobody.
class ZYNWorkContext final : public ZYNService
{
public:
    static constexpr ZYNEvent kSecurityContextSwitched{"SecurityContextSwitched"};

    ZYNWorkContext() : ZYNService(ZYNLayer::PLM) {}

    const ZYNUnicodeString& GetDiscipline() const { return _discipline; }
    void SetDiscipline(const ZYNUnicodeString& iDiscipline);
    /// The listener is not kept alive, and is there once.
    void AddDisciplineListener(PLMIPosChangeCurrentDisciplineListener& iListener);

    const ZYNUnicodeString& GetSecurityContext() const { return _securityContext; }
    void SwitchSecurityContext(const ZYNUnicodeString& iContext);
    ZYNCallbackManager& GetEvents() { return _events; }

private:
    ZYNUnicodeString _discipline;
    ZYNUnicodeString _securityContext;
    ZYNList<ZYNWeakHandle<PLMIPosChangeCurrentDisciplineListener>> _listeners;
    ZYNCallbackManager _events;
};

/// The runtime's work context.
ZYNWorkContext& GetPosAccessService();
