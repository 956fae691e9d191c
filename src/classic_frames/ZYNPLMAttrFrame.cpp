/*
 * Shows a component's attributes in a tab container, with a frame for the component and one for
 * each extension model that has a proxy, and commits the edits. SetPLMComponent builds the models
 * into `_edited` and shows them; checking and committing then work on that same list. The
 * component's own model is its last entry, which ShowModels relies on. `_stamp` is filled along
 * with the models, made invalid when they are dropped, and handed to each commit.
 */
#include "classic_frames/ZYNPLMAttrFrame.h"

#include "classic_frames/TabPages.h"
#include "classic_frames/ZYNPLMComponentId.h"
#include "classic_frames/ZYNPLMDlgMetaDataFrame.h"

#include "platform/plm/Session.h"

namespace {

constexpr const char* kCatalog = "ZYNPLMAttrFrame";

ZYNPLMDlgMetaDataFrame* CreateMetaFrame(const ZYNString& iName, ZYNDialog* iParent, ZYNDlgStyle iStyle)
{
    return new ZYNPLMDlgMetaDataFrame(iName, iParent, /*iObject=*/nullptr, iStyle, /*iComboValueAsText=*/true);
}

void ShowModel(ZYNPLMDlgMetaDataFrame& ioFrame, ZYNPLMProxyFrameModel& ioModel, bool iReadOnly, bool iWithExtensions)
{
    if (iReadOnly)
        MakeReadOnly(ioModel);
    ioFrame.SetCurrentPLMModel(Make<ZYNPLMMetaDataFrameModel>(&ioModel).Get(), /*iInside=*/false, iWithExtensions);
}

ZYNPLMProxyFrameModel& ModelOf(const EditedComponent& iEdited)
{
    // The cast is not checked at run time, so every model put into `_edited` has to be a
    // ZYNPLMProxyFrameModel.
    return static_cast<ZYNPLMProxyFrameModel&>(*iEdited.model);
}

} // namespace

ZYNPLMAttrFrame::ZYNPLMAttrFrame(ZYNDialog* iParent) : ZYNDlgTabContainer(iParent, "ZYNPLMAttrFrame")
{
    BuildDlg();
    if (ZYNPLMSession* const session = ZYNPLMSession::GetPtrSession())
        AddCallback(session->GetCommitEvents(), kEventOf<ZYNPLMCommittedNotif>, &ZYNPLMAttrFrame::TakeCommitted);
}

void ZYNPLMAttrFrame::BuildDlg()
{
    // A frame leaves its pages behind when it goes, so the container starts again without any.
    for (ZYNDialog* const child : GetChildWidgets())
        child->Discard();
    // The loop has discarded the former frame as well, so the pointer must be renewed before
    // ShowModels uses it.
    _pIdentFrame = CreateMetaFrame("IDD_IdFrm", this, ZYNDlgStyle::None);
}

ZYNStatus ZYNPLMAttrFrame::SetPLMComponent(ZYNIPLMComponent* iComponent, bool iCheckInSession, bool iCreation)
{
    if (!iComponent)
        return E_FAIL;

    // Taking the pages away finishes an open edit, which belongs to the models as they are.
    if (_pComponent)
        BuildDlg();
    // True when the same component is set again while its models are still held: they are kept,
    // with the edits in them, and only the pages are made anew. It has to be worked out before
    // `_pComponent` is overwritten. The list is tested too because DeleteAllList empties it
    // without resetting the component.
    const bool isShown = iComponent->IsEqual(_pComponent.Get()) && !_edited.IsEmpty();
    _pComponent = iComponent;
    if (!isShown)
        DeleteAllList();

    const bool readOnly = iCheckInSession && NoticeUseInSession(_pComponent, kCatalog);
    if (const ZYNStatus status = isShown ? S_OK : BuildModels(); Failed(status))
        return status;
    ShowModels(readOnly, iCreation);
    // Skipped for models that were shown before, since these may carry the user's edits.
    if (!isShown)
        ForgetChangesIfReadOnly(_edited, readOnly);
    return S_OK;
}

ZYNStatus ZYNPLMAttrFrame::BuildModels()
{
    ZYNPLMProxyFrameModel_var mainModel;
    const ZYNStatus status = BuildComponentModels(_pComponent, ZYNPLMLookUp::Edition, _edited, mainModel, _stamp);
    // Appended after the models that BuildComponentModels has put in, which makes it the last
    // entry.
    if (Succeeded(status))
        _edited.Append({_pComponent, mainModel});
    return status;
}

void ZYNPLMAttrFrame::ShowModels(bool iReadOnly, bool iCreation)
{
    // A copy and not a reference, because the list it comes from is replaced below.
    const EditedComponent main = _edited[_edited.Size()];
    // In creation one model stands for everything: the list shrinks to one entry, its frame shows
    // the extensions too, and the loop below does not run. Otherwise, with three entries,
    // positions 1 and 2 get frames of their own and 3 is the component.
    if (iCreation) {
        CoverExtensions(*main.model);
        _edited = {main};
    }

    ShowModel(*_pIdentFrame, ModelOf(main), iReadOnly, /*iWithExtensions=*/iCreation);
    for (int position = 1; position < _edited.Size(); ++position)
        CreateExtMetaFrame(ModelOf(_edited[position]), iReadOnly);
}

void ZYNPLMAttrFrame::CreateExtMetaFrame(ZYNPLMProxyFrameModel& ioModel, bool iReadOnly)
{
    const ZYNIInstance_var proxy = ProxyOf(ioModel);
    // A model without a proxy gets no page but stays in `_edited`, so it is still passed to the
    // check and the commit.
    if (!proxy)
        return;

    ZYNPLMDlgMetaDataFrame* const frame =
        CreateMetaFrame(proxy->Type()->Name() + "_Frame" + "_MetaFrame", this, ZYNDlgStyle::NoTitle);
    ShowModel(*frame, ioModel, iReadOnly, /*iWithExtensions=*/false);
}

ZYNStatus ZYNPLMAttrFrame::DeleteAllList()
{
    _edited.RemoveAll();
    _stamp = ZYNPLMCEStampServices::CreateInvalidCEStamp();
    return S_OK;
}

// Check and commit

ZYNStatus ZYNPLMAttrFrame::CheckModel()
{
    return CheckModels(_edited, kCatalog);
}

ZYNStatus ZYNPLMAttrFrame::CheckandCommitModel()
{
    return CheckAndCommitModels(_edited, kCatalog, [this](int iPosition) {
        return CommitModel(_edited[iPosition].component.Get(), &ModelOf(_edited[iPosition]));
    });
}

ZYNStatus ZYNPLMAttrFrame::CommitModel(ZYNIPLMComponent* iComponent, ZYNPLMProxyFrameModel* iModel)
{
    if (!iComponent || !iModel)
        return E_INVALIDARG;
    const ZYNStatus status = WriteModifiedAttributes({iComponent, iModel}, {*this, _stamp});
    // S_FALSE would pass a test with Succeeded, so it is turned into a failure that callers
    // notice.
    return status == S_FALSE ? E_FAIL : status;
}

// The leading `::` in the call is needed: without it the name would find this method and not the
// free function.
void ZYNPLMAttrFrame::TakeCommitted(const ZYNPLMCommittedNotif& iCommitted)
{
    ::TakeCommitted(iCommitted, _pComponent, _stamp);
}

ZYNIPLMComponent_var ZYNPLMAttrFrame::GetModified(int iPosition) const
{
    // Positions count from 1, and one outside the list gives null. The entries are the components
    // being edited, whether or not anything in them has changed.
    return iPosition >= 1 && iPosition <= _edited.Size() ? _edited[iPosition].component : nullptr;
}

int ZYNPLMAttrFrame::GetNbModified() const
{
    return _edited.Size();
}

// Pages

ZYNUnicodeString ZYNPLMAttrFrame::GetPageName(int iIndex) const
{
    return TitleOfPage(*this, iIndex);
}

ZYNStatus ZYNPLMAttrFrame::ReparentFrame(ZYNDialog* ioParent, int iIndex)
{
    return MoveContentOfPage(*this, iIndex, ioParent);
}
