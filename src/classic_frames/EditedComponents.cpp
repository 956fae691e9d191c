/*
 * Checks the edits of a component and its extensions, and commits them as one turn of the store. A
 * Review runs over the models, gathers what is wrong in a panel and keeps the first bad code; when
 * all are valid, the caller's callback commits each modified model, and the turn is then committed
 * or undone. WriteModifiedAttributes does one model's write under the stamp that the frame keeps,
 * and TakeCommitted moves that stamp on after a commit in another view. Lists have the component
 * itself last, and positions count from 1.
 */
#include "classic_frames/EditedComponents.h"

#include "core/BehaviourLevel.h"
#include "core/ZYNPLMAttributeUtilities.h"

#include "platform/application/ErrorPanel.h"
#include "platform/application/Frame.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Errors.h"
#include "platform/plm/NavigatorServices.h"
#include "platform/plm/Session.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>

namespace {

const char* KeyOfCode(ZYNStatus iCode)
{
    switch (iCode) {
    case Validity::kNotIdentified: return "PLMRefERR_01";
    case Validity::kSomeMandatoryEmpty: return "PLMRefERR_02";
    case Validity::kInvalidValue: return "PLMRefERR_03";
    case Validity::kAllMandatoryEmpty: return "PLMRefERR_04";
    default: return "";
    }
}

ZYNListValZYNString ModifiedAttributesOf(ZYNPLMFrameModel& ioModel)
{
    ZYNListValZYNString names;
    ioModel.GetListOfModifiedAttributes(names);
    return names;
}

/// What one write takes from the models.
struct ModifiedValues
{
    // The two lists run in parallel: a name and its value have the same position.
    ZYNListValZYNString names;
    ZYNListValZYNIQynParm_var values;
};

/// Adds the model's modified values, but for those of attributes that only its proxy has, which the store does not
/// keep. Gives whether it added any.
bool AddModifiedValues(ZYNPLMFrameModel& ioModel, ModifiedValues& ioValues)
{
    const ZYNIInstance_var proxy = ProxyOf(ioModel);
    bool added = false;
    for (const ZYNString& name : ModifiedAttributesOf(ioModel)) {
        // Without a proxy no attribute can be told to be dynamic, so all the modified ones are
        // taken.
        if (proxy && proxy->HasDynamicAttribute(name))
            continue;
        ZYNIQynParm_var value;
        ioModel.GetPLMAttrValue(name, value);
        ioValues.names.Append(name);
        ioValues.values.Append(value);
        added = true;
    }
    return added;
}

// Asks through the same filter as the write. A model whose changes are all in attributes that just
// its proxy has counts as unmodified, and no commit is asked for it.
bool HasModifiedValues(ZYNPLMFrameModel& ioModel)
{
    ModifiedValues modified;
    return AddModifiedValues(ioModel, modified);
}

ZYNPLMProxyListener* ListenerOf(const ZYNPLMFrameModel& iModel)
{
    ZYNPLMProxyListener* listener = nullptr;
    iModel.GetProxyListenner(listener);
    return listener;
}

/// The object's proxy has copies of its extensions' values, which rules check: left as they were read, they would
/// have a value refused that the user has corrected. The listener is not told, for the extension writes its own.
void UpdateCopies(ZYNPLMFrameModel& ioExtension, const ZYNPLMFrameModel& iObject)
{
    const ZYNIInstance_var extension = ProxyOf(ioExtension);
    const ZYNIInstance_var object = ProxyOf(iObject);
    if (!extension || !object)
        return;

    // The listener must be put back below on each way out of the loop, or the object's later edits
    // would go unnoticed.
    object->RemoveListener(ListenerOf(iObject));
    // A copy is changed just when it comes from the extension's own type. An attribute of the same
    // name from another type keeps its value.
    for (const ZYNString& name : ModifiedAttributesOf(ioExtension))
        if (const auto copy = object->LocateAttribute(name); copy && copy->type == extension->Type())
            object->SetValue(name, extension->GetValue(name));
    object->AddListener(ListenerOf(iObject));
}

/// One pass over the models: it gathers their failures in an error panel, which exists once it has a row.
class Review
{
public:
    // Reads the last entry, so the list must not be empty. Both functions that make a Review
    // return before it for an empty list.
    Review(const EditedComponents& iEdited, const char* iCatalog, ErrorRows iRows)
        : _object(iEdited[iEdited.Size()].model), _catalog(iCatalog), _rows(iRows)
    {}

    /// The first code that was not `S_OK`.
    ZYNStatus GetResult() const { return _result; }

    /// Gives the model's code.
    ZYNStatus Check(const EditedComponent& iEdited)
    {
        // Filled by ControlValidity alone. With the listener's checks it stays empty, and a row
        // then names no attributes.
        ZYNListValZYNString names;
        const ZYNStatus code =
            HasLevel(Level::ListenerChecks) ? iEdited.model->FinalizeValidity() : iEdited.model->ControlValidity(names);
        // E_FAIL leaves findings to show, and the other codes become a row with the attribute
        // names. A valid extension passes its values to the object's proxy at once: extensions
        // come before the object, so the object is checked against the corrected values.
        if (code == E_FAIL)
            ShowFindings(code);
        else if (code != S_OK)
            ShowCode(iEdited, code, names);
        else if (_object && iEdited.model != _object)
            UpdateCopies(*iEdited.model, *_object);
        Keep(code);
        return code;
    }

    /// Gives what refused the commit, which the rest of the user action is refused with: its error, or a plain one
    /// where it left findings; none where it left nothing to show.
    ZYNError_var NoteFailedCommit(const EditedComponent& iEdited, ZYNStatus iFailure)
    {
        Keep(iFailure);
        // Findings go before the last error, and the method returns after showing them, so one
        // failure is not shown in two ways.
        if (ShowFindings(iFailure))
            return Make<ZYNError>("CommitFailed", kCheckCatalog);
        const ZYNError_var error = ZYNError::ZYNGetLastError(iFailure);
        if (error) {
            // The handle keeps the error for the row below. Clearing it here keeps a later step
            // from finding the same refusal again.
            ZYNError::ZYNCleanLastError();
            ShowRow(iEdited, *TellableIn(*error));
        }
        return error;
    }

    /// What refused the whole commit, or the store's failure to keep it.
    void NoteFailure(const EditedComponent& iObject, const ZYNError_var& iError)
    {
        Keep(ZYNError::GetReturn(ZYNErrorType::Critical, iError));
        ZYNError::ZYNCleanLastError();
        ShowRow(iObject, *TellableIn(*iError));
    }

private:
    void Keep(ZYNStatus iCode)
    {
        // The first failure wins: S_OK, then kInvalidValue, then E_FAIL gives kInvalidValue.
        if (_result == S_OK)
            _result = iCode;
    }

    /// Gives whether there were any.
    bool ShowFindings(ZYNStatus iFailure)
    {
        const ZYNPLMMngtBLCheckError_var findings = ZYNPLMMngtBLCheckError::TakeLastError(iFailure);
        if (!findings || findings->IsEmpty())
            return false;
        findings->DisplayErrors(&Panel());
        return true;
    }

    /// A frame cannot read its object again: another user's commit is told by its cause, with no invitation to refresh.
    static ZYNError_var TellableIn(const ZYNError& iError)
    {
        if (iError.GetKey() != ZYNPLMErrorKey::kStale)
            return iError.CloneSelf();
        return Make<ZYNError>(iError.GetKey() + ".Cause", kPLMCatalog, iError.GetNLSParameters());
    }

    void ShowCode(const EditedComponent& iEdited, ZYNStatus iCode, const ZYNListValZYNString& iNames)
    {
        const auto error = Make<ZYNInputError>(KeyOfCode(iCode), _catalog);
        error->SetNLSDiagnosticParams({Join(iNames, ", ")});
        ShowRow(iEdited, *error);
    }

    void ShowRow(const EditedComponent& iEdited, const ZYNError& iError)
    {
        // An unnamed row begins with an empty text, and so does one whose component offers no
        // alias.
        const ZYNIAlias_var alias = _rows == ErrorRows::Named ? As<ZYNIAlias>(iEdited.component) : nullptr;
        Panel().AddError(alias ? alias->GetAlias() : ZYNUnicodeString(), iError);
        Panel().SetVisibility(ZYNDlgVisibility::Shown);
    }

    ZYNPLMManagementErrorDlg& Panel()
    {
        // Made at the first failure, so a review without one opens no panel. The review does not
        // delete it, so the panel outlives the check that opened it.
        if (!_panel)
            _panel = new ZYNPLMManagementErrorDlg(ZYNGetMainWindow(), "PLMLockErrorPanel");
        return *_panel;
    }

    ZYNPLMFrameModel_var _object;
    const char* _catalog;
    ErrorRows _rows;
    ZYNPLMManagementErrorDlg* _panel = nullptr;
    ZYNStatus _result = S_OK;
};

} // namespace

bool NoticeUseInSession(const ZYNIPLMComponent_var& iComponent, const char* iCatalog)
{
    if (!ZYNTosOsmComponent::IsUsed(ZYNQELNavPLMServices::GetPLMID(iComponent)))
        return false;
    // Without a main window there is no notice, but the answer is still true.
    if (ZYNDlgDocument* const window = ZYNGetMainWindow())
        ZYNDlgNotify::Display(window, "notif", ZYNDlgStyle::Notice,
                              ZYNMsgCatalog::BuildMessage(iCatalog, "QELPLMAttrFrameSession.QELPLMLabelSession.Title"),
                              " ");
    return true;
}

void MakeReadOnly(ZYNPLMFrameModel& ioModel)
{
    ZYNListValZYNString names;
    ioModel.GetListOfAttributes(names);
    for (const ZYNString& name : names)
        ioModel.SetPLMAttrPermission(name, AttrPermission::ReadOnly);
}

void MarkAsExtended(const ZYNIInstance_var& ioProxy)
{
    if (!ZYNQynObjectAttrReadServices::GetValueAsString(ioProxy, Internal::kExtendedProxyStatus))
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kExtendedProxyStatus, Internal::kExtended, ioProxy);
}

void CoverExtensions(ZYNPLMFrameModel& ioModel)
{
    // A model without a listener just gets the mark on its proxy.
    if (ZYNPLMProxyListener* const listener = ListenerOf(ioModel)) {
        listener->SetCreationFlag();
        listener->SetSingleErrorDisplayFlag();
    }
    MarkAsExtended(ProxyOf(ioModel));
}

void ForgetChangesIfReadOnly(const EditedComponents& iEdited, bool iInUse)
{
    // The object alone decides, and the changes of its extensions are then dropped with its own.
    // Unless iInUse is true, the list must not be empty and its last entry must have a model.
    if (!iInUse && !IsInaccessible(ProxyOf(*iEdited[iEdited.Size()].model)))
        return;
    for (const EditedComponent& edited : iEdited)
        if (edited.model)
            ZYNPLMProxyListener::TakeModifiedAttributes(ProxyOf(*edited.model));
}

ZYNStatus WriteModifiedAttributes(const EditedComponent& iEdited, const KeptStamp& ioStamp)
{
    ModifiedValues modified;
    if (!iEdited.model || !AddModifiedValues(*iEdited.model, modified))
        return S_FALSE;

    // Copied before the write, which replaces the frame's stamp through the reference.
    const ZYNPLMCEStamp read = ioStamp.stamp;
    // A refusal leaves before anything is registered or reset, so the model stays modified and the
    // user can commit again.
    if (const ZYNError_var refusal =
            ZYNPLMNavPropertiesServices::SetPLMInfo(iEdited.component, modified.names, modified.values, ioStamp.stamp))
        return ZYNError::GetReturn(ZYNErrorType::Critical, refusal);
    ZYNPLMSession::Get().GetStore().WhenUndone(
        [frame = ZYNWeakHandle<ZYNCommand>(&ioStamp.frame), stamp = &ioStamp.stamp, read] {
            // The stamp lies in the frame, so the pointer may be used just while the weak handle
            // still finds the frame. If the write took the stamp from A to B, an undone turn sets
            // it back to A.
            if (frame)
                *stamp = read;
        });

    // A model that stays on the screen would write them again at its next commit, or have it refused as stale.
    if (ZYNPLMProxyListener* const listener = ListenerOf(*iEdited.model))
        listener->ResetWrittenAttributes(ProxyOf(*iEdited.model));
    return S_OK;
}

void TakeCommitted(const ZYNPLMCommittedNotif& iCommitted, const ZYNIPLMComponent_var& iObject, ZYNPLMCEStamp& ioStamp)
{
    if (!iObject)
        return;
    const ZYNString id = ZYNQELNavPLMServices::GetPLMID(iObject).GetKey();
    // One commit may write the object several times, and the stamp then follows the chain. From A,
    // the writes A to B and B to C lead to C, as long as the list has them in that order. A write
    // that read another stamp is passed over.
    for (const ZYNPLMKeptWrite& write : iCommitted.ListWrites())
        if (write.id == id && write.read == ioStamp)
            ioStamp = write.stamp;
}

ZYNStatus CheckModels(const EditedComponents& iEdited, const char* iCatalog)
{
    if (iEdited.IsEmpty())
        return E_FAIL;

    Review review(iEdited, iCatalog, ErrorRows::Named);
    // Just E_FAIL ends the pass. After an empty mandatory attribute, for example, the next models
    // are still checked and get their own rows.
    for (const EditedComponent& edited : iEdited)
        if (edited.model && review.Check(edited) == E_FAIL)
            break;
    return review.GetResult();
}

ZYNStatus CheckAndCommitModels(const EditedComponents& iEdited, const char* iCatalog, const CommitAt& iCommit,
                               ErrorRows iRows)
{
    if (iEdited.IsEmpty())
        return E_FAIL;

    Review review(iEdited, iCatalog, iRows);
    // Nothing is written in this pass. The codes are not looked at one by one, so the panel shows
    // the failures of all the models together.
    for (const EditedComponent& edited : iEdited)
        if (edited.model)
            review.Check(edited);
    if (review.GetResult() != S_OK)
        return review.GetResult();

    // With nothing to write, no turn of the store is opened.
    if (std::ranges::none_of(iEdited,
                             [](const EditedComponent& iOne) { return iOne.model && HasModifiedValues(*iOne.model); }))
        return S_OK;
    const EditedComponent& object = iEdited[iEdited.Size()];
    // From here the commits belong to one turn, which is undone at the first failure or committed
    // at the end.
    ZYNPLMHeldTurn turn(ZYNPLMSession::Get().GetStore());
    if (const ZYNError_var& refusal = turn.GetRefusal()) {
        // No single model is to blame when the turn itself is refused, so the row goes under the
        // object.
        review.NoteFailure(object, refusal);
        return review.GetResult();
    }
    for (int position = 1; position <= iEdited.Size(); ++position) {
        const EditedComponent& edited = iEdited[position];
        if (!edited.model || !HasModifiedValues(*edited.model))
            continue;
        // An older error left here could be taken by NoteFailedCommit for the cause of this
        // failure.
        ZYNError::ZYNCleanLastError();
        if (const ZYNStatus status = iCommit(position); Failed(status)) {
            const ZYNError_var why = review.NoteFailedCommit(edited, status);
            // The turn is undone with an error in either case: a plain one stands in where the
            // failure left nothing to show.
            turn.Undo(why ? why : Make<ZYNError>("CommitFailed", kCheckCatalog));
            return review.GetResult();
        }
    }
    // The result is still S_OK at this point, so a failure of the store to keep the turn becomes
    // the result.
    if (const ZYNError_var unkept = turn.Commit())
        review.NoteFailure(object, unkept);
    return review.GetResult();
}
