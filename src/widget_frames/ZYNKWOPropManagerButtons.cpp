#include "core/TurnCommit.h"
#include "core/Usage.h"
#include "widget_frames/ZYNKWOPropManager.h"
#include "widget_frames/ZYNVidAttributeFilterBox.h"

#include "platform/application/Frame.h"
#include "platform/plm/Collaboration.h"
#include "platform/plm/Errors.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>

namespace {

/// As the lists name it.
ZYNUnicodeString QuotedNameOf(const ZYNIPLMComponent_var& iObject)
{
    const ZYNIAlias_var alias = As<ZYNIAlias>(iObject);
    return "\"" + (alias ? alias->GetAlias() : ZYNUnicodeString(iObject->GetPLMID().GetKey())) + "\"";
}

/// Names the objects whose edits are stored, those whose edits are not, and why.
ZYNUnicodeString PartlyCommitted(const ZYNListValZYNUnicodeString& iStored, const ZYNListValZYNUnicodeString& iUnstored,
                                 const ZYNUnicodeString& iWhy)
{
    return PanelMessage("PartlyCommitted", {Join(iStored, ", "), Join(iUnstored, ", "), iWhy});
}

/// Tells of edits that the panel lets go of and that were not stored, naming those that were, and why in words that
/// invite no second try.
ZYNUnicodeString NotSaved(const ZYNListValZYNUnicodeString& iStored, const ZYNListValZYNUnicodeString& iUnstored,
                          const ZYNListValZYNUnicodeString& iCauses)
{
    if (iCauses.IsEmpty() && iStored.IsEmpty())
        return PanelMessage("ModificationNotSaved");
    const ZYNUnicodeString why =
        iCauses.IsEmpty() ? ZYNMsgCatalog::BuildMessage(kCheckCatalog, "CommitFailed") : Join(iCauses, "\n");
    if (iStored.IsEmpty())
        return PanelMessage("NotSavedBecause", {why});
    return PanelMessage("PartlyNotSaved", {Join(iStored, ", "), Join(iUnstored, ", "), why});
}

ZYNDlgNotify::Answer DisplayBox(ZYNDlgStyle iStyle, const ZYNUnicodeString& iText)
{
    if (!ZYNGetMainWindow())
        return ZYNDlgNotify::Answer::Cancel;
    return ZYNDlgNotify::Display(ZYNGetMainWindow(), "Notif", iStyle, iText, "Information");
}

} // namespace

bool ZYNKWOPropManager::Commit(Afterwards iAfterwards)
{
    if (_toolbar->IsCommitRefused() || !_pProxyListener)
        return false;

    const ScopedValue busy(_busy, true);
    const bool hadEdits = HasEdits();
    std::vector<Shown> edited;
    std::ranges::copy_if(_shownObjects, std::back_inserter(edited), IsModified);
    TurnCommit turn;
    for (const Shown& shown : _shownObjects)
        turn.Remember(*_pProxyListener, shown.proxy, shown.object);
    const bool written = CommitModifiedProxies();
    // The writes are kept only once the store commits them, and one that the store failed to keep, even of an object
    // that was refused on the way, fails them all: that must be known before the user is told.
    const ZYNError_var unkept = CommitTurn(turn);
    ZYNPLMCollabTracker::Get().SendValidationActionEvent(UsageName::kAttributes, written && !unkept);
    if (iAfterwards == Afterwards::Release && (unkept || !written)) {
        TellNotSaved(edited, unkept.Get());
        return false;
    }
    if (unkept) {
        // An object refused on the way for its own reason, such as another user's commit, keeps that reason.
        if (Failed(_pProxyListener->GetCheckStatus()))
            _pProxyListener->DisplayError();
        TellUnkept(edited, *unkept, turn.IsOvertaken() || !turn.CouldTell());
        // As when an object that it shows changes elsewhere: its values on the screen are no longer those stored.
        if (turn.IsOvertaken())
            MarkStale();
        return false;
    }
    if (!written) {
        // Each object is committed on its own: the writes of one are stored even where the other was refused.
        TellRefusal(edited);
        return false;
    }

    const ZYNUnicodeString outcome = PanelMessage(OutcomeKey(hadEdits));
    Refresh(Edits::DropSilently);
    DisplayBox(ZYNDlgStyle::Information, outcome);
    return true;
}

bool ZYNKWOPropManager::CommitModifiedProxies()
{
    const ScopedValue committing(_committing, true);
    // The light stays green while one of the objects may be edited; the other keeps its edits to itself.
    for (const Shown& shown : std::vector(_shownObjects))
        if (IsModified(shown) && !IsInaccessible(shown.proxy))
            CommitEditsOf(shown);
    return !HasEdits() && Succeeded(_pProxyListener->GetCheckStatus());
}

ZYNError_var ZYNKWOPropManager::CommitTurn(TurnCommit& ioTurn)
{
    // Undone, the objects get back what they held under the panel's eyes: that is no change made elsewhere, unless
    // another user's commit overtook the edits.
    const ScopedValue committing(_committing, true);
    return ioTurn.Commit();
}

void ZYNKWOPropManager::CommitEditsOf(const Shown& iShown)
{
    for (const ZYNString& name : iShown.derivedAttributes)
        _pProxyListener->AttributeChanged(iShown.proxy, name, iShown.proxy->GetValue(name));
    if (iShown.isInstance)
        NoteEndsOfInstance(iShown.object, iShown.proxy);
    RunEvent(iShown.proxy, Event::CommitProxy, {iShown.object});
}

bool ZYNKWOPropManager::IsKept(const Shown& iShown)
{
    return ZYNPLMSession::Get().GetStore().IsKept(iShown.object->GetPLMID().GetKey());
}

ZYNKWOPropManager::Outcome ZYNKWOPropManager::SortOut(const std::vector<Shown>& iEdited,
                                                      bool (*iIsStored)(const Shown&))
{
    Outcome outcome;
    for (const Shown& shown : iEdited)
        (iIsStored(shown) ? outcome.stored : outcome.unstored).Append(QuotedNameOf(shown.object));
    return outcome;
}

void ZYNKWOPropManager::TellRefusal(const std::vector<Shown>& iEdited) const
{
    // Each object is committed on its own: what is no longer modified is stored.
    const auto [stored, refused] = SortOut(iEdited, IsCommitted);
    const ZYNPLMMngtBLCheckError_var errors = ZYNPLMMngtBLCheckError::TakeLastError(_pProxyListener->GetCheckStatus());
    const ZYNUnicodeString cannotWrite = ZYNMsgCatalog::BuildMessage(kCheckCatalog, "CommitFailed");
    if (!stored.IsEmpty())
        Warn(PartlyCommitted(stored, refused, errors ? errors->GetReport().Strip() : cannotWrite));
    else if (errors)
        _pProxyListener->DisplayError();
    else
        Warn(cannotWrite);
}

void ZYNKWOPropManager::TellUnkept(const std::vector<Shown>& iEdited, const ZYNError& iUnkept, bool iCauseOnly) const
{
    const auto [stored, unstored] = SortOut(iEdited, IsKept);
    // What the user typed and the store did not keep stays, modified, for a commit once the store can keep it; but
    // once another user has committed an object meanwhile, only a refresh can help, and where the store cannot even
    // say whether one did, a second try may be refused: the box then gives the cause alone.
    const ZYNUnicodeString why = iCauseOnly ? ZYNPLMMngtBLCheckError::CauseOf(iUnkept) : iUnkept.GetNLSMessage();
    if (stored.IsEmpty())
        Warn(ZYNMsgCatalog::BuildMessage(kCheckCatalog, "CommitFailedKey", {why}));
    else
        Warn(PartlyCommitted(stored, unstored, why));
}

void ZYNKWOPropManager::TellNotSaved(const std::vector<Shown>& iEdited, const ZYNError* iUnkept) const
{
    // What was stored is no longer modified, unless the store failed to keep the action: then only what a box of it
    // committed first is stored.
    const auto [stored, unstored] = SortOut(iEdited, iUnkept ? IsKept : IsCommitted);
    ZYNListValZYNUnicodeString causes;
    if (iUnkept)
        causes.Append(ZYNPLMMngtBLCheckError::CauseOf(*iUnkept));
    if (_pProxyListener)
        if (const ZYNPLMMngtBLCheckError_var errors =
                ZYNPLMMngtBLCheckError::TakeLastError(_pProxyListener->GetCheckStatus()))
            causes.Append(errors->GetCauseReport().Strip());
    Warn(NotSaved(stored, unstored, causes));
}

const char* ZYNKWOPropManager::OutcomeKey(bool iHadEdits) const
{
    if (_plmCopyContext)
        return iHadEdits ? "SaveOK" : "NothingtoSave";
    if (!iHadEdits)
        return "NothingtoCommit";
    return ShowsNavigatorObject() ? "CommitOK" : "AuthoringCommitOK";
}

void ZYNKWOPropManager::Refresh(Edits iEdits)
{
    if (_shownObjects.empty())
        return;
    const Shown& last = _shownObjects.back();
    ShowObjects(_shownObjects.front().object, last.isInstance ? last.object : nullptr, iEdits, Reading::Again);
}

void ZYNKWOPropManager::SwitchMode()
{
    const ScopedValue busy(_busy, true);
    const bool refused = _toolbar->IsCommitRefused();
    if (!refused && HasEdits() && UserWantsCommit() && !Commit(Afterwards::KeepEdits))
        return;

    _editionMode = !_editionMode;
    _toolbar->ShowMode(_editionMode);
    if (refused || HasEdits())
        Refresh(refused ? Edits::Drop : Edits::DropSilently);
    else
        RebuildGrid();
}

void ZYNKWOPropManager::OnFilter()
{
    ZYNListValZYNIInstance_var references;
    ZYNListValZYNIInstance_var instances;
    for (const Shown& shown : _shownObjects)
        if (shown.proxy)
            (shown.isInstance ? instances : references).Append(shown.proxy);
    if (_pFilterBox || references.IsEmpty())
        return;

    auto* const box = new ZYNVidAttributeFilterBox;
    _pFilterBox = box;
    box->BuildBox(references, instances, /*iWithExtensions=*/true);
    if (ZYNEvent refresh; Succeeded(ZYNVidAttributeFilterBox::GetEventToRefresh(refresh)))
        AddAnalyseNotificationCB(box, refresh, &ZYNKWOPropManager::OnFilterBoxRefresh);
}

void ZYNKWOPropManager::OnFilterBoxRefresh()
{
    _pFilterBox = nullptr;
    RebuildGrid();
}

bool ZYNKWOPropManager::HasEdits() const
{
    return std::ranges::any_of(_shownObjects, IsModified);
}

bool ZYNKWOPropManager::UserWantsCommit() const
{
    return AskForCommit() == ZYNDlgNotify::Answer::Yes;
}

ZYNDlgNotify::Answer ZYNKWOPropManager::AskForCommit() const
{
    const ZYNApplicationFrame* const frame = ZYNApplicationFrame::GetFrame();
    const bool quitting = frame && frame->IsClosing();
    const ZYNDlgStyle style = quitting ? ZYNDlgStyle::Question | ZYNDlgStyle::CancelButton : ZYNDlgStyle::Question;
    const ZYNUnicodeString question = PanelMessage(_plmCopyContext ? "ObjectToSave" : "ObjectToCommit");
    const ZYNDlgNotify::Answer answer = DisplayBox(style, question);
    // Elsewhere, whatever is not Yes lets the edits go, as No does.
    return !quitting && answer == ZYNDlgNotify::Answer::Cancel ? ZYNDlgNotify::Answer::No : answer;
}

void ZYNKWOPropManager::Warn(const ZYNUnicodeString& iText)
{
    DisplayBox(ZYNDlgStyle::Notice, iText);
}
