#include "classic_frames/EditedComponents.h"

#include "core/BehaviourLevel.h"
#include "core/ZYNPLMAttributeUtilities.h"

#include "platform/application/ErrorPanel.h"
#include "platform/application/Frame.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/NavigatorServices.h"
#include "platform/plm/Session.h"
#include "platform/system/MsgCatalog.h"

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

    object->RemoveListener(ListenerOf(iObject));
    for (const ZYNString& name : ModifiedAttributesOf(ioExtension))
        if (const auto copy = object->LocateAttribute(name); copy && copy->type == extension->Type())
            object->SetValue(name, extension->GetValue(name));
    object->AddListener(ListenerOf(iObject));
}

/// One pass over the models: it gathers their failures in an error panel, which exists once it has a row.
class Review
{
public:
    Review(const EditedComponents& iEdited, const char* iCatalog, ErrorRows iRows)
        : _object(iEdited[iEdited.Size()].model), _catalog(iCatalog), _rows(iRows)
    {}

    /// The first code that was not `S_OK`.
    ZYNStatus GetResult() const { return _result; }

    /// Gives the model's code.
    ZYNStatus Check(const EditedComponent& iEdited)
    {
        ZYNListValZYNString names;
        const ZYNStatus code =
            HasLevel(Level::ListenerChecks) ? iEdited.model->FinalizeValidity() : iEdited.model->ControlValidity(names);
        if (code == E_FAIL)
            ShowFindings(code);
        else if (code != S_OK)
            ShowCode(iEdited, code, names);
        else if (_object && iEdited.model != _object)
            UpdateCopies(*iEdited.model, *_object);
        Keep(code);
        return code;
    }

    void NoteFailedCommit(const EditedComponent& iEdited, ZYNStatus iFailure)
    {
        Keep(iFailure);
        ShowFindings(iFailure);
        if (const ZYNError_var error = ZYNError::ZYNGetLastError(iFailure)) {
            ZYNError::ZYNCleanLastError();
            ShowRow(iEdited, *error);
        }
    }

private:
    void Keep(ZYNStatus iCode)
    {
        if (_result == S_OK)
            _result = iCode;
    }

    void ShowFindings(ZYNStatus iFailure)
    {
        const ZYNPLMMngtBLCheckError_var findings = ZYNPLMMngtBLCheckError::TakeLastError(iFailure);
        if (findings && !findings->IsEmpty())
            findings->DisplayErrors(&Panel());
    }

    void ShowCode(const EditedComponent& iEdited, ZYNStatus iCode, const ZYNListValZYNString& iNames)
    {
        const auto error = Make<ZYNInputError>(KeyOfCode(iCode), _catalog);
        error->SetNLSDiagnosticParams({Join(iNames, ", ")});
        ShowRow(iEdited, *error);
    }

    void ShowRow(const EditedComponent& iEdited, const ZYNError& iError)
    {
        const ZYNIAlias_var alias = _rows == ErrorRows::Named ? As<ZYNIAlias>(iEdited.component) : nullptr;
        Panel().AddError(alias ? alias->GetAlias() : ZYNUnicodeString(), iError);
        Panel().SetVisibility(ZYNDlgVisibility::Shown);
    }

    ZYNPLMManagementErrorDlg& Panel()
    {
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
    if (ZYNPLMProxyListener* const listener = ListenerOf(ioModel)) {
        listener->SetCreationFlag();
        listener->SetSingleErrorDisplayFlag();
    }
    MarkAsExtended(ProxyOf(ioModel));
}

void ForgetChangesIfReadOnly(const EditedComponents& iEdited, bool iInUse)
{
    if (!iInUse && !IsInaccessible(ProxyOf(*iEdited[iEdited.Size()].model)))
        return;
    for (const EditedComponent& edited : iEdited)
        if (edited.model)
            ZYNPLMProxyListener::TakeModifiedAttributes(ProxyOf(*edited.model));
}

ZYNStatus WriteModifiedAttributes(const ZYNIPLMComponent_var& iInto, const GatheredModels& iModels,
                                  ZYNPLMCEStamp& ioStamp)
{
    ModifiedValues modified;
    GatheredModels written;
    for (const ZYNPLMFrameModel_var& model : iModels)
        if (model && AddModifiedValues(*model, modified))
            written.Append(model);
    if (written.IsEmpty())
        return S_FALSE;

    if (const ZYNError_var refusal =
            ZYNPLMNavPropertiesServices::SetPLMInfo(iInto, modified.names, modified.values, ioStamp))
        return ZYNError::GetReturn(ZYNErrorType::Critical, refusal);

    // A model that stays on the screen would write them again at its next commit, or have it refused as stale.
    for (const ZYNPLMFrameModel_var& model : written)
        if (ZYNPLMProxyListener* const listener = ListenerOf(*model))
            listener->ResetModifiedAttributes(ProxyOf(*model));
    return S_OK;
}

ZYNStatus CheckModels(const EditedComponents& iEdited, const char* iCatalog)
{
    if (iEdited.IsEmpty())
        return E_FAIL;

    Review review(iEdited, iCatalog, ErrorRows::Named);
    for (const EditedComponent& edited : iEdited)
        if (edited.model && review.Check(edited) == E_FAIL)
            break;
    return review.GetResult();
}

ZYNStatus CheckAndCommitModels(const EditedComponents& iEdited, const char* iCatalog, ZYNPLMCEStamp& ioStamp,
                               GatheredModels& ioGathered, const CommitAt& iCommit, ErrorRows iRows)
{
    if (iEdited.IsEmpty())
        return E_FAIL;

    Review review(iEdited, iCatalog, iRows);
    for (const EditedComponent& edited : iEdited)
        if (edited.model)
            review.Check(edited);
    if (review.GetResult() != S_OK)
        return review.GetResult();

    for (int position = 1; position <= iEdited.Size(); ++position) {
        const EditedComponent& edited = iEdited[position];
        if (!edited.model || ModifiedAttributesOf(*edited.model).IsEmpty())
            continue;
        if (!iCommit) {
            ioGathered.Append(edited.model);
            continue;
        }
        ZYNError::ZYNCleanLastError();
        // What is gathered is not written yet, so a commit that fails leaves all of it unwritten.
        if (const ZYNStatus status = iCommit(position); Failed(status)) {
            review.NoteFailedCommit(edited, status);
            return review.GetResult();
        }
    }

    const EditedComponent& object = iEdited[iEdited.Size()];
    ZYNError::ZYNCleanLastError();
    if (const ZYNStatus status = WriteModifiedAttributes(object.component, ioGathered, ioStamp); Failed(status))
        review.NoteFailedCommit(object, status);
    return review.GetResult();
}
