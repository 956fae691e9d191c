#pragma once

#include "widget_frames/TypedEditor.h"

/// The editor of a list: a summary of its values, and a button that opens the multi-value dialog.
class ZYNPLMVidDlgMVAParamFrame final : public TypedEditor
{
public:
    explicit ZYNPLMVidDlgMVAParamFrame(const Setup& iSetup);

private:
    void Build() override;
    void Refresh() override;
    void OpenDialog();
    /// Also while the dialog has the row's flag raised: its writes are known here by their events alone.
    void OnValueChanged() override { Refresh(); }

    ZYNVidCtlLineEditor* _summary = nullptr;
};
