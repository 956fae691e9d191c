/*
 * Keeps the discipline and the security context, and tells of a change: of the first through
 * weakly held listeners, of the second through an event. In both cases the new value is stored
 * before anyone is told, so whoever is called already reads it.
 */
#include "platform/plm/WorkContext.h"

#include "platform/plm/Session.h"

void ZYNWorkContext::SetDiscipline(const ZYNUnicodeString& iDiscipline)
{
    if (std::exchange(_discipline, iDiscipline) == iDiscipline)
        return;
    // Goes through a copy, so that a listener may add another one while it is told.
    for (const auto listeners = _listeners; const auto& listener : listeners)
        if (const ZYNHandle<PLMIPosChangeCurrentDisciplineListener> alive = listener.Get())
            alive->OnCurrentDisciplineChanged();
}

void ZYNWorkContext::AddDisciplineListener(PLMIPosChangeCurrentDisciplineListener& iListener)
{
    // Expired listeners are dropped on this occasion too.
    _listeners.RemoveIf([&](const auto& iKnown) { return !iKnown || iKnown.Get() == &iListener; });
    _listeners.Append(&iListener);
}

void ZYNWorkContext::SwitchSecurityContext(const ZYNUnicodeString& iContext)
{
    if (std::exchange(_securityContext, iContext) != iContext)
        _events.DispatchCallbacks(kSecurityContextSwitched);
}

ZYNWorkContext& GetPosAccessService()
{
    return ZYNRuntime::Get<ZYNWorkContext>();
}

ZYNCallbackId ZYNAdpConnectionServices::AddAfterSwitchSecurityContextCallback(ZYNEventSubscriber& ioSubscriber,
                                                                              std::function<void()> iCallback)
{
    return ioSubscriber.AddCallback(GetPosAccessService().GetEvents(), ZYNWorkContext::kSecurityContextSwitched,
                                    std::move(iCallback));
}
