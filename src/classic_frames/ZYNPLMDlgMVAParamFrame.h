#pragma once

#include "classic_frames/TypedFrame.h"

/// The editor of a list: a summary of its values, and a button that opens the multi-value dialog.
class ZYNPLMDlgMVAParamFrame final : public TypedFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgMVAParamFrame, TypedFrame);

    explicit ZYNPLMDlgMVAParamFrame(const Setup& iSetup);

private:
    void BuildWidgets() override;
    void Show() override;
    /// The dialog keeps the flag up for as long as it is open, so every change is shown.
    void OnValueChangeCB() override { Refresh(); }

    ZYNDlgEditor* _summary = nullptr;
};
