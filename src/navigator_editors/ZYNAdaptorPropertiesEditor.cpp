#include "navigator_editors/ZYNAdaptorPropertiesEditor.h"

#include "core/Usage.h"
#include "core/ZYNPLMFrameServices.h"
#include "navigator_editors/SelectedObjects.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Collaboration.h"
#include "platform/plm/Session.h"

#include <algorithm>

namespace {

bool HasChanges(const ZYNIInstance_var& iProxy)
{
    return !ZYNPLMProxyListener::ModifiedAttributesOf(iProxy).IsEmpty();
}

} // namespace

ZYNAdaptorPropertiesEditor::ZYNAdaptorPropertiesEditor(EditedSide iSide) : _side(iSide)
{
    ZYNPLMFrameServices::StoreEditPropGenImplLevel();
}

ZYNAdaptorPropertiesEditor::~ZYNAdaptorPropertiesEditor()
{
    ReleaseProxies();
    Drop(_tabs);
}

ZYNStatus ZYNAdaptorPropertiesEditor::SetTitle(ZYNUnicodeString iTitle)
{
    _title = std::move(iTitle);
    return S_OK;
}

// Objects and their proxies

ZYNStatus ZYNAdaptorPropertiesEditor::GetObjectToEdit(const ZYNBaseUnknown_var& iSelected,
                                                      ZYNIPLMComponent_var& oObject, ZYNPLMID* oReferenceId,
                                                      ZYNPLMID* oTargetId) const
{
    if (!iSelected)
        return E_INVALIDARG;

    const auto [reference, instance] = ObjectsToDisplay(iSelected);
    oObject = As<ZYNIPLMComponent>(_side == EditedSide::Instance ? instance : reference);
    if (_side == EditedSide::Reference)
        return S_OK;

    if (oReferenceId)
        *oReferenceId = NavigatorIdOf(reference);
    if (const auto relation = As<ZYNIImmInstanceNavigate>(instance); relation && oTargetId)
        *oTargetId = NavigatorIdOf(relation->GetTarget());
    return S_OK;
}

ZYNIPLMComponent_var ZYNAdaptorPropertiesEditor::ObjectToEditAmong(const ZYNListValZYNBaseUnknown_var& iObjects) const
{
    ZYNIPLMComponent_var object;
    GetObjectToEdit(OnlyOneOf(iObjects), object);
    return object;
}

/// By identifier: a path need not lead to the same navigator object twice.
ZYNAdaptorPropertiesEditor::Edited* ZYNAdaptorPropertiesEditor::Find(const ZYNIPLMComponent_var& iObject)
{
    const auto found = std::ranges::find_if(
        _edited, [&](const Edited& iOne) { return iObject && iOne.object->GetPLMID() == iObject->GetPLMID(); });
    return found == _edited.end() ? nullptr : &*found;
}

ZYNAdaptorPropertiesEditor::Edited* ZYNAdaptorPropertiesEditor::FindOrGenerate(const ZYNIPLMComponent_var& iObject)
{
    if (Edited* const known = Find(iObject))
        return known;

    ZYNIInstance_var proxy;
    ZYNPLMFrameServices::GenerateProxyFromComponent(iObject, ModeCode::Edition, proxy, InOut(_listener),
                                                    /*iUserType=*/nullptr, /*iNotInSession=*/true,
                                                    /*iCompleteNavigation=*/true, /*iRunCheck=*/true,
                                                    /*iWithExtensions=*/true);
    if (!proxy)
        return nullptr;

    _listener->SetProxyWithExtFlag();
    _listener->SetReplaceVisuStatus();
    // The object has one light, which must not stay green over an extension's error or a refused commit.
    _listener->SetSingleErrorDisplayFlag();
    ZYNPLMFrameServices::Propagate(proxy);
    for (const ZYNIType_var& type : ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(proxy))
        ZYNPLMFrameServices::Propagate(proxy, /*iValuation=*/false, {}, {}, type);
    // What the rules have changed on showing an object that may not be edited is nothing to commit.
    if (IsInaccessible(proxy))
        ZYNPLMProxyListener::TakeModifiedAttributes(proxy);
    return &_edited.emplace_back(Edited{iObject, proxy});
}

void ZYNAdaptorPropertiesEditor::ReleaseProxies()
{
    for (const Edited& edited : std::exchange(_edited, {})) {
        // What was found about a proxy that is gone would have the next commit taken for a failure.
        _listener->CleanError(edited.proxy);
        ZYNPLMFrameServices::RemoveListenner(edited.proxy, _listener.Get());
        ZYNPLMFrameServices::DetachProxy(edited.proxy);
    }
}

// Check and commit

ZYNStatus ZYNAdaptorPropertiesEditor::CheckPropertyValues(bool& oAnswer)
{
    ZYNListPtrZYNBaseUnknown modified;
    for (const Edited& edited : _edited)
        if (HasChanges(edited.proxy)) {
            modified.Append(edited.proxy);
            RunEvent(edited.proxy, Event::AttributesFinalize);
        }

    oAnswer = !_listener || Succeeded(_listener->GetCheckStatus(/*iRaise=*/false, &modified));
    if (!oAnswer)
        _listener->DisplayError();
    return S_OK;
}

void ZYNAdaptorPropertiesEditor::CommitEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects)
{
    bool refused = false;
    for (const ZYNBaseUnknown_var& selected : iObjects)
        refused |= Failed(CommitObject(selected));
    SetLastCommit(refused ? Commit::RefusedAndHolding : Commit::Stored);

    if (_road != Road::OwnFrame) {
        for (const Edited& edited : _edited)
            ZYNPLMFrameServices::Propagate(edited.proxy);
    } else if (!refused) {
        // Only once the store keeps them: the sheet stores all its editors' commits or none, and keeps what was typed
        // where nothing is stored.
        ZYNPLMSession::Get().GetStore().WhenKept(
            [editor = ZYNHandle<ZYNAdaptorPropertiesEditor>(this)] { editor->ReleaseProxies(); });
    }
}

ZYNStatus ZYNAdaptorPropertiesEditor::CommitObject(const ZYNBaseUnknown_var& iSelected)
{
    ZYNIPLMComponent_var object;
    ZYNPLMID from;
    ZYNPLMID to;
    GetObjectToEdit(iSelected, object, &from, &to);
    const Edited* const edited = Find(object);
    if (!edited || !HasChanges(edited->proxy))
        return S_FALSE;

    const ZYNIInstance_var proxy = edited->proxy;
    NoteEnds(from, to, proxy);
    RunEvent(proxy, Event::CommitProxy, {object});
    const ZYNStatus status = _listener->GetCheckStatus();
    if (Failed(status)) {
        // The sheet has no refresh: another user's commit is told by its cause.
        _listener->DisplayCauses();
        ZYNError::ZYNCleanLastError();
    } else {
        RunEvent(proxy, Event::CommitSuccessFul, {object});
    }
    ZYNPLMCollabTracker::Get().SendValidationActionEvent(UsageName::kProperties, Succeeded(status));
    return status;
}

ZYNStatus ZYNAdaptorPropertiesEditor::ValuePropertyOnOK(bool& oAnswer)
{
    oAnswer = false;
    if (_road != Road::OwnFrame)
        ReleaseProxies();
    return S_OK;
}
