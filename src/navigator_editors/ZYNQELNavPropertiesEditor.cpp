/*
 * Filters, checks and commits for the classic editor of a navigator object. Accept leaves out what
 * the generic editor takes and what is protected, and ComponentOf later turns an accepted entry
 * into the component to edit. Checking and committing go through Run, which is given the matching
 * method of each of the two kinds of attribute frame.
 */
#include "navigator_editors/ZYNQELNavPropertiesEditor.h"

#include "core/ZYNPLMFrameServices.h"
#include "navigator_editors/SelectedObjects.h"

#include "platform/plm/Selectables.h"

int ZYNQELNavPropertiesEditor::FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted,
                                             const ZYNListValZYNBaseUnknown_var* iSelected)
{
    if (iSelected)
        ioAccepted = AcceptedAmong(iSelected, Accept);
    // Accept replaces a node by the object that it presents, so two nodes of one object would
    // otherwise list it twice.
    return ioAccepted.RemoveDuplicates();
}

ZYNBaseUnknown_var ZYNQELNavPropertiesEditor::Accept(const ZYNBaseUnknown_var& iPath)
{
    if (ZYNPLMFrameServices::IsReferencePropertiesGenericImplActivated(As<ZYNPathElement>(iPath).Get()))
        return {};

    const ZYNBaseUnknown_var element = LeafOf(iPath);
    // The protection of the reference decides, yet the path is kept; ComponentOf goes from it to
    // the reference again.
    if (const auto occurrence = As<ZYNIImmOccurrenceNavigate>(element))
        return IsUnprotected(occurrence->GetReference()) ? iPath : nullptr;
    if (const auto node = As<ZYNIImmQELPLMObjectUI>(element)) {
        const ZYNBaseUnknown_var presented = node->GetReferenceObject();
        return IsUnprotected(presented) ? presented : nullptr;
    }
    return IsUnprotected(As<ZYNIQELNavObjDesc>(element)) ? iPath : nullptr;
}

ZYNIPLMComponent_var ZYNQELNavPropertiesEditor::ComponentOf(const ZYNBaseUnknown_var& iObject) const
{
    const ZYNBaseUnknown_var element = LeafOf(iObject);
    // Only an occurrence that came as a path is exchanged for its reference; one that is given
    // directly is taken as it is.
    const auto occurrence = As<ZYNPathElement>(iObject) ? As<ZYNIImmOccurrenceNavigate>(element) : nullptr;
    return As<ZYNIPLMComponent>(occurrence ? occurrence->GetReference() : element);
}

void ZYNQELNavPropertiesEditor::OnObjectSet(const ZYNBaseUnknown_var& /*iObject*/, ZYNImmQELPLMAttrFrame& ioFrame,
                                            ZYNStatus iStatus)
{
    // The frame is hidden when its object could not be set, and the error, if there is one, is
    // shown as well.
    ioFrame.SetShown(Succeeded(iStatus));
    if (const ZYNError_var error = ZYNError::ZYNGetLastError(iStatus))
        ShowError(*error);
}

ZYNStatus ZYNQELNavPropertiesEditor::CheckPropertyValues(bool& oAnswer)
{
    // The verdict goes into oAnswer; the status is S_OK even when the check fails.
    oAnswer = Run(&ZYNPLMAttrFrame::CheckModel, &ZYNImmQELPLMAttrFrame::CheckModel);
    return S_OK;
}

void ZYNQELNavPropertiesEditor::CommitEditedObjects(const ZYNListValZYNBaseUnknown_var& /*iObjects*/)
{
    // The objects passed in are not needed, since the frames commit the models that they hold.
    const bool stored = Run(&ZYNPLMAttrFrame::CheckandCommitModel, &ZYNImmQELPLMAttrFrame::CheckandCommitModel);
    SetLastCommit(stored ? Commit::Stored : Commit::RefusedAndHolding);
}
