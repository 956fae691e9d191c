#include "core/TurnCommit.h"

#include "core/InternalAttributes.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Session.h"

void TurnCommit::Remember(ZYNPLMProxyListener& ioListener, const ZYNIInstance_var& iProxy)
{
    if (!iProxy)
        return;
    if (ZYNListValZYNString names = ZYNPLMProxyListener::ModifiedAttributesOf(iProxy); !names.IsEmpty())
        _remembered.push_back({&ioListener, iProxy, std::move(names)});
    for (const ZYNIInstance_var& child : iProxy->GetChildren())
        if (ZYNQynObjectAttrReadServices::GetValueAsInstance(child, Internal::kIsProxyOf))
            Remember(ioListener, child);
}

void TurnCommit::Remember(const ZYNPLMFrameModel& iModel)
{
    ZYNPLMProxyListener* listener = nullptr;
    iModel.GetProxyListenner(listener);
    if (listener)
        Remember(*listener, ProxyOf(iModel));
}

ZYNError_var TurnCommit::Commit() const
{
    ZYNError_var unkept = ZYNPLMSession::Get().GetStore().CommitTurn();
    if (!unkept)
        return {};
    for (const Edits& edits : _remembered) {
        // Unlike a refusal, what the store failed to keep may be committed again as it is: no finding of it stays.
        edits.listener->CleanError(edits.proxy);
        edits.listener->MarkModified(edits.proxy, edits.names);
    }
    return unkept;
}
