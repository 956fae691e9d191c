#include "classic_frames/ZYNDlgBooleanDataPLMFrame.h"

#include "core/BehaviourLevel.h"
#include "core/editing/EditedAttribute.h"

#include "platform/dialogs/Controls.h"

ZYNDlgBooleanDataPLMFrame::ZYNDlgBooleanDataPLMFrame(ZYNDialog* iParent, const ZYNUnicodeString& iName,
                                                     ZYNIQynParm* iParameter)
    : ZYNDlgDataPLMFrame(iParent, ClassName(), iName, iParameter)
{
    if (!_parm)
        return;

    _yes = AddRadio(iName + "Yes", true);
    // Sessions that were recorded early know both buttons by one name.
    _no = AddRadio(iName + (HasLevel(Level::BusinessLogic) ? "No" : "Yes"), false);
    GreyUnlessEditable();
}

ZYNDlgRadioButton* ZYNDlgBooleanDataPLMFrame::AddRadio(const ZYNString& iName, bool iValue)
{
    auto* const radio = new ZYNDlgRadioButton(this, iName);
    radio->SetTitle(BooleanText(iValue));
    radio->PlaceAt(0, iValue ? 0 : 1);
    if (_parm->Content().ToBoolean() == iValue)
        radio->SetState(ZYNDlgState::Checked);
    AddAnalyseNotificationCB(radio, ZYNDlgRadioButton::kModified, &ZYNDlgBooleanDataPLMFrame::OnRadioModified);
    return radio;
}

void ZYNDlgBooleanDataPLMFrame::OnRadioModified()
{
    if (!_yes)
        return;

    const std::optional<bool> stored = _parm->Content().ToBoolean();
    if (_parm->IsSet() && !stored) {
        // A stored value that no longer reads as a Boolean is kept, and goes on showing as neither.
        _yes->SetState(ZYNDlgState::Unchecked);
        _no->SetState(ZYNDlgState::Unchecked);
    } else if (stored != _yes->IsChecked()) {
        Write(_yes->IsChecked());
    }
}
