/*
 * Turns what a proxy reports into bookkeeping, checks and redrawn status lights. Attribute reports
 * and named events are the two ways in: a change to an ordinary attribute is an edit, whereas
 * certain internal attributes work as signals that feed the sheet editor's selection, spread a
 * typed value over it or redraw a light. The record of edits is text held in an attribute of the
 * proxy itself, so the static readers need no listener, while the selection, the lights and the
 * findings belong to the listener. An edit first voids the proxy's finalisation, then enters the
 * record, and only then are the lights drawn, since they show the outcome.
 */
#include "core/ZYNPLMProxyListener.h"

#include "core/Switches.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/dialogs/Dialog.h"
#include "platform/knowledge/AttributeServices.h"

namespace {

/// Stands before each name in the record of the modified attributes.
constexpr const char* kRecordMark = "@";

// Adds the name at the end of the proxy's record unless it is there already, so the record keeps
// the order of first changes. Names that the proxy does not have, and computed attributes, are
// passed over silently.
void RecordModification(const ZYNIInstance_var& ioProxy, const ZYNUnicodeString& iName)
{
    const std::optional<ZYNAttributeInfos> attribute = ioProxy->FindAttribute(iName);
    if (!attribute || attribute->IsComputed())
        return;

    const ZYNUnicodeString record = TextOf(ioProxy, Internal::kModifiedAttributes);
    const ZYNUnicodeString entry = kRecordMark + iName;
    // The closing mark keeps a name from matching the start of a longer one. With the record
    // "@MassUnit" and the name "Mass", "@Mass@" is sought in "@@MassUnit@" and not found, so the
    // record becomes "@MassUnit@Mass"; a second change of "Mass" then finds it and adds nothing.
    if (!(kRecordMark + record + kRecordMark).Contains(entry + kRecordMark))
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kModifiedAttributes, record + entry, ioProxy);
}

template <class T>
ZYNHandle<T> FirstArgument(const ZYNListValZYNBaseUnknown_var& iArguments)
{
    // These lists count from 1. An event without arguments gives a null handle, which the callers
    // pass on.
    return iArguments.IsEmpty() ? nullptr : As<T>(iArguments[1]);
}

/// The selected proxies that take a value which was typed for the edited one, representations first.
ZYNListValZYNIInstance_var PeersOf(const ZYNIInstance& iEdited, const ZYNListValZYNIInstance_var& iSelection)
{
    // Splits the selection into two families, instances and references; proxies of the other
    // family get no value. If a reference is edited while a reference, a representation reference
    // and an instance are selected, the result is the representation reference, then the
    // reference. The edited proxy is included only if it is itself selected.
    const bool isInstance =
        iEdited.Type()->IsKindOf("PLMCoreInstance") || iEdited.Type()->IsKindOf("PLMCoreRepInstance");

    ZYNListValZYNIInstance_var peers;
    ZYNListValZYNIInstance_var others;
    for (const ZYNIInstance_var& proxy : iSelection) {
        const ZYNIType_var type = proxy->Type();
        if (type->IsKindOf(isInstance ? "PLMCoreRepInstance" : "PLMCoreRepReference"))
            peers.Append(proxy);
        else if (isInstance ? type->IsKindOf("PLMCoreInstance")
                            : type->IsKindOf("PLMCoreReference") || type->IsKindOf("Document"))
            others.Append(proxy);
    }
    peers.AppendAll(others);
    return peers;
}

} // namespace

ZYNStatus ZYNPLMProxyListener::SetNoKOReason(const ZYNUnicodeString& iReason)
{
    _noKOReasons.Append(iReason);
    return S_OK;
}

// Events

ZYNStatus ZYNPLMProxyListener::SpecificEvent(const ZYNIInstance_var& iProxy, const ZYNBaseUnknown_var& iEvent,
                                             const ZYNListValZYNBaseUnknown_var& iArguments)
{
    const ZYNIQynSignature_var function = As<ZYNIQynSignature>(iEvent);
    const std::optional<Event> event = function ? EventNamed(function->Name()) : std::nullopt;
    // An event that is no signature, or whose name is unknown, counts as answered, and the lights
    // are still redrawn. The status is kept aside because drawing must follow the answer, whose
    // findings the lights show.
    const ZYNStatus status = event ? Answer(iProxy, *event, iArguments) : S_OK;
    UpdateLights(iProxy);
    return status;
}

ZYNStatus ZYNPLMProxyListener::Answer(const ZYNIInstance_var& iProxy, Event iEvent,
                                      const ZYNListValZYNBaseUnknown_var& iArguments)
{
    // The results of the checks, the initialisation and the displays are dropped here on purpose
    // of the contract: what they found reaches the user through findings and lights, not through
    // the status.
    switch (iEvent) {
    case Event::CheckAttributesModification: CheckModification(iProxy); break;
    case Event::AttributesFinalize: Finalize(iProxy); break;
    case Event::InitializeProxy: Init(iProxy, iArguments); break;
    // Covers the findings about all the listener's proxies, not just those about the one that
    // raised the event.
    case Event::DisplayAttributesErrors: DisplayEasyWarning(); break;
    case Event::UpdateStatusUI: AddAssociatedStatusVisu(iProxy, FirstArgument<ZYNDialog>(iArguments).Get()); break;
    case Event::CommitProxy: return CommitProxy(iProxy, iArguments);
    case Event::GetErrors: return GetErrors(iProxy, iArguments);
    case Event::CommitSuccessFul: break;
    }
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::Init(const ZYNIInstance_var& iProxy, const ZYNListValZYNBaseUnknown_var& iArguments)
{
    if (!iProxy)
        return E_INVALIDARG;

    const ZYNStatus status =
        ZYNPLMFrameServices::Initialize(iProxy, {}, FirstArgument<ZYNIInstance>(iArguments),
                                        TextOf(iProxy, Internal::kUserTypeID), {}, InitOperation::New, {});
    // A failed initialisation is not returned to the caller. Its message, if it has one, stays on
    // the proxy under this internal attribute.
    if (const ZYNError_var error = ZYNError::ZYNGetLastError(status); error && !error->GetNLSMessage().IsEmpty())
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kInitBLFailed, error->GetNLSMessage(), iProxy);
    return S_OK;
}

// Attributes

ZYNStatus ZYNPLMProxyListener::AttributeChanged(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName,
                                                const ZYNIValue_var& /*iValue*/)
{
    if (!iProxy)
        return S_OK;

    // Comes before the branches, so that during a take neither the record nor the finalisation,
    // the selection or the lights react to a change.
    if (_isTaking)
        return S_OK;
    if (!Internal::IsInternal(iName))
        OnValueChanged(iProxy, iName);
    else if (iName == Internal::kAccessibility)
        UpdateAssociatedStatusVisu(iProxy);
    else if (iName == Internal::kModifiedAttribute)
        SpreadOverSelection(iProxy);
    else if (iName == Internal::kSelectedInSheetEditor)
        FollowSelection(iProxy);
    else if (iName == Internal::kAttributeBeingEdited)
        UpdateAssociatedStatusVisu(iProxy, {}, Visibility::Unchanged);
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::AttributeAdded(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName,
                                              const ZYNIValue_var& iValue)
{
    if (!iProxy || !iValue)
        return S_OK;

    // An internal attribute set for the first time arrives here instead of in AttributeChanged,
    // hence the signals handled in both. Adding an ordinary attribute is not recorded as an edit.
    if (iName == Internal::kCopyTo) {
        if (iValue->Type()->GetValueKind() != ZYNValueKind::Object)
            return E_FAIL;
        InitializeFrom(iProxy, iValue->AsInstance());
    } else if (iName == Internal::kModifiedAttribute) {
        SpreadOverSelection(iProxy);
    } else if (iName == Internal::kSelectedInSheetEditor) {
        FollowSelection(iProxy);
    } else if (iName == Internal::kAttributeBeingEdited) {
        const bool inSheetEditor = !TextOf(iProxy, Internal::kSelectedInSheetEditor).IsEmpty();
        UpdateAssociatedStatusVisu(iProxy, {}, inSheetEditor ? Visibility::ShownAnew : Visibility::Shown);
    }
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::AttributeRemoved(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName)
{
    // Once editing ends, the button's visibility is again decided by its icon.
    if (iName == Internal::kAttributeBeingEdited)
        UpdateAssociatedStatusVisu(iProxy);
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::Removed(const ZYNIInstance_var& iProxy)
{
    if (!iProxy)
        return S_OK;

    // The proxy leaves the selection only indirectly: the report of this change leads to
    // FollowSelection, which drops it as no longer selected.
    ZYNQynObjectAttrWriteServices::SetValueWithString(iProxy, Internal::kSelectedInSheetEditor, {});
    ZYNQynObjectAttrWriteServices::SetValueWithString(iProxy, Internal::kAccessibility, {});
    CleanError(iProxy);
    ForgetFinalisation(iProxy);
    ResetModifiedAttributes(iProxy);
    // The lights go last because the steps above may still redraw them.
    _lights.RemoveIf([&](const ZYNPLMStatusVisuManager_var& iLight) { return iLight->GetProxy() == iProxy; });
    return S_OK;
}

void ZYNPLMProxyListener::OnValueChanged(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName)
{
    ForgetFinalisation(iProxy);
    RecordModification(iProxy, iName);

    UpdateLights(iProxy);
}

// The record of the modified attributes

ZYNListValZYNString ZYNPLMProxyListener::ModifiedAttributesOf(const ZYNIInstance_var& iProxy)
{
    ZYNListValZYNString names;
    for (const auto& name : ZYNToken(TextOf(iProxy, Internal::kModifiedAttributes)).GetRemainingTokens(kRecordMark))
        if (!Internal::IsInternal(name))
            names.Append(name);
    return names;
}

// The names are read before the record is emptied, and an empty record is not written, which
// spares a needless change. Findings and finalisation stay as they are, unlike in
// ResetModifiedAttributes.
ZYNListValZYNString ZYNPLMProxyListener::TakeModifiedAttributes(const ZYNIInstance_var& ioProxy)
{
    ZYNListValZYNString names = ModifiedAttributesOf(ioProxy);
    if (!names.IsEmpty())
        ZYNQynObjectAttrWriteServices::SetValueWithString(ioProxy, Internal::kModifiedAttributes, {});
    return names;
}

ZYNStatus ZYNPLMProxyListener::GetListOfModifiedAttributes(const ZYNIInstance_var& iProxy, ZYNListValZYNString& ioNames)
{
    if (!iProxy)
        return E_INVALIDARG;
    ioNames.AppendAll(ModifiedAttributesOf(iProxy));
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::ResetModifiedAttributes(const ZYNIInstance_var& iProxy)
{
    if (!iProxy)
        return E_INVALIDARG;

    const ZYNStatus status =
        ZYNQynObjectAttrWriteServices::SetValueWithString(iProxy, Internal::kModifiedAttributes, {});
    // If the record could not be emptied, the edits still count as modified, so their findings and
    // light are left alone. The findings go before the light is drawn, or it would still show
    // them.
    if (Succeeded(status)) {
        CleanError(iProxy);
        UpdateAssociatedStatusVisu(iProxy);
    }
    // Done even when the write failed; the status returned is that of the write.
    iProxy->RemoveDynamicAttribute(Internal::kAttributeBeingEdited);
    return status;
}

ZYNStatus ZYNPLMProxyListener::MarkModified(const ZYNIInstance_var& iProxy, const ZYNListValZYNString& iNames)
{
    if (!iProxy)
        return E_INVALIDARG;

    // Voiding the finalisation and drawing the lights happen once for the whole list. Names still
    // in the record keep their place.
    ForgetFinalisation(iProxy);
    for (const ZYNString& name : iNames)
        RecordModification(iProxy, name);
    UpdateLights(iProxy);
    return S_OK;
}

// The sheet editor, where one value is typed for all the selected proxies

void ZYNPLMProxyListener::FollowSelection(const ZYNIInstance_var& iProxy)
{
    if (TextOf(iProxy, Internal::kSelectedInSheetEditor) == Internal::kSelected)
        _selection.Append(iProxy);
    else
        _selection.RemoveIf([&](const ZYNIInstance_var& iSelected) { return iSelected == iProxy; });
}

void ZYNPLMProxyListener::SpreadOverSelection(const ZYNIInstance_var& iEdited)
{
    const ZYNUnicodeString name = TextOf(iEdited, Internal::kModifiedAttribute);
    const ZYNIValue_var value = iEdited->GetValue(name);
    if (!value)
        return;

    // PeersOf gives a list of its own, so a change of the selection during these writes does not
    // disturb the loop.
    for (const ZYNIInstance_var& peer : PeersOf(*iEdited, _selection)) {
        if (!IsAttributeEditable(peer, name))
            continue;
        // The edited proxy already holds the value, but when selected it still needs the
        // propagation, check and redraw below.
        if (peer != iEdited)
            peer->SetValue(name, value);
        // Propagation precedes the check, which therefore judges the values it leaves behind.
        ZYNPLMFrameServices::Propagate(peer, true, EditMode::kEdition, name);
        CheckModification(peer);
        UpdateAssociatedStatusVisu(peer);
    }
}

bool ZYNPLMProxyListener::IsAttributeEditable(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName)
{
    if (!iProxy || IsInaccessible(iProxy))
        return false;
    const ZYNIValue_var value = iProxy->GetValue(iName);
    // An attribute without a value counts as editable. The switch overrides a read-only value, but
    // not an inaccessible proxy, which was refused above.
    return !value || value->IsEditable() || Switch::ForceWritableAttr;
}
