#include "core/Usage.h"
#include "core/ZYNPLMFrameServices.h"
#include "widget_frames/ZYNKWOPropManager.h"

#include "platform/application/Frame.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/modeler/MainLoop.h"
#include "platform/plm/Authoring.h"
#include "platform/plm/Collaboration.h"
#include "platform/plm/CopyDialog.h"
#include "platform/plm/Services.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace {

bool IsNavigatorObject(const ZYNIPLMComponent_var& iObject)
{
    return bool(As<ZYNIQELNavObjDesc>(iObject));
}

bool IsAuthoringObject(const ZYNIPLMComponent_var& iObject)
{
    return iObject && !IsNavigatorObject(iObject);
}

/// Whether an instance is shown below its reference.
bool IsAdmitted(const ZYNIPLMComponent_var& iInstance)
{
    return ZYNPLMCommandBehaviourManager::IsCommandAvailable(iInstance, "InstanceProperties") &&
           ZYNQynPLMObjectOperationsServices::SupportsOperation(As<ZYNIQynObject>(iInstance),
                                                                ZYNPLMOperation::EditAttributes) &&
           !ZYNPLMCopyDlgMngt::IsPLMCopyActive();
}

/// Has the rules derive what they derive from the stored values, and gives the attributes that they changed.
ZYNListValZYNString DeriveOnDisplay(const ZYNIInstance_var& iProxy)
{
    ZYNPLMFrameServices::Propagate(iProxy);
    for (const ZYNIType_var& extension : ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(iProxy))
        ZYNPLMFrameServices::Propagate(iProxy, /*iValuation=*/false, /*iMode=*/{}, /*iAttribute=*/{}, extension);
    return ZYNPLMProxyListener::TakeModifiedAttributes(iProxy);
}

/// An in-session object takes what other users committed since it was loaded only where it is read again, as here.
/// Search results are read anew for every display anyway.
void ReadAgain(const ZYNIPLMComponent_var& iObject)
{
    if (const auto inSession = As<ZYNPLMAuthoringObject>(iObject))
        inSession->Reload();
}

ZYNPixelImage_var LoadIcon(const ZYNUnicodeString& iName)
{
    const ZYNPixelImage_var image = Adopt(ZYNPLMFrameServices::LoadImageW(ZYNFilePath(iName)));
    return image ? image : ZYNPixelImage::GetStaticIcon(iName);
}

} // namespace

void ZYNKWOPropManager::FollowCurrentEditor(Edits iEdits)
{
    ZYNCSO* const selection = ZYNGetCurrentSelection();
    if (!selection)
        return;

    RemoveCallback(_csoCallback);
    _pCSO = selection;
    _csoCallback = AddCallback(_pCSO->GetEvents(), ZYNCSO::kChanged, &ZYNKWOPropManager::OnCSOChanged);
    Clear(iEdits);
    OnCSOChanged();
}

void ZYNKWOPropManager::OnSelectionChanged(const ZYNCSO* iSelection)
{
    // Those who hear of a commit may change the selection while the panel is still dealing with the last one.
    if (_busy) {
        ZYNMainLoop::Get().Post([panel = ZYNWeakHandle(this)] {
            if (panel)
                panel->OnCSOChanged();
        });
        return;
    }

    const int selected = iSelection && _pWindow && _pWindow->IsContentVisible() ? iSelection->GetSize() : 0;
    if (selected != 1) {
        Clear(Edits::Offer);
        if (selected > 1)
            _pSelectionLabel->SetText(PanelMessage("MultiSelection"));
        return;
    }

    ZYNBaseUnknown_var referenceObject;
    ZYNBaseUnknown_var instanceObject;
    ZYNPLMFrameServices::GetObjectToDisplay(iSelection->GetElements()[1].Get(), InOut(referenceObject),
                                            InOut(instanceObject));
    const ZYNIPLMComponent_var reference = As<ZYNIPLMComponent>(referenceObject);
    const ZYNIPLMComponent_var instance = As<ZYNIPLMComponent>(instanceObject);
    if (Shows(reference, instance))
        return;

    ShowObjects(reference, instance, Edits::Offer);
    if (reference)
        ZYNPLMCollabTracker::Get().SendInitActionEvent(UsageName::kAttributes);
}

void ZYNKWOPropManager::OnViewerActivated(const ZYNViewerActivatedNotif& iNotification)
{
    _viewerActive = iNotification.GetViewer() != nullptr;
    CloseFilterBox();
    if (!_pWindow || !_viewerActive)
        return;

    const bool editsSessionObject = std::ranges::any_of(_shownObjects, [](const Shown& iShown) {
        return IsModified(iShown) && ZYNTosOsmComponent::IsUsed(iShown.object->GetPLMID());
    });
    _pWindow->InsertInActiveDocument();
    FollowCurrentEditor(editsSessionObject ? Edits::Drop : Edits::Offer);
}

void ZYNKWOPropManager::OnContentVisibleChanged()
{
    if (_shownObjects.empty() && _pWindow && _pWindow->IsContentVisible())
        OnCSOChanged();
}

/// A search result and the in-session object of the same identifier are not the same: only one can be edited.
bool ZYNKWOPropManager::IsShown(const ZYNIPLMComponent_var& iObject) const
{
    return std::ranges::any_of(_shownObjects, [&](const Shown& iShown) {
        return ZYNKWORedrawListener::IsSameComponent(iShown.object, iObject) &&
               IsNavigatorObject(iShown.object) == IsNavigatorObject(iObject);
    });
}

bool ZYNKWOPropManager::ShowObjects(ZYNIPLMComponent_var iReference, ZYNIPLMComponent_var iInstance, Edits iEdits,
                                    Reading iReading)
{
    const ScopedValue busy(_busy, true);
    // Other objects are read from their top; the same ones, refreshed, stay where the user was.
    const bool sameObjects = Shows(iReference, iInstance);
    ZYNScreen::FinishEdit();
    if (!SettleEdits(iReference, iEdits))
        return false;
    DropPages();
    ReleaseObjects();
    // Once released: what the objects announce as they are read again is no news of what the panel shows.
    if (iReading == Reading::Again)
        for (const ZYNIPLMComponent_var& object : {iReference, iInstance})
            ReadAgain(object);

    _refreshRequired = false;
    _pScrollable->SetEnabled(true);
    _toolbar->Reset(/*iWithObjects=*/bool(iReference));
    FollowCommitButton();
    ShowHeading(iReference);

    if (iReference) {
        const bool inSession = IsNavigatorObject(iReference) && ZYNTosOsmComponent::IsUsed(iReference->GetPLMID());
        AddObject(iReference, /*iIsInstance=*/false, inSession);
        if (IsAdmitted(iInstance))
            AddObject(iInstance, /*iIsInstance=*/true, inSession);
        ListenToSession();
        SubscribeAccessibility();
    }
    BuildPages();
    if (!sameObjects)
        _pScrollable->ScrollToTop();
    return true;
}

bool ZYNKWOPropManager::SettleEdits(const ZYNIPLMComponent_var& iNextReference, Edits iEdits)
{
    using Answer = ZYNDlgNotify::Answer;
    // A refresh tells that the edits are dropped, never again the errors of a commit: the commit has told them.
    const bool hasEdits = HasEdits();
    const bool refused = _toolbar->IsCommitRefused();
    const bool offered = hasEdits && iEdits == Edits::Offer && !refused;
    // Working on in the session, the user is not asked.
    const bool worksOn = IsAuthoringObject(iNextReference) && !ShowsNavigatorObject();
    const Answer answer = !offered ? Answer::No : worksOn ? Answer::Yes : AskForCommit();
    if (answer == Answer::Cancel)
        return false;

    // The error panels that commits of these edits opened invite the user to make them again, which is no longer true
    // once they are let go: the panel tells what became of them instead.
    CloseErrorPanels();
    if (!hasEdits || iEdits == Edits::DropSilently)
        return true;
    if (offered) {
        if (answer == Answer::Yes)
            Commit(Afterwards::Release);
    } else if (refused && iEdits == Edits::Offer) {
        std::vector<Shown> edited;
        std::ranges::copy_if(_shownObjects, std::back_inserter(edited), IsModified);
        TellNotSaved(edited, /*iUnkept=*/nullptr);
    } else {
        Warn(PanelMessage("ModificationNotSaved"));
    }
    return true;
}

void ZYNKWOPropManager::CloseErrorPanels() const
{
    if (_pProxyListener)
        _pProxyListener->CloseErrorPanels();
}

void ZYNKWOPropManager::ReleaseObjects()
{
    UnsubscribeAccessibility();
    for (const Shown& shown : std::exchange(_shownObjects, {})) {
        ZYNPLMFrameServices::RemoveListenner(shown.proxy, _pProxyListener.Get());
        ZYNPLMFrameServices::DetachProxy(shown.proxy);
        if (const ZYNIInstance_var object = As<ZYNIInstance>(shown.object))
            object->RemoveListener(_pSelectionListener);
    }
    _pProxyListener = nullptr;
    if (_pRedrawListener) {
        _pRedrawListener->SetReference({}, {});
        _pRedrawListener->SetInstance({}, {});
    }
}

void ZYNKWOPropManager::ShowHeading(const ZYNIPLMComponent_var& iReference)
{
    if (!iReference) {
        _pSelectionLabel->SetText(PanelMessage("NoSelection"));
        _pTypeSquare->SetImage(LoadIcon("I_AttributesNoSelection.png"));
        return;
    }
    _pSelectionLabel->SetText(TitleOf(iReference));
    _pTypeSquare->SetImage(
        LoadIcon(ZYNPLMUserTypeServices::GetIcon(ZYNPLMUserTypeServices::GetUserTypeId(iReference)) + ".png"));
}

ZYNUnicodeString ZYNKWOPropManager::TitleOf(const ZYNIPLMComponent_var& iObject)
{
    const ZYNIAlias_var alias = As<ZYNIAlias>(iObject);
    return alias ? "  " + alias->GetAlias() : ZYNUnicodeString();
}

void ZYNKWOPropManager::AddObject(const ZYNIPLMComponent_var& iObject, bool iIsInstance, bool iInSession)
{
    ZYNIInstance_var proxy;
    ZYNPLMFrameServices::GenerateProxyFromComponent(iObject, ModeCode::Edition, proxy, InOut(_pProxyListener),
                                                    /*iUserType=*/nullptr, /*iNotInSession=*/!iInSession,
                                                    /*iCompleteNavigation=*/true, /*iRunCheck=*/true,
                                                    /*iWithExtensions=*/true);
    _shownObjects.push_back({iObject, proxy, iIsInstance});
    if (!proxy)
        return;

    _plmCopyContext = ZYNPLMCopyDlgMngt::IsPLMCopyActive();
    _pProxyListener->SetPLMCopyContext(_plmCopyContext);
    _pProxyListener->CommitIfAtLeastOneEntityOK();
    _pProxyListener->SetCreationFlag();
    _pProxyListener->SetSingleErrorDisplayFlag();

    _shownObjects.back().derivedAttributes = DeriveOnDisplay(proxy);

    _pProxyListener->AddAssociatedStatusVisu(proxy, _toolbar->CommitButton(), "I_ZYNImmCommitProperties.png",
                                             "I_ZYNImmCommitPropertiesKO.png", "I_ZYNImmCommitPropertiesFinalize.png",
                                             kNothingToCommitIcon);
}

/// Other commands change in-session objects under the panel's eyes.
void ZYNKWOPropManager::ListenToSession()
{
    if (ShowsNavigatorObject())
        return;

    if (!_pRedrawListener) {
        _pRedrawListener = std::make_unique<ZYNKWORedrawListener>();
        ZYNPLMSpaceServices::GetResolutionSpace(ZYNPLMSpaceServices::Zyn3DSpace)
            .AddRedrawListener(*_pRedrawListener, {ZYNPLMCoreKind::Reference, ZYNPLMCoreKind::Instance});
    }
    for (const Shown& shown : _shownObjects) {
        if (const ZYNIInstance_var object = As<ZYNIInstance>(shown.object))
            object->AddListener(_pSelectionListener);
        if (shown.isInstance)
            _pRedrawListener->SetInstance(shown.object, shown.proxy);
        else
            _pRedrawListener->SetReference(shown.object, shown.proxy);
    }
}
