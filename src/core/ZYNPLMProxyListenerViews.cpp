#include "core/ZYNPLMProxyListener.h"

#include "platform/modeler/Object.h"
#include "platform/plm/Session.h"
#include "platform/system/ScopedValue.h"

void ZYNPLMProxyListener::Follow(const ZYNIInstance_var& iProxy)
{
    if (!iProxy || !ZYNPLMSession::GetPtrSession())
        return;
    _followed.RemoveIf([&](const ZYNWeakHandle<ZYNIInstance>& iOne) { return !iOne || iOne.Get() == iProxy.Get(); });
    _followed.Append(iProxy.Get());
    if (!_commitsFollowed)
        _commitsFollowed =
            _commits.AddCallback(ZYNPLMSession::Get().GetCommitEvents(), kEventOf<ZYNPLMCommittedNotif>,
                                 [this](const ZYNNotification& iCommitted) {
                                     TakeCommitted(dynamic_cast<const ZYNPLMCommittedNotif&>(iCommitted));
                                 });
}

void ZYNPLMProxyListener::TakeCommitted(const ZYNPLMCommittedNotif& iCommitted)
{
    const ZYNPLMProxyListener_var alive(this);
    for (const ZYNPLMKeptWrite& write : iCommitted.ListWrites()) {
        for (const ZYNWeakHandle<ZYNIInstance>& followed : ZYNList(_followed)) {
            const ZYNIInstance_var proxy(followed.Get());
            if (!proxy || proxy->Name() != write.id || StampOf(proxy) != write.read)
                continue;
            const ZYNListValZYNString edited = ModifiedAttributesOf(proxy);
            {
                const ScopedValue taking(_isTaking, true);
                for (const auto& [name, value] : write.values)
                    if (!edited.Contains(name) && proxy->FindAttribute(name) && !proxy->HasDynamicAttribute(name))
                        proxy->SetContent(name, value);
            }
            KeepStamp(proxy, write.stamp);
            UpdateAssociatedStatusVisu(proxy);
        }
    }
}
