#pragma once

#include "core/editing/EnumerationChoices.h"
#include "widget_frames/TypedEditor.h"

class ZYNVidCtlImageAndLabelCombo;

/// The editor of an enumeration: a combo in which a display name is chosen or typed, and which the user clears to
/// take the value away. Built writable, it gives an attribute without a value the first one.
class ZYNPLMVidDlgEnumParamFrame final : public TypedEditor
{
public:
    explicit ZYNPLMVidDlgEnumParamFrame(const Setup& iSetup);

private:
    void Build() override;
    void Refresh() override;
    void OnComboChanged();

    EnumerationChoices _choices;
    ZYNVidCtlImageAndLabelCombo* _combo = nullptr;
    ZYNVidCtlLineEditor* _readOnlyEditor = nullptr;
};
