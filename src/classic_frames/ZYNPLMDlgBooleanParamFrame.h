#pragma once

#include "classic_frames/TypedFrame.h"

class ZYNDlgRadioButton;

/// The editor of a Boolean: two radio buttons or, in a compact row, a combo.
class ZYNPLMDlgBooleanParamFrame final : public TypedFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgBooleanParamFrame, TypedFrame);

    explicit ZYNPLMDlgBooleanParamFrame(const Setup& iSetup);

private:
    void BuildWidgets() override;
    ZYNDlgRadioButton* AddRadio(bool iValue, int iColumn);
    void Show() override;
    void OnUserChange();

    // One of the three forms.
    ZYNDlgRadioButton* _yes = nullptr;
    ZYNDlgRadioButton* _no = nullptr;
    ZYNDlgCombo* _combo = nullptr;
    ZYNDlgEditor* _readOnlyEditor = nullptr;
};
