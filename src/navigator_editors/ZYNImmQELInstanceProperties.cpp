/*
 * Decides which selected objects the classic instance editor takes, adjusts the frame once an
 * object is set, and commits the edits. Accept passes over paths for which the generic editor is
 * active. It gives either a path or a bare instance, and ComponentOf takes the leaf of whichever
 * it was.
 */
#include "navigator_editors/ZYNImmQELInstanceProperties.h"

#include "core/Accessibility.h"
#include "core/ZYNPLMFrameServices.h"
#include "navigator_editors/SelectedObjects.h"

#include "platform/plm/Restrictions.h"
#include "platform/plm/Selectables.h"

namespace {

bool IsLockedByAnotherUser(const ZYNIPLMComponent_var& iComponent)
{
    // One component is asked about, so its answer is at position 1, where these lists begin.
    const ZYNQELNavLockInfo lock = ZYNQELNavGenericServices::GetLockInfo({iComponent})[1];
    return lock.locked && IsAnotherUser(lock.user);
}

} // namespace

int ZYNImmQELInstanceProperties::FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted,
                                               const ZYNListValZYNBaseUnknown_var* iSelected)
{
    if (iSelected)
        ioAccepted = AcceptedAmong(iSelected, Accept);
    return 0;
}

ZYNBaseUnknown_var ZYNImmQELInstanceProperties::Accept(const ZYNBaseUnknown_var& iPath)
{
    const ZYNBaseUnknown_var element = LeafOf(iPath);
    if (ZYNPLMFrameServices::IsInstancePropertiesGenericImplActivated(As<ZYNPathElement>(iPath).Get()) ||
        ZYNPLMCommandTypeServices::IsUnicornWithoutTab(element))
        return {};

    // An occurrence is accepted as its whole path, and protection is tested on the occurrence, not
    // on its instance. Any other leaf is replaced by the instance that its node gives.
    if (const auto occurrence = As<ZYNIImmOccurrenceNavigate>(element)) {
        const ZYNBaseUnknown_var instance = occurrence->GetInstance();
        return IsUnprotected(element) && OffersInstanceProperties(instance) && SupportsEditing(instance) ? iPath
                                                                                                         : nullptr;
    }
    const auto node = As<ZYNIImmQELPLMObjectUI>(element);
    const ZYNBaseUnknown_var presented = node ? node->GetInstanceObject() : nullptr;
    return IsUnprotected(presented) && OffersInstanceProperties(presented) ? presented : nullptr;
}

ZYNIPLMComponent_var ZYNImmQELInstanceProperties::ComponentOf(const ZYNBaseUnknown_var& iObject) const
{
    return As<ZYNIPLMComponent>(LeafOf(iObject));
}

void ZYNImmQELInstanceProperties::OnObjectSet(const ZYNBaseUnknown_var& iObject, ZYNImmQELPLMAttrFrame& ioFrame,
                                              ZYNStatus iStatus)
{
    // Only a failed path hides the frame, and only the error for an object that was not retrieved
    // is shown.
    if (Failed(iStatus) && As<ZYNPathElement>(iObject)) {
        ioFrame.SetVisibility(ZYNDlgVisibility::Hidden);
        if (const ZYNError_var error = ZYNError::ZYNGetLastError(iStatus);
            error && error->GetKey() == ZYNPLMErrorKey::kNotRetrieved)
            ShowError(*error);
    }
    // The values stay readable, but cannot be edited while another user holds the lock.
    if (IsLockedByAnotherUser(ComponentOf(iObject)))
        ioFrame.SetSensitivity(ZYNDlgSensitivity::Insensitive);
}

void ZYNImmQELInstanceProperties::CommitEditedObjects(const ZYNListValZYNBaseUnknown_var& /*iObjects*/)
{
    // Both of these methods check the models before they write.
    const bool stored = Run(&ZYNPLMAttrFrame::CheckandCommitModel, &ZYNImmQELPLMAttrFrame::UpDateModel);
    // Closed, the sheet would take with it the edits that the error panel tells of as not committed.
    SetLastCommit(stored ? Commit::Stored : Commit::RefusedAndHolding);
}
