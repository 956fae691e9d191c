#include "host/NewObjectDialog.h"

#include "classic_frames/ZYNDlgMetaDataFrame.h"
#include "core/ZYNPLMFrameServices.h"
#include "host/HostWindow.h"
#include "host/SampleRules.h"

#include "platform/application/ErrorPanel.h"
#include "platform/application/Frame.h"
#include "platform/dialogs/Controls.h"
#include "platform/dialogs/Editors.h"

#include <algorithm>

namespace {

constexpr const char* kName = "NewObjectDialog";
constexpr DRECT kSize{.width = 560, .height = 680};

bool CanBeCreated(const ZYNIType_var& iType)
{
    const std::optional<ZYNPLMCoreKind> kind = CoreKindOf(iType);
    return (kind == ZYNPLMCoreKind::Reference || kind == ZYNPLMCoreKind::RepReference) &&
           std::ranges::any_of(iType->ListAttributes(ZYNMask::Creation), &ZYNAttributeInfos::IsWritable);
}

/// Brindlemark's pages go into a tab container; its older frames lay their rows out themselves.
ZYNDialog* NewFrameArea(ZYNDialog* iParent)
{
    if (ZYNPLMFrameServices::GetNewAttributeEditionActivation())
        return new ZYNDlgTabContainer(iParent, "Attributes");

    auto* const area = new ZYNDlgFrame(iParent, "Attributes", ZYNDlgStyle::PlainFrame);
    area->SetGridColumnResizable(0);
    area->SetGridRowResizable(0);
    return area;
}

} // namespace

ZYNListValZYNString NewObjectDialog::ListTypes()
{
    ZYNListValZYNString names;
    for (const ZYNIType_var& type : ZYNGlobalFunctions::GetTypeDictionary().ListTypes())
        if (CanBeCreated(type))
            names.Append(type->Name());
    return names;
}

NewObjectDialog& NewObjectDialog::Open(HostWindow& ioWindow)
{
    auto* dialog = dynamic_cast<NewObjectDialog*>(ZYNGetMainWindow()->FindChild(kName));
    const bool isNew = !dialog;
    if (isNew)
        dialog = new NewObjectDialog(ioWindow);
    dialog->SetVisibility(ZYNDlgVisibility::Shown);
    dialog->Raise();
    // Qt would give the focus to OK. One that is open keeps the focus where the user left it.
    if (isNew)
        dialog->FocusFirstField();
    return *dialog;
}

NewObjectDialog::NewObjectDialog(HostWindow& ioWindow)
    : ZYNDlgDialog(ZYNGetMainWindow(), kName, ZYNDlgStyle::OKAndCancel | ZYNDlgStyle::Grid), _window(ioWindow)
{
    SetGridColumnResizable(1);
    SetGridRowResizable(1);
    SetRectDimensions(kSize);
    BuildTypeLine();

    SetOKSensitivity(ZYNDlgSensitivity::Insensitive);
    if (!_types.IsEmpty())
        ShowType(_types[1]);

    AddAnalyseNotificationCB(this, kOK, &NewObjectDialog::OnOK);
    for (const ZYNEvent closing : {kCancel, kWindowClose})
        AddAnalyseNotificationCB(this, closing, &ZYNDialog::Discard);
}

void NewObjectDialog::BuildTypeLine()
{
    (new ZYNDlgLabel(this, "TypeLabel"))->PlaceAt(0, 0, ZYNDlgJustify::Caption);

    _typeCombo = new ZYNDlgCombo(this, "NewType");
    _typeCombo->PlaceAt(0, 1, ZYNDlgJustify::FillWidth);
    for (const ZYNString& type : _types)
        _typeCombo->SetLine(ZYNGlobalFunctions::GetTypeDictionary().FindType(type)->GetNLSName());
    AddAnalyseNotificationCB(_typeCombo, ZYNDlgCombo::kSelected, &NewObjectDialog::OnTypeSelected);
}

void NewObjectDialog::OnTypeSelected()
{
    // The focus stays in the combo, where the arrow keys go on through the types.
    ShowType(_types[_typeCombo->GetSelect() + 1]);
}

void NewObjectDialog::ChooseType(const ZYNString& iType)
{
    if (ShowType(iType))
        FocusFirstField();
}

bool NewObjectDialog::ShowType(const ZYNString& iType)
{
    if (std::exchange(_type, iType) == iType)
        return false;
    _typeCombo->SetSelect(_types.Locate(_type) - 1);
    CloseRefusal();
    BuildFrame();
    SetOKSensitivity(IsInitialised() ? ZYNDlgSensitivity::Sensitive : ZYNDlgSensitivity::Insensitive);
    return true;
}

void NewObjectDialog::BuildFrame()
{
    if (_frameArea)
        _frameArea->Discard();
    _frameArea = NewFrameArea(this);
    _frameArea->SetGridConstraints(1, 0, 1, 2, ZYNDlgJustify::Fill);

    const ZYNPLMTypeNames names = ZYNPLMTypeId::Named(_type).GetNames();
    _frame = new ZYNDlgMetaDataFrame("NewObject", _frameArea, EditMode::kCreation, names.modeler, names.type,
                                     ZYNDlgStyle::None);
}

void NewObjectDialog::FocusFirstField() const
{
    if (_frameArea) // else no type can be created
        _frameArea->TakeFocus(ZYNScreenWidget::FocusTarget::TypedText);
}

bool NewObjectDialog::IsInitialised() const
{
    ZYNIInstance_var object;
    return Succeeded(_frame->GetInstance(object)) && !object->HasDynamicAttribute(Internal::kInitBLFailed);
}

void NewObjectDialog::OnOK()
{
    CloseRefusal();
    std::optional<ZYNUnicodeString> notice;
    ZYNError_var error = Finalise();
    if (!error)
        error = Create(notice);

    if (error)
        return ShowRefusal(error);
    // Its destruction waits for the box, which must not stand above a dialog that shows the older number.
    SetVisibility(ZYNDlgVisibility::Hidden);
    Discard();
    if (notice)
        ZYNDlgNotify::Display(ZYNGetMainWindow(), "Notice", ZYNDlgStyle::Notice, *notice, GetTitle());
}

ZYNError_var NewObjectDialog::Finalise()
{
    ZYNPLMMetaDataFrameModel_var model;
    _frame->GetCurrentPLMModel(InOut(model));
    const ZYNStatus status = model->FinalizeValidity();
    if (status == S_OK)
        return {};
    const ZYNError_var findings = ZYNPLMMngtBLCheckError::TakeLastError(status);
    return findings ? findings : Make<ZYNError>("Refused", kName);
}

ZYNError_var NewObjectDialog::Create(std::optional<ZYNUnicodeString>& oNotice)
{
    ZYNIInstance_var object;
    _frame->GetInstance(object);
    ZYNPLMRecord record = ZYNPLMSession::Describe(*object);
    if (CoreKindOf(object->Type()) == ZYNPLMCoreKind::Reference)
        record.version = {.major = "A", .minor = "1"};

    ZYNPLMSession& session = ZYNPLMSession::Get();
    ZYNPLMStore& store = session.GetStore();
    // Another host may have stored a part with the number shown since the dialog opened. From here to the commit
    // none can, so the number that is found free stays free.
    if (ZYNError_var unkept = store.OpenTurn())
        return unkept;
    ZYNResult<std::optional<ZYNUnicodeString>> claim = ClaimPartNumber(record);
    if (!claim)
        return claim.error;
    const ZYNResult<ZYNString> id = session.Create(record);
    if (!id)
        return id.error;
    // It exists only once the store keeps it. Until then the dialog stays, with what the user typed, for another try.
    if (ZYNError_var unkept = store.CommitTurn())
        return unkept;
    oNotice = std::move(claim.value);
    // The object exists now, even if it cannot be read back at once: a refusal would have the user create it twice.
    static_cast<void>(_window.Select(id.value));
    return {};
}

void NewObjectDialog::ShowRefusal(const ZYNError_var& iError)
{
    _refusal = new ZYNPLMManagementErrorDlg(this, "PLMLockErrorPanel");
    if (const auto findings = As<ZYNPLMMngtBLCheckError>(iError))
        findings->DisplayErrors(_refusal.Get());
    else
        _refusal->AddError(*iError);
    _refusal->SetVisibility(ZYNDlgVisibility::Shown);
}

void NewObjectDialog::CloseRefusal()
{
    if (_refusal)
        _refusal->Discard();
}
