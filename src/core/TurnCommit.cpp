#include "core/TurnCommit.h"

#include "core/InternalAttributes.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Session.h"

namespace {

/// Whether a reason other than the store's failure refused the proxy's write on the way, such as another user's
/// commit: the objects have read themselves again since, so a second click would overwrite what the user never saw.
bool IsRefusedOnItsOwn(const ZYNPLMProxyListener& iListener, const ZYNIInstance_var& iProxy, const ZYNError& iUnkept)
{
    const ZYNListPtrZYNBaseUnknown alone = {iProxy};
    const ZYNPLMMngtBLCheckError_var findings =
        ZYNPLMMngtBLCheckError::TakeLastError(iListener.GetCheckStatus(false, &alone));
    if (!findings)
        return false;
    ZYNRawCollint codes;
    ZYNListValZYNUnicodeString labels;
    ZYNListValZYNUnicodeString reasons;
    findings->GetErrors(codes, labels, reasons);
    // A warning refuses nothing.
    for (int position = 1; position <= codes.Size(); ++position)
        if (codes[position] != ZYNPLMMngtBLCheckError::kWarning && reasons[position] != iUnkept.GetNLSMessage())
            return true;
    return false;
}

} // namespace

void TurnCommit::Remember(ZYNPLMProxyListener& ioListener, const ZYNIInstance_var& iProxy,
                          const ZYNIPLMComponent_var& iObject)
{
    if (!iProxy)
        return;
    const ZYNPLMAuthoringObject_var inSession = As<ZYNPLMAuthoringObject>(iObject);
    if (ZYNListValZYNString names = ZYNPLMProxyListener::ModifiedAttributesOf(iProxy); !names.IsEmpty())
        _remembered.push_back(
            {&ioListener, iProxy, std::move(names), inSession, inSession ? inSession->GetStamp() : ZYNPLMCEStamp()});
    for (const ZYNIInstance_var& child : iProxy->GetChildren())
        if (const ZYNIInstance_var object =
                ZYNQynObjectAttrReadServices::GetValueAsInstance(child, Internal::kIsProxyOf))
            Remember(ioListener, child, As<ZYNIPLMComponent>(object));
}

void TurnCommit::Remember(const ZYNPLMFrameModel& iModel, const ZYNIPLMComponent_var& iObject)
{
    ZYNPLMProxyListener* listener = nullptr;
    iModel.GetProxyListenner(listener);
    if (listener)
        Remember(*listener, ProxyOf(iModel), iObject);
}

ZYNError_var TurnCommit::Commit() const
{
    ZYNPLMStore& store = ZYNPLMSession::Get().GetStore();
    ZYNError_var unkept = store.CommitTurn();
    if (!unkept)
        return {};
    for (const Edits& edits : _remembered) {
        if (!IsRefusedOnItsOwn(*edits.listener, edits.proxy, *unkept)) {
            // Unlike a refusal, what the store failed to keep may be committed again as it is: no finding of it stays.
            edits.listener->CleanError(edits.proxy);
            edits.listener->MarkModified(edits.proxy, edits.names);
        }
        // What an earlier turn of the action kept has moved the stamp on as well, and is not committed again.
        if (edits.inSession && edits.inSession->GetStamp() != edits.stamp &&
            !store.IsKept(edits.inSession->GetPLMID().GetKey()))
            edits.listener->MarkOvertaken(edits.proxy, edits.stamp, *edits.inSession);
    }
    return unkept;
}
