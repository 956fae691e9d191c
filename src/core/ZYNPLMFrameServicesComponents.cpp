/*
 * Turns PLM components into volatile proxies that a frame can show and edit. Each route first
 * copies the values, then notes facts about the component as internal attributes on the proxy, and
 * attaches the listener before a check event may run. The single form handles in-session objects
 * as well as navigator descriptions, the list form reads many descriptions together, and
 * GenerateProxy makes a plain in-session copy. In the list form, components, masks, reads and
 * proxies are matched purely by position, counted from 1.
 */
#include "core/Accessibility.h"
#include "core/NavigatorRead.h"
#include "core/ProxyGeneration.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/knowledge/Factories.h"
#include "platform/knowledge/UnitServices.h"
#include "platform/modeler/Module.h"
#include "platform/plm/CopyDialog.h"
#include "platform/plm/Services.h"
#include "platform/plm/Session.h"

#include <algorithm>

namespace {

void NoteUnlessEmpty(const char* iAttribute, const ZYNUnicodeString& iText, const ZYNIInstance_var& ioProxy)
{
    // With an empty text the attribute is not added at all, so its absence stands for having
    // nothing to tell.
    if (!iText.IsEmpty())
        ZYNPLMAttributeUtilities::AddAttribute(iAttribute, iText, ioProxy);
}

void NoteDisplayName(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& ioProxy)
{
    if (const auto alias = As<ZYNIAlias>(iComponent))
        NoteUnlessEmpty(Internal::kDisplayName, alias->GetAlias(), ioProxy);
}

void NoteScale(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& ioProxy)
{
    const ZYNIQynScalesServices& scales = ZYNGlobalFunctions2::GetScalesServices();
    // With fewer than two scales there is nothing to tell apart, so the note is left out. With two
    // or more it is added if the object has a scale.
    if (scales.ListScales().Size() < 2)
        return;
    if (const std::optional<ZYNQynScale> scale = scales.GetObjectScale(iComponent))
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kObjectScale, *scale, ioProxy);
}

/// While a copy is being prepared, the proxy shows what the copy is to have.
void TakeValuesOfCopy(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& ioProxy)
{
    ZYNIPLMCopyAttrEdition_var copy;
    // The component is created only while a copy is active. The values are looked up by the PLM
    // identifier of the component, as the proxy is a separate object.
    if (ZYNPLMCopyDlgMngt::IsPLMCopyActive() &&
        Succeeded(ZYNInstantiateComponent(ZYNIPLMCopyAttrEdition::kComponentName, copy)))
        copy->RestoreValues(ioProxy, iComponent->GetPLMID());
}

/// A proxy of an in-session object writes under the stamp that the object held when the proxy was copied from it.
void NoteStampOfInSession(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& ioProxy)
{
    // The copy may have failed and left no proxy, so both sides are tested.
    if (const auto object = As<ZYNPLMObject>(iComponent); object && ioProxy)
        NoteUnlessEmpty(Internal::kStreamedCEStamp, object->GetStamp().Stream(), ioProxy);
}

// The result can be empty. CopyValues then gives up without an error, while WholeMasksOf puts in
// an empty mask.
std::optional<ZYNQELNavInfoAttrMask> WholeMaskOf(const ZYNIPLMComponent_var& iComponent)
{
    return ZYNQELNavToolbox::BuildQELNavMask(ZYNQELNavPLMServices::GetPLMTypeId(iComponent), ZYNPLMLookUp::All);
}

ZYNIInstance_var CopyInSessionObject(const ZYNIInstance_var& iObject, const ZYNUnicodeString& iChosenType,
                                     bool iWithExtensions)
{
    const ZYNIType_var type = ZYNGlobalFunctions::GetTypeDictionary().FindType(iChosenType);
    // The two services differ in whether extensions come along, so the flag chooses the service.
    if (iWithExtensions)
        return ZYNKwePLMCustomizationServices::CreateVolatileInstanceFromInstance(iObject, type, true);
    return ZYNBRGlobalFunctions::GetBRExecutionServicesLevel1().CreateVolatileCopy(iObject, type);
}

/// A volatile instance with the component's values. There may be none, and no error either.
ZYNResult<ZYNIInstance_var> CopyValues(const ZYNIPLMComponent_var& iComponent, const ZYNUnicodeString& iChosenType,
                                       ModeCode iMode, bool iWithExtensions)
{
    // A component that is not a navigator description is taken as an in-session object and copied
    // directly, without a read. Its stamp comes from the object itself.
    if (!As<ZYNIQELNavObjDesc>(iComponent)) {
        const ZYNIInstance_var proxy = CopyInSessionObject(As<ZYNIInstance>(iComponent), iChosenType, iWithExtensions);
        NoteStampOfInSession(iComponent, proxy);
        return {.value = proxy};
    }

    const std::optional<ZYNQELNavInfoAttrMask> mask = WholeMaskOf(iComponent);
    // Neither value nor error is set here, which GenerateProxyFromComponent passes on as success
    // without a proxy.
    if (!mask)
        return {};
    const NavigatorRead read(iComponent, *mask);
    if (read.GetError())
        return {.error = read.GetError()};

    // The entry for the chosen type and mode is preferred; the object as a whole is the fallback,
    // and only there does the extension flag matter.
    ZYNIInstance_var proxy = read.ListEntry(iChosenType, iMode);
    if (!proxy)
        proxy = read.ListObject(iWithExtensions);
    NoteUnlessEmpty(Internal::kStreamedCEStamp, read.GetStreamedStamp(), proxy);
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kSilverObject, Internal::kYes, proxy);
    return {.value = proxy};
}

ZYNListValZYNQELNavInfoAttrMask WholeMasksOf(const ZYNListPtrZYNIPLMComponent& iComponents)
{
    ZYNListValZYNQELNavInfoAttrMask masks;
    // A component without a mask still takes up a place. If the second of three has none, the list
    // still has three masks and the third still belongs to the third component.
    for (const ZYNIPLMComponent_var& component : iComponents)
        masks.Append(WholeMaskOf(component).value_or(ZYNQELNavInfoAttrMask()));
    return masks;
}

/// A read for each component, which has the mask at its position.
ZYNList<NavigatorRead> ReadTogether(const ZYNListPtrZYNIPLMComponent& iComponents,
                                    const ZYNListValZYNQELNavInfoAttrMask& iMasks)
{
    // The stamps come from the earlier call: should an object change in between, its commit is refused.
    const ZYNList<ZYNQELNavInfo> objects = ZYNQELNavGenericServices::GetPLMInfo(iComponents, iMasks);
    const ZYNList<ZYNQELNavInfo> extensions = ZYNQELNavGenericServices::GetPLMInfoWithExtensions(iComponents, iMasks);

    ZYNList<NavigatorRead> reads;
    for (int position = 1; position <= iComponents.Size(); ++position) {
        // The first call provides everything but the entries, including the stamp. Only the entry
        // names and their readers are taken from the call with extensions, and the two must be
        // replaced together.
        ZYNQELNavInfo info = objects[position];
        info.entryNames = extensions[position].entryNames;
        info.entryReaders = extensions[position].entryReaders;
        reads.Append({iComponents[position], iMasks[position], std::move(info)});
    }
    return reads;
}

void DescribeListedObject(const ZYNIPLMComponent_var& iComponent, const NavigatorRead& iRead,
                          const ZYNIInstance_var& ioProxy)
{
    // Both reasons can apply, and their texts are then joined. If none applies, the text stays
    // empty and no accessibility note is made.
    ZYNUnicodeString reasons;
    if (ZYNTosOsmComponent::IsUsed(iComponent->GetPLMID()))
        reasons += Reason::kAlreadyInSession;
    if (IsReservedByAnotherUser(iComponent, ioProxy))
        reasons += Reason::kLockUser;

    NoteUnlessEmpty(Internal::kStreamedCEStamp, iRead.GetStreamedStamp(), ioProxy);
    NoteUnlessEmpty(Internal::kUserTypeID, ZYNPLMUserTypeServices::GetUserTypeId(iComponent), ioProxy);
    NoteUnlessEmpty(Internal::kAccessibility, reasons, ioProxy);
    NoteDisplayName(iComponent, ioProxy);
    TakeValuesOfCopy(iComponent, ioProxy);
}

} // namespace

ZYNStatus ZYNPLMFrameServices::GenerateProxyFromComponent(const ZYNIPLMComponent_var& iComponent, ModeCode iMode,
                                                          ZYNIInstance_var& oProxy, ZYNPLMProxyListener*& ioListener,
                                                          const ZYNString* iUserType, bool iNotInSession,
                                                          bool iCompleteNavigation, bool iRunCheck,
                                                          bool iWithExtensions)
{
    if (!iComponent)
        return E_INVALIDARG;
    // A proxy that the caller already holds is kept untouched: no notes are added and no listener
    // is attached.
    if (oProxy)
        return S_OK;

    const auto [proxy, error] =
        CopyValues(iComponent, iUserType ? PlainTypeName(*iUserType) : "", iMode, iWithExtensions);
    // Having no proxy is not always a failure. The caller must look at oProxy too, since S_OK may
    // come with an empty one.
    if (!proxy)
        return error ? ZYNError::GetReturn(ZYNErrorType::Critical, error) : S_OK;
    oProxy = proxy;

    // The type of the component is noted only if the caller did not choose one, as the proxy may
    // otherwise be of another type.
    if (!iUserType)
        NoteUnlessEmpty(Internal::kUserTypeID, ZYNPLMUserTypeServices::GetUserTypeId(iComponent), proxy);
    NoteUnlessEmpty(Internal::kAccessibility, ReasonsNotToEdit(iComponent, proxy, iNotInSession), proxy);
    NoteDisplayName(iComponent, proxy);
    NoteScale(iComponent, proxy);
    // Comes after the copying, whose values it may replace, and before the check event, which then
    // sees the values of the copy.
    TakeValuesOfCopy(iComponent, proxy);

    using enum Event;
    AttachListener(proxy,
                   {CheckAttributesModification, AttributesFinalize, DisplayAttributesErrors, UpdateStatusUI,
                    CommitProxy, GetErrors, CommitSuccessFul},
                   iMode, ioListener);
    // Runs after AttachListener, which was given this event among others.
    if (iRunCheck)
        RunEvent(proxy, CheckAttributesModification);
    if (iCompleteNavigation)
        CompleteProxyForNavigation({iComponent}, {proxy}, iMode, ioListener, nullptr);
    SetContext(iComponent.Get(), proxy);
    return S_OK;
}

ZYNStatus ZYNPLMFrameServices::GenerateProxyFromComponent(const ZYNListPtrZYNIPLMComponent& iComponents, ModeCode iMode,
                                                          ZYNListValZYNIInstance_var& oProxies,
                                                          ZYNPLMProxyListener*& ioListener, ZYNListPtrZYNError& oErrors,
                                                          const ZYNListValZYNQELNavInfoAttrMask* iMasks)
{
    // The first component stands for the whole list: if it is no navigator description, the method
    // ends with S_OK and adds no proxies.
    if (iComponents.IsEmpty() || !iComponents[1])
        return E_INVALIDARG;
    if (!As<ZYNIQELNavObjDesc>(iComponents[1]))
        return S_OK;
    // Masks are matched by position, so a list of another length cannot be used.
    if (iMasks && iMasks->Size() != iComponents.Size())
        return E_FAIL;

    const ZYNList<NavigatorRead> reads = ReadTogether(iComponents, iMasks ? *iMasks : WholeMasksOf(iComponents));
    // Errors are handed out even if the method goes on. If one of three reads fails, oErrors gains
    // one entry and the other two are still processed; E_FAIL is returned only when all three
    // fail.
    for (const NavigatorRead& read : reads)
        if (read.GetError())
            oErrors.Append(read.GetError());
    if (std::ranges::all_of(reads, [](const NavigatorRead& iRead) { return bool(iRead.GetError()); }))
        return E_FAIL;

    // Failed reads add an entry as well, so that positions keep matching those of the components.
    for (const NavigatorRead& read : reads)
        oProxies.Append(read.ListObject(true));
    // The list is not cleared first, so the caller has to pass an empty one. With one proxy
    // already in it and three components, the sizes are 4 and 3, and the method ends before any
    // proxy is described or given a listener.
    if (oProxies.Size() != iComponents.Size())
        return S_OK;

    for (int position = 1; position <= oProxies.Size(); ++position) {
        const ZYNIInstance_var& proxy = oProxies[position];
        if (!proxy)
            continue;
        DescribeListedObject(iComponents[position], reads[position], proxy);

        using enum Event;
        // The same ioListener variable is handed on from proxy to proxy.
        AttachListener(
            proxy,
            {CheckAttributesModification, AttributesFinalize, DisplayAttributesErrors, UpdateStatusUI, CommitProxy},
            iMode, ioListener);
        RunEvent(proxy, CheckAttributesModification);
    }
    return S_OK;
}

ZYNStatus ZYNPLMFrameServices::GenerateProxy(const ZYNIPLMComponent_var& iComponent, ModeCode iMode,
                                             ZYNIInstance_var& oProxy, ZYNPLMProxyListener*& ioListener)
{
    if (oProxy)
        return S_OK;
    oProxy = ZYNBRGlobalFunctions::GetBRExecutionServicesLevel1().CreateVolatileCopy(As<ZYNIInstance>(iComponent));
    if (!oProxy)
        return E_FAIL;
    NoteStampOfInSession(iComponent, oProxy);
    // Reservation by another user is the one reason looked at here; ReasonsNotToEdit is not
    // consulted.
    if (IsReservedByAnotherUser(iComponent, oProxy))
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kAccessibility, Reason::kLockUser, oProxy);

    using enum Event;
    // Has to be asked before AttachListener, which is given the same event and could change the
    // answer. The check below is run only if the event was there beforehand.
    const bool typeKnewTheCheck = bool(FindEvent(oProxy, CheckAttributesModification));
    AttachListener(oProxy, {CheckAttributesModification, AttributesFinalize, DisplayAttributesErrors, UpdateStatusUI},
                   iMode, ioListener);
    if (typeKnewTheCheck)
        RunEvent(oProxy, CheckAttributesModification);
    return S_OK;
}
