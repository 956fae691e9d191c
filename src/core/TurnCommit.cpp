#include "core/TurnCommit.h"

#include "core/InternalAttributes.h"
#include "core/Proxy.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Session.h"

namespace {

/// Whether a reason other than the store's failure refused the proxy's write on the way, such as another user's
/// commit: that reason still holds, and the user is to see it rather than a commit offered once more.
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

/// Whether another user has committed the object since the proxy's values were read under the stamp that it keeps;
/// nothing where the store cannot be read to tell.
std::optional<bool> IsReadBeforeAnotherCommit(const ZYNIPLMComponent_var& iObject, const ZYNIInstance_var& iProxy)
{
    const ZYNPLMCEStamp read = StampOf(iProxy);
    if (!As<ZYNPLMObject>(iObject) || !read.IsValid())
        return false;
    const ZYNResult<ZYNPLMRecord> stored = ZYNPLMSession::Get().GetStore().Read(iObject->GetPLMID().GetKey());
    if (!stored)
        return std::nullopt;
    return stored.value.stamp != read;
}

} // namespace

TurnCommit::TurnCommit() : _turn(ZYNPLMSession::Get().GetStore()) {}

void TurnCommit::Remember(ZYNPLMProxyListener& ioListener, const ZYNIInstance_var& iProxy,
                          const ZYNIPLMComponent_var& iObject)
{
    if (!iProxy || !iObject)
        return;
    // One without edits is remembered too: another user may have committed its object meanwhile.
    ZYNListValZYNString names = ZYNPLMProxyListener::ModifiedAttributesOf(iProxy);
    if (!names.IsEmpty() || As<ZYNPLMAuthoringObject>(iObject))
        _remembered.push_back({&ioListener, iProxy, iObject, std::move(names)});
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
    ZYNError_var unkept = _turn.Commit();
    if (!unkept)
        return {};
    const ZYNPLMStore& store = ZYNPLMSession::Get().GetStore();
    for (const Edits& edits : _remembered) {
        const bool isKept = store.IsKept(edits.object->GetPLMID().GetKey());
        if (isKept)
            edits.listener->ResetModifiedAttributes(edits.proxy);
        else
            Restore(edits, *unkept);
        const std::optional<bool> isOvertaken = IsReadBeforeAnotherCommit(edits.object, edits.proxy);
        _couldTell = _couldTell && isOvertaken.has_value();
        if (isOvertaken.value_or(false)) {
            // What a box kept is stored: only what was not needs saying so.
            if (!isKept)
                edits.listener->MarkOvertaken(edits.proxy, *As<ZYNPLMObject>(edits.object));
            _isOvertaken = true;
        }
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
}
