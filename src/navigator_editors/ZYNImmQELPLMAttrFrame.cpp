/*
 * Shows the attributes of an object and of its extensions in blocks of rows, and checks and writes
 * what was edited. SetPLMObject has the models built, restricts them and gives each to its block.
 * The checks and commits work on the list from ListEdited, where the extensions come first and the
 * object last, so that a position there also finds the extension. Attribute writes are given the
 * stamp that was read with the models, while SaveModelInSession goes through the model's proxy
 * instead.
 */
#include "navigator_editors/ZYNImmQELPLMAttrFrame.h"

#include "classic_frames/ZYNDlgMetaDataFrame.h"
#include "core/Accessibility.h"
#include "core/Proxy.h"
#include "core/TurnCommit.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/dialogs/Controls.h"
#include "platform/plm/Session.h"

namespace {

constexpr const char* kCatalog = "ZYNImmQELPLMAttrFrame";
constexpr ZYNDlgStyle kBlockStyle = ZYNDlgStyle::Grid | ZYNDlgStyle::NoBorder;

// The rows of the main frame
constexpr int kLightRow = 0;
// The block of an extension uses the same two rows within itself: its heading in the row of the
// light and its attributes in this one.
constexpr int kObjectRow = 1;
constexpr int kFirstExtensionRow = 2;

/// A label in the parent's first row, with a line from it to the right side.
ZYNDlgLabel* AddHeading(ZYNDlgFrame& ioParent, const ZYNString& iFrameName, const ZYNString& iLabelName,
                        const ZYNString& iLineName)
{
    auto* const frame = new ZYNDlgFrame(&ioParent, iFrameName, kBlockStyle);
    frame->PlaceAt(kLightRow, 0);
    frame->SetGridColumnResizable(1);
    auto* const label = new ZYNDlgLabel(frame, iLabelName);
    label->PlaceAt(0, 0);
    (new ZYNDlgSeparator(frame, iLineName))->PlaceAt(0, 1, ZYNDlgJustify::Underline);
    return label;
}

ZYNDlgMetaDataFrame* AddMetaDataFrame(ZYNDlgFrame& ioParent, const ZYNString& iName, ZYNDlgStyle iStyle)
{
    // Built without an object; the rows get their content later, through SetCurrentPLMModel.
    auto* const frame =
        new ZYNDlgMetaDataFrame(iName, &ioParent, /*iObject=*/nullptr, iStyle, /*iComboValueAsText=*/true);
    frame->PlaceAt(kObjectRow, 0);
    frame->SetGridColumnResizable(0);
    frame->SetGridRowResizable(0);
    ioParent.SetGridColumnResizable(0);
    return frame;
}

/// The user that the attribute names. An older model holds only the attributes of its mask, so one that it lacks is
/// read from the object itself.
ZYNUnicodeString UserIn(ZYNPLMMetaDataFrameModel& iModel, const ZYNIPLMComponent_var& iObject,
                        const ZYNString& iUserAttribute)
{
    if (iUserAttribute.IsEmpty())
        return {};
    ZYNIQynParm_var user;
    // Success without a value means that the attribute is empty, and the object is then not asked.
    if (Succeeded(iModel.GetPLMAttrValue(iUserAttribute, user)))
        return user ? user->AsString() : ZYNUnicodeString();
    return TextOf(As<ZYNIInstance>(iObject), iUserAttribute);
}

/// Makes the model read-only when asked, or when the attribute of that name holds the name of another user.
void Restrict(ZYNPLMMetaDataFrameModel& ioModel, const ZYNIPLMComponent_var& iObject, const ZYNString& iUserAttribute,
              bool iReadOnly)
{
    // Set on the working model, which is also the one that ListEdited hands to the checks and
    // commits.
    if (iReadOnly || IsAnotherUser(UserIn(ioModel, iObject, iUserAttribute)))
        MakeReadOnly(*ioModel.GetWorkingModel());
}

} // namespace

ZYNImmQELPLMAttrFrame::ZYNImmQELPLMAttrFrame(ZYNDialog* iParent)
    : ZYNDlgFrame(iParent, ClassName(), ZYNDlgStyle::NoBorder | ZYNDlgStyle::Padded | ZYNDlgStyle::WideGaps)
{
    BuildDlg();
    if (ZYNPLMSession* const session = ZYNPLMSession::GetPtrSession())
        AddCallback(session->GetCommitEvents(), kEventOf<ZYNPLMCommittedNotif>, &ZYNImmQELPLMAttrFrame::TakeCommitted);
}

void ZYNImmQELPLMAttrFrame::BuildDlg()
{
    _mainFrame = new ZYNDlgFrame(this, "QELPLMAttr", ZYNDlgStyle::NoBorder);
    Attach4Sides(_mainFrame);

    auto* const session = new ZYNDlgFrame(this, "QELPLMAttrFrameSession", kBlockStyle);
    session->SetVisibility(ZYNDlgVisibility::Hidden);
    (new ZYNDlgLabel(session, "QELPLMLabelSession"))->PlaceAt(0, 0);

    // With the new attribute edition there is no light, so SetPLMObject tests the label before
    // using it. GetChanges can do without that test, as it is registered only together with the
    // light.
    if (!ZYNPLMFrameServices::GetNewAttributeEditionActivation())
        BuildStatusLight();
    _metaDataFrame = AddMetaDataFrame(*_mainFrame, "IDD_IdFrm", ZYNDlgStyle::None);
}

void ZYNImmQELPLMAttrFrame::BuildStatusLight()
{
    _statusLabel = AddHeading(*_mainFrame, "QELPLMAttrFrameLabel", "QELPLMLabel", "QELPLMAttrFrameLabelSep");
    _statusLabel->SetIconName("I_GreenLight");
    // Heard on its way up, and not at the block, so that the model has taken the changes in by then.
    AddAnalyseNotificationCB(nullptr, kEventOf<ZYNPLMAttrModifiedNotification>, &ZYNImmQELPLMAttrFrame::GetChanges);
}

// The object

ZYNStatus ZYNImmQELPLMAttrFrame::SetPLMObject(ZYNIPLMComponent* iObject, bool iCheckInSession, bool iCreation)
{
    if (!iObject)
        return E_FAIL;

    // Setting the same object again keeps its models, with the edits they hold, and its blocks.
    // After DeleteAllList there is no main model, so even the same object is read anew.
    const bool isNew = !_mainModel || !iObject->IsEqual(_component.Get());
    _component = iObject;
    if (isNew) {
        RemoveExtensions();
        DeleteAllList();
    }

    // The session is looked at only on request, and use found there makes the models read-only
    // further down.
    const bool inUse = iCheckInSession && NoticeUseInSession(_component, kCatalog);
    const ZYNStatus status =
        isNew ? ZYNImmComponentId::BuildFrameModels(_component, ZYNPLMLookUp::Edition, _extensions, _mainModel, _stamp)
              : S_OK;
    // The rows of an earlier object must not pass for this one's.
    _mainFrame->SetShown(Succeeded(status));
    if (Failed(status))
        return status;

    if (_statusLabel)
        _mainModel->AddAssociatedStatusVisu(_statusLabel);
    // In creation the main block shows the extensions too, so they need no models or blocks of
    // their own. Once they are removed, ListEdited holds the object alone and the loop below adds
    // nothing.
    if (iCreation) {
        CoverExtensions(*_mainModel->GetWorkingModel());
        RemoveExtensions();
    }
    // Done before the models go to their frames, so that the rows are filled from models already
    // restricted.
    ApplyRestrictions(inUse);

    _metaDataFrame->SetCurrentPLMModel(_mainModel.Get(), /*iWithExtensions=*/iCreation);
    if (isNew) {
        for (int row = kFirstExtensionRow; const Extension& extension : _extensions)
            CreateExtMetaFrame(extension, row++);
        ForgetChangesIfReadOnly(ListEdited(), inUse);
    }
    return S_OK;
}

void ZYNImmQELPLMAttrFrame::ApplyRestrictions(bool iInUse)
{
    const ZYNPLMType_var type = ZYNPLMType::GetPLMTypeFromAdpType(ZYNQELNavPLMServices::GetAdpType(_component));
    // The object is held against the user who reserved it, an extension against the owner. Use in
    // the session restricts them all, whatever the user.
    Restrict(*_mainModel, _component, type->GetReservedByAttributeName(), iInUse);
    for (const Extension& extension : _extensions)
        Restrict(*extension.model, extension.component, type->GetOwnerAttributeName(), iInUse);
}

void ZYNImmQELPLMAttrFrame::CreateExtMetaFrame(const Extension& iExtension, int iRow)
{
    // The label runs through the names of the controls. For the label Cost the block is
    // Cost_Frame_FrameMain and its attribute frame Cost_Frame_FrameMain_MetaFrame. An extension
    // without a label is titled with its name instead.
    const ZYNString blockName = iExtension.label + "_Frame" + "_FrameMain";
    auto* const block = new ZYNDlgFrame(_mainFrame, blockName, kBlockStyle);
    block->PlaceAt(iRow, 0);
    _extensionBlocks.Append(block);

    const ZYNString name = blockName + "_MetaFrame";
    const ZYNString headingName = name + "_QELPLMAttrFrameLabel";
    const ZYNString title = iExtension.label.IsEmpty() ? iExtension.name : ZYNString(iExtension.label);
    AddHeading(*block, headingName, title + "   ", headingName + "QELPLMAttrFrameLabelSep");
    AddMetaDataFrame(*block, name, ZYNDlgStyle::NoTitle)
        ->SetCurrentPLMModel(iExtension.model.Get(), /*iWithExtensions=*/false);
}

void ZYNImmQELPLMAttrFrame::RemoveExtensions()
{
    // The member is emptied before the first block is discarded, so it does not hold pointers to
    // blocks that are going away.
    for (ZYNDlgFrame* const block : std::exchange(_extensionBlocks, {}))
        block->Discard();
    _extensions.RemoveAll();
}

ZYNStatus ZYNImmQELPLMAttrFrame::DeleteAllList()
{
    _mainModel = nullptr;
    _extensions.RemoveAll();
    // The stamp belongs to the models just dropped and must not serve for a later write; the next
    // read sets a new one. The blocks are left alone here, which is why SetPLMObject calls
    // RemoveExtensions first.
    _stamp = ZYNPLMCEStampServices::CreateInvalidCEStamp();
    return S_OK;
}

EditedComponents ZYNImmQELPLMAttrFrame::ListEdited() const
{
    if (!_mainModel)
        return {};

    // The order matters to CheckandCommitModel and GetModified. With two extensions, positions 1
    // and 2 are theirs and position 3 is the object's.
    EditedComponents edited;
    for (const Extension& extension : _extensions)
        edited.Append({extension.component, extension.model->GetWorkingModel()});
    edited.Append({_component, _mainModel->GetWorkingModel()});
    return edited;
}

ZYNIPLMComponent_var ZYNImmQELPLMAttrFrame::GetModified(int iPosition) const
{
    return iPosition >= 1 && iPosition <= GetNbModified() ? ListEdited()[iPosition].component : nullptr;
}

// Check and commit

void ZYNImmQELPLMAttrFrame::GetChanges()
{
    if (!_mainModel)
        return;

    ZYNListValZYNString names;
    const ZYNStatus code = _mainModel->ControlValidity(names);
    ZYNUnicodeString report;
    if (const ZYNPLMMngtBLCheckError_var findings = ZYNPLMMngtBLCheckError::TakeLastError(code))
        findings->Format(report, ZYNPLMMngtBLCheckError::FormatMode::ErrorsOnly);
    // Any code other than S_OK turns the light red, while the help text lists errors only. When
    // there is nothing to report, the empty text clears the earlier one.
    _statusLabel->SetIconName(code == S_OK ? "I_GreenLight" : "I_RedLight");
    _statusLabel->SetShortHelp(report);
}

ZYNStatus ZYNImmQELPLMAttrFrame::CheckModel()
{
    return CheckModels(ListEdited(), kCatalog);
}

ZYNStatus ZYNImmQELPLMAttrFrame::CheckandCommitModel()
{
    return CheckAndCommitModels(ListEdited(), kCatalog, [this](int iPosition) {
        // Past the last extension comes the object: with two extensions, position 3 takes the main
        // model.
        const bool isObject = iPosition > _extensions.Size();
        return CommitModel(GetModified(iPosition).Get(), (isObject ? _mainModel : _extensions[iPosition].model).Get());
    });
}

ZYNStatus ZYNImmQELPLMAttrFrame::UpDateModel()
{
    // Listed once, so that the check and each write see the same components and models. Unlike
    // CheckandCommitModel, this passes on the status of a write as it is.
    const EditedComponents edited = ListEdited();
    return CheckAndCommitModels(
        edited, kCatalog, [&](int iPosition) { return WriteModifiedAttributes(edited[iPosition], {*this, _stamp}); },
        ErrorRows::Unnamed);
}

ZYNStatus ZYNImmQELPLMAttrFrame::CommitModel(ZYNIPLMComponent* iComponent, ZYNPLMMetaDataFrameModel* iModel)
{
    if (!iComponent || !iModel)
        return E_INVALIDARG;
    const ZYNStatus status = WriteModifiedAttributes({iComponent, iModel->GetWorkingModel()}, {*this, _stamp});
    // Successes other than S_OK are flattened to S_OK.
    return Failed(status) ? status : S_OK;
}

// The qualified call reaches the free function; the bare name would find this method itself.
void ZYNImmQELPLMAttrFrame::TakeCommitted(const ZYNPLMCommittedNotif& iCommitted)
{
    ::TakeCommitted(iCommitted, _component, _stamp);
}

ZYNStatus ZYNImmQELPLMAttrFrame::SaveModelInSession(ZYNIPLMComponent* iComponent, ZYNPLMMetaDataFrameModel* iModel)
{
    if (!iComponent || !iModel)
        return E_INVALIDARG;

    const ZYNIInstance_var proxy = ProxyOf(*iModel->GetWorkingModel());
    const auto findings = Make<ZYNPLMMngtBLCheckError>("CheckError", kCheckCatalog);
    TurnCommit turn;
    // Remembered before the event below lets the proxy write to the component.
    turn.Remember(*iModel->GetWorkingModel(), ZYNIPLMComponent_var(iComponent));
    // The result is not looked at here, since the findings are fetched by an event of their own
    // after the store has committed.
    RunEvent(proxy, Event::CommitProxy, {iComponent});
    // The object in the session answers at once, but the store keeps its writes only once it commits them; and what
    // the store failed to keep is no finding of the model's.
    const ZYNError_var unkept = turn.Commit();
    if (!RunEvent(proxy, Event::GetErrors, {findings}))
        return E_FAIL;
    // Findings of the model decide the outcome, and a failure of the store is added to them as one
    // more error. If the model has none, that failure alone is returned as a critical error, and
    // S_OK means that neither had anything to report.
    if (findings->HasError()) {
        if (unkept)
            findings->AddError(ZYNPLMMngtBLCheckError::kError, {}, unkept->GetNLSMessage());
        return findings->BecomeLastError();
    }
    return unkept ? ZYNError::GetReturn(ZYNErrorType::Critical, unkept) : S_OK;
}
