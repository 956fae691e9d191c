#pragma once

#include "widget_frames/TypedEditor.h"

/// The editor of a Boolean: two radio buttons, neither of which is selected while there is no value.
class ZYNPLMVidDlgBooleanParamFrame final : public TypedEditor
{
public:
    explicit ZYNPLMVidDlgBooleanParamFrame(const Setup& iSetup);

private:
    void Build() override;
    void Refresh() override;
    ZYNVidCtlRadioButton* AddRadioButton(bool iValue);
    void OnButtonClicked() { Attribute().WriteBoolean(_yes->GetSelectedFlag()); }

    ZYNVidCtlRadioButton* _yes = nullptr;
    ZYNVidCtlRadioButton* _no = nullptr;
    ZYNVidCtlLineEditor* _readOnlyEditor = nullptr;
};
