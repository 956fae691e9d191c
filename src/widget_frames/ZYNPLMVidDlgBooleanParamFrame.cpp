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
    const std::optional<bool> value = Attribute().Boolean();
    if (_readOnlyEditor) {
        _readOnlyEditor->SetText(value && Attribute().IsValuated() ? BooleanText(*value) : ZYNUnicodeString());
        return;
    }
    _yes->SetSelectedFlag(Attribute().IsSet() && value == true);
    _no->SetSelectedFlag(Attribute().IsSet() && value == false);
}
