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
    if (!iProxy || !iObject)
        return;
    // One without edits is remembered too: as its object reads itself again, it may show what is no longer stored.
    const ZYNPLMAuthoringObject_var inSession = As<ZYNPLMAuthoringObject>(iObject);
    ZYNListValZYNString names = ZYNPLMProxyListener::ModifiedAttributesOf(iProxy);
    if (!names.IsEmpty() || inSession)
        _remembered.push_back(
            {&ioListener, iProxy, iObject, std::move(names), inSession ? inSession->GetStamp() : ZYNPLMCEStamp()});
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

ZYNError_var TurnCommit::Commit()
{
    ZYNPLMStore& store = ZYNPLMSession::Get().GetStore();
    ZYNError_var unkept = store.CommitTurn();
    if (!unkept)
        return {};
    for (const Edits& edits : _remembered) {
        if (store.IsKept(edits.object->GetPLMID().GetKey()))
            edits.listener->ResetModifiedAttributes(edits.proxy);
        else
            Restore(edits, *unkept);
    }
    return unkept;
}

void TurnCommit::Restore(const Edits& iEdits, const ZYNError& iUnkept)
{
    // Unlike a refusal, what the store failed to keep may be committed again as it is: no finding of it stays.
    if (!iEdits.names.IsEmpty() && !IsRefusedOnItsOwn(*iEdits.listener, iEdits.proxy, iUnkept)) {
        iEdits.listener->CleanError(iEdits.proxy);
        iEdits.listener->MarkModified(iEdits.proxy, iEdits.names);
    }
    // Its writes were undone, and it has read itself again: what moved its stamp on is another user's commit.
    const auto inSession = As<ZYNPLMAuthoringObject>(iEdits.object);
    if (inSession && inSession->GetStamp() != iEdits.stamp) {
        iEdits.listener->MarkOvertaken(iEdits.proxy, iEdits.stamp, *inSession);
        _isOvertaken = true;
    }
}
