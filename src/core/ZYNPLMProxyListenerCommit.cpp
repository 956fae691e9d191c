#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMProxyListener.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/modeler/Module.h"
#include "platform/plm/Authoring.h"
#include "platform/plm/CopyDialog.h"
#include "platform/plm/Errors.h"
#include "platform/plm/NavigatorServices.h"
#include "platform/plm/Session.h"
#include "platform/system/MsgCatalog.h"

#include <vector>

namespace {

/// Why values were not taken, as told while the edits stay and as the cause once they are gone.
struct Reason
{
    ZYNUnicodeString told;
    ZYNUnicodeString cause;
};

/// Why values were not taken; nothing when they were.
using Refusal = std::optional<Reason>;

/// The error's own words where it has some.
Reason ReasonFor(const ZYNError_var& iError, const char* iCatalog = kCheckCatalog)
{
    if (!iError || iError->GetNLSMessage().IsEmpty()) {
        const ZYNUnicodeString unexplained = ZYNMsgCatalog::BuildMessage(iCatalog, "CommitFailed");
        return {unexplained, unexplained};
    }
    return {iError->GetNLSMessage(), ZYNPLMMngtBLCheckError::CauseOf(*iError)};
}

ZYNPLMMngtBLCheckError_var MakeCommitFailure()
{
    return Make<ZYNPLMMngtBLCheckError>("CommitFailedKey", kCheckCatalog);
}

/// As the store refuses a write under a stamp that another user's commit has replaced.
ZYNError_var StaleError(const ZYNPLMObject& iObject)
{
    return iObject.NameIn(MakePLMError(ZYNPLMErrorKey::kStale, {iObject.GetPLMID().GetKey()}));
}

/// After a write under the proxy's stamp: it keeps the stamp that the write gave, and gets back the one that it had
/// should the store not keep the write.
void TakeWrittenStamp(const ZYNIInstance_var& ioProxy, const ZYNPLMCEStamp& iRead, const ZYNPLMCEStamp& iWritten)
{
    KeepStamp(ioProxy, iWritten);
    ZYNPLMSession::Get().GetStore().WhenUndone([proxy = ZYNWeakHandle<ZYNIInstance>(ioProxy.Get()), iRead] {
        if (proxy)
            KeepStamp(ZYNIInstance_var(proxy.Get()), iRead);
    });
}

// The three places that a proxy's values can go to

Refusal HandToCopyDialog(const ZYNIInstance_var& iProxy, const ZYNIPLMComponent_var& iComponent)
{
    ZYNIPLMCopyAttrEdition_var copy;
    if (Failed(ZYNInstantiateComponent(ZYNIPLMCopyAttrEdition::kComponentName, copy)))
        return ReasonFor(nullptr);
    copy->KeepValues(iProxy, ZYNQELNavPLMServices::GetPLMID(iComponent));
    return std::nullopt;
}

/// In one write, under the stamp that the proxy's values were read under: the store refuses it where another user has
/// committed the object since.
Refusal WriteToNavigatorObject(const ZYNIInstance_var& ioProxy, const ZYNListValZYNString& iNames,
                               const ZYNIPLMComponent_var& iComponent)
{
    const ZYNPLMCEStamp read = StampOf(ioProxy);
    ZYNPLMCEStamp stamp = read;
    if (const ZYNError_var error = ZYNPLMNavPropertiesServices::SetPLMInfo(iComponent, ioProxy, iNames, stamp))
        return ReasonFor(error);
    TakeWrittenStamp(ioProxy, read, stamp);
    return std::nullopt;
}

/// An in-session object takes the values that the store keeps in one write, under the proxy's stamp; those of
/// attributes that only the instance has in memory are set one by one. The first that is refused gives the reason.
Refusal WriteToInstance(const ZYNIInstance_var& iProxy, const ZYNListValZYNString& iNames,
                        const ZYNIInstance_var& ioInstance)
{
    const ZYNPLMAuthoringObject_var inSession = As<ZYNPLMAuthoringObject>(ioInstance);
    ZYNListValZYNString inMemory;
    ZYNPLMValues toStore;
    for (const ZYNString& name : iNames) {
        const ZYNIQynParm_var value = iProxy->GetValue(name);
        const bool isProxysOwn = iProxy->HasDynamicAttribute(name) && !ioInstance->GetValue(name);
        if (!value || isProxysOwn)
            continue;
        if (inSession && !ioInstance->HasDynamicAttribute(name))
            toStore[name] = value->Content();
        else
            inMemory.Append(name);
    }
    if (!toStore.empty()) {
        const ZYNPLMCEStamp read = StampOf(iProxy);
        const ZYNResult<ZYNPLMCEStamp> written = inSession->WriteUnder(read, toStore);
        if (!written)
            return ReasonFor(written.error);
        TakeWrittenStamp(iProxy, read, written.value);
    }

    Refusal refusal;
    for (const ZYNString& name : inMemory) {
        ZYNError::ZYNCleanLastError();
        if (const ZYNStatus status = ioInstance->SetValue(name, iProxy->GetValue(name)); Failed(status) && !refusal)
            refusal = ReasonFor(ZYNError::ZYNGetLastError(status));
    }
    return refusal;
}

/// Gives the modified values to each component that can take them, and the reasons of those that refused.
std::vector<Reason> Deliver(const ZYNIInstance_var& ioProxy, const ZYNListValZYNBaseUnknown_var& iComponents,
                            bool iToCopyDialog)
{
    const ZYNListValZYNString names = ZYNPLMProxyListener::ModifiedAttributesOf(ioProxy);
    std::vector<Reason> reasons;
    bool offered = false;
    for (const ZYNBaseUnknown_var& element : iComponents) {
        const ZYNIPLMComponent_var component = As<ZYNIPLMComponent>(element);
        Refusal refusal;
        if (component && iToCopyDialog)
            refusal = HandToCopyDialog(ioProxy, component);
        else if (As<ZYNIQELNavObjDesc>(component))
            refusal = WriteToNavigatorObject(ioProxy, names, component);
        else if (const ZYNIInstance_var instance = As<ZYNIInstance>(component))
            refusal = WriteToInstance(ioProxy, names, instance);
        else
            continue;

        offered = true;
        if (refusal)
            reasons.push_back(*refusal);
    }
    if (!offered)
        reasons.push_back(ReasonFor(nullptr));
    return reasons;
}

// Several proxies in one write

/// A proxy on its way into its component, which may be missing.
struct Delivery
{
    ZYNIInstance_var proxy;
    ZYNIPLMComponent_var component;
    Refusal refusal;
};

constexpr const char* kListCommitCatalog = "ZYNPLMEditPropertiesUI";

std::vector<Delivery> PairUp(const ZYNListValZYNIInstance_var& iProxies,
                             const ZYNListValZYNBaseUnknown_var& iComponents)
{
    std::vector<Delivery> deliveries;
    for (int position = 1; position <= iProxies.Size(); ++position)
        if (iProxies[position])
            deliveries.push_back({iProxies[position], As<ZYNIPLMComponent>(iComponents[position]), {}});
    return deliveries;
}

void WriteTogether(const std::vector<Delivery*>& ioDeliveries)
{
    ZYNListPtrZYNIPLMComponent components;
    ZYNListValZYNIInstance_var proxies;
    ZYNList<ZYNListValZYNString> names;
    ZYNListValZYNPLMCEStamp stamps;
    for (const Delivery* delivery : ioDeliveries) {
        components.Append(delivery->component);
        proxies.Append(delivery->proxy);
        names.Append(ZYNPLMProxyListener::ModifiedAttributesOf(delivery->proxy));
        stamps.Append(StampOf(delivery->proxy));
    }

    const ZYNListValZYNPLMCEStamp read = stamps;
    const ZYNError_var error = ZYNPLMNavPropertiesServices::SetPLMInfo(components, proxies, names, stamps);
    for (int position = 1; Delivery * delivery : ioDeliveries) {
        if (error)
            delivery->refusal = ReasonFor(error, kListCommitCatalog);
        else
            TakeWrittenStamp(delivery->proxy, read[position], stamps[position]);
        ++position;
    }
}

void DeliverTogether(std::vector<Delivery>& ioDeliveries, bool iToCopyDialog)
{
    std::vector<Delivery*> toStore;
    for (Delivery& delivery : ioDeliveries) {
        if (delivery.component && iToCopyDialog)
            delivery.refusal = HandToCopyDialog(delivery.proxy, delivery.component);
        else if (delivery.component)
            toStore.push_back(&delivery);
        else if (!ZYNPLMProxyListener::ModifiedAttributesOf(delivery.proxy).IsEmpty())
            delivery.refusal = ReasonFor(nullptr, kListCommitCatalog);
    }
    if (!toStore.empty())
        WriteTogether(toStore);
}

ZYNPLMMngtBLCheckError_var FailureOf(const ZYNIInstance_var& iProxy, const Reason& iReason)
{
    ZYNPLMMngtBLCheckError_var failure = MakeCommitFailure();
    failure->SetInstance(iProxy);
    failure->AddError(ZYNPLMMngtBLCheckError::kError, {}, iReason.told, iReason.cause);
    return failure;
}

ZYNPLMMngtBLCheckError_var FailureOf(const Delivery& iDelivery)
{
    return iDelivery.refusal ? FailureOf(iDelivery.proxy, *iDelivery.refusal) : nullptr;
}

} // namespace

ZYNStatus ZYNPLMProxyListener::CommitProxy(const ZYNIInstance_var& iProxy,
                                           const ZYNListValZYNBaseUnknown_var& iComponents)
{
    if (!iProxy)
        return E_INVALIDARG;

    // Those who hear of the write may let go of the listener, the proxy and the list.
    const ZYNPLMProxyListener_var alive(this);
    const ZYNIInstance_var proxy = iProxy;
    const ZYNListValZYNBaseUnknown_var components = iComponents;

    const ZYNStatus status = CommitTree(proxy, components);
    return status == S_OK && !components.IsEmpty() ? GetCheckStatus() : status;
}

/// The outcome is this tree's alone: what an earlier attempt left on another proxy must not stop this one.
ZYNStatus ZYNPLMProxyListener::CommitTree(const ZYNIInstance_var& iProxy,
                                          const ZYNListValZYNBaseUnknown_var& iComponents)
{
    const ZYNStatus status = CommitChildren(iProxy);
    return Failed(status) || iComponents.IsEmpty() ? status : CommitValues(iProxy, iComponents);
}

ZYNStatus ZYNPLMProxyListener::CommitChildren(const ZYNIInstance_var& iProxy)
{
    const auto objectOf = [](const ZYNIInstance_var& iChild) {
        return ZYNQynObjectAttrReadServices::GetValueAsInstance(iChild, Internal::kIsProxyOf);
    };

    ZYNStatus status = S_OK;
    ZYNListValZYNIInstance_var committed;
    for (const ZYNIInstance_var& child : iProxy->GetChildren()) {
        if (!objectOf(child))
            continue;
        status = CommitTree(child, {objectOf(child)});
        if (Failed(status))
            break;
        committed.Append(child);
    }

    // The logic of the child that failed may have changed those before it.
    if (Failed(status))
        for (const ZYNIInstance_var& child : committed)
            CommitTree(child, {objectOf(child)});
    return status;
}

ZYNStatus ZYNPLMProxyListener::CommitValues(const ZYNIInstance_var& iProxy,
                                            const ZYNListValZYNBaseUnknown_var& iComponents)
{
    if (ModifiedAttributesOf(iProxy).IsEmpty())
        return S_FALSE;

    PrepareCommit(iProxy);
    if (const ZYNStatus status = GetCheckStatusOf(iProxy); Failed(status)) {
        UpdateAssociatedStatusVisu(iProxy);
        return status;
    }

    ZYNPLMMngtBLCheckError_var failure;
    for (const auto& reason : Deliver(iProxy, iComponents, _copyContext || ZYNPLMCopyDlgMngt::IsPLMCopyActive())) {
        if (!failure)
            failure = MakeCommitFailure();
        // In this order the first label stays empty, by which the error panel knows a failed commit.
        failure->AddError(ZYNPLMMngtBLCheckError::kError, {}, reason.told, reason.cause);
        failure->SetInstance(iProxy);
    }
    ConcludeCommit(iProxy, failure);
    return GetCheckStatusOf(iProxy);
}

ZYNStatus ZYNPLMProxyListener::CommitProxy(const ZYNListValZYNIInstance_var& iProxies,
                                           const ZYNListValZYNBaseUnknown_var& iComponents)
{
    if (iProxies.Size() != iComponents.Size())
        return E_FAIL;
    if (iProxies.IsEmpty())
        return S_OK;

    const ZYNPLMProxyListener_var alive(this);
    std::vector<Delivery> deliveries = PairUp(iProxies, iComponents);
    CleanError({});
    if (deliveries.empty())
        return S_FALSE;

    for (const Delivery& delivery : deliveries)
        PrepareCommit(delivery.proxy);

    const bool toCopyDialog = ZYNPLMCopyDlgMngt::IsPLMCopyActive();
    if (const ZYNStatus status = toCopyDialog ? S_OK : GetCheckStatus(); Failed(status)) {
        for (const Delivery& delivery : deliveries)
            UpdateAssociatedStatusVisu(delivery.proxy);
        return status;
    }

    DeliverTogether(deliveries, toCopyDialog);
    for (const Delivery& delivery : deliveries)
        ConcludeCommit(delivery.proxy, FailureOf(delivery));
    return GetCheckStatus();
}

ZYNStatus ZYNPLMProxyListener::MarkOvertaken(const ZYNIInstance_var& iProxy, const ZYNPLMObject& iObject)
{
    if (!iProxy)
        return E_INVALIDARG;

    if (Succeeded(GetCheckStatusOf(iProxy)))
        ConcludeCommit(iProxy, FailureOf(iProxy, ReasonFor(StaleError(iObject))));
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::ResetWrittenAttributes(const ZYNIInstance_var& iProxy)
{
    const ZYNListValZYNString written = ModifiedAttributesOf(iProxy);
    const ZYNStatus status = ResetModifiedAttributes(iProxy);
    ZYNPLMStore& store = ZYNPLMSession::Get().GetStore();
    if (Failed(status) || written.IsEmpty() || !store.IsInTurn(iProxy->Name()))
        return status;
    store.WhenUndone([listener = ZYNWeakHandle<ZYNPLMProxyListener>(this),
                      proxy = ZYNWeakHandle<ZYNIInstance>(iProxy.Get()), written] {
        if (listener && proxy)
            listener.Get()->MarkModified(ZYNIInstance_var(proxy.Get()), written);
    });
    return status;
}

/// The finalisation may set values, so the attributes to write are known only afterwards.
void ZYNPLMProxyListener::PrepareCommit(const ZYNIInstance_var& iProxy)
{
    if (IsFinalised(iProxy))
        CleanError(iProxy);
    else
        Finalize(iProxy);
}

void ZYNPLMProxyListener::ConcludeCommit(const ZYNIInstance_var& iProxy, const ZYNPLMMngtBLCheckError_var& iFailure)
{
    if (iFailure)
        _findings.Append(iFailure);
    else
        ResetWrittenAttributes(iProxy);
    ForgetFinalisation(iProxy);
    UpdateAssociatedStatusVisu(iProxy);
}
