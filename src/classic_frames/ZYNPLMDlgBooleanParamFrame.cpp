#include "classic_frames/ZYNPLMDlgBooleanParamFrame.h"

#include "platform/dialogs/Controls.h"

namespace {

ZYNDlgState StateOf(bool iChecked)
{
    return iChecked ? ZYNDlgState::Checked : ZYNDlgState::Unchecked;
}

} // namespace

ZYNPLMDlgBooleanParamFrame::ZYNPLMDlgBooleanParamFrame(const Setup& iSetup) : TypedFrame(ClassName(), iSetup)
{
    Start();
}

void ZYNPLMDlgBooleanParamFrame::BuildWidgets()
{
    SetGridRowResizable(0, IsCompact());
    if (!IsWritable()) {
        _readOnlyEditor = Add<ZYNDlgEditor>(Name() + "_ROEditor", ZYNDlgStyle::ReadOnly);
        _readOnlyEditor->SetVisibleTextWidth(kFieldWidth);
    } else if (IsCompact()) {
        _combo = Add<ZYNDlgCombo>(Name());
        _combo->SetVisibleTextWidth(kFieldWidth);
        _combo->SetLine(BooleanText(true));
        _combo->SetLine(BooleanText(false));
        OnEdit(_combo, ZYNDlgCombo::kSelected, &ZYNPLMDlgBooleanParamFrame::OnUserChange);
    } else {
        SetGridColumnResizable(0, false);
        _yes = AddRadio(true, 0);
        _no = AddRadio(false, 1);
    }
}

ZYNDlgRadioButton* ZYNPLMDlgBooleanParamFrame::AddRadio(bool iValue, int iColumn)
{
    auto* const radio = new ZYNDlgRadioButton(this, Name() + (iValue ? "Yes" : "No"));
    radio->SetTitle(BooleanText(iValue));
    radio->PlaceAt(0, iColumn);
    OnEdit(radio, ZYNDlgRadioButton::kModified, &ZYNPLMDlgBooleanParamFrame::OnUserChange);
    return radio;
}

void ZYNPLMDlgBooleanParamFrame::Show()
{
    const std::optional<bool> value = Attribute().Boolean();
    if (_readOnlyEditor) {
        _readOnlyEditor->SetText(value && Attribute().IsValuated() ? BooleanText(*value) : "");
    } else if (_combo) {
        _combo->SetField(value ? BooleanText(*value) : "");
    } else {
        _yes->SetState(StateOf(Attribute().IsSet() && value == true));
        _no->SetState(StateOf(Attribute().IsSet() && value == false));
    }
}

void ZYNPLMDlgBooleanParamFrame::OnUserChange()
{
    Attribute().WriteBoolean(_combo ? _combo->GetField() == BooleanText(true) : _yes->IsChecked());
}
