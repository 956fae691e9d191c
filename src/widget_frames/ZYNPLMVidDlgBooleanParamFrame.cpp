#include "widget_frames/ZYNPLMVidDlgBooleanParamFrame.h"

// The application knows this editor by the date editor's name.
ZYNPLMVidDlgBooleanParamFrame::ZYNPLMVidDlgBooleanParamFrame(const Setup& iSetup)
    : TypedEditor("ZYNPLMVidDlgDateParamFrame", iSetup)
{
    Start();
}

void ZYNPLMVidDlgBooleanParamFrame::Build()
{
    if (!IsWritable()) {
        _readOnlyEditor = AddReadOnlyEditor(Name() + "_ROEditor");
        return;
    }
    _yes = AddRadioButton(true);
    _no = AddRadioButton(false);
}

ZYNVidCtlRadioButton* ZYNPLMVidDlgBooleanParamFrame::AddRadioButton(bool iValue)
{
    auto* const button = new ZYNVidCtlRadioButton(this, Name() + (iValue ? "Yes" : "No"));
    button->SetLabel(BooleanText(iValue));
    SetConstraints(button, {.column = iValue ? 0 : 1});
    OnEdit(button, ZYNVidCtlRadioButton::GetClickNotification(), &ZYNPLMVidDlgBooleanParamFrame::OnButtonClicked);
    return button;
}

void ZYNPLMVidDlgBooleanParamFrame::Refresh()
{
    if (_readOnlyEditor) {
        _readOnlyEditor->SetText(Attribute().IsValuated() ? BooleanText(Parameter().AsBoolean()) : ZYNUnicodeString());
        return;
    }
    _yes->SetSelectedFlag(Parameter().Content() == true);
    _no->SetSelectedFlag(Parameter().Content() == false);
}
