#pragma once

#include "classic_frames/TypedFrame.h"
#include "core/editing/ValueLines.h"

class ValueCombo;

/// The editor of an integer: a spinner; a plain field in a compact row or while there is no value; or a combo of the
/// authorized values, by their labels where they have any.
class ZYNPLMDlgIntParamFrame final : public TypedFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgIntParamFrame, TypedFrame);

    explicit ZYNPLMDlgIntParamFrame(const Setup& iSetup);

private:
    void BuildWidgets() override;
    void BuildCombo(bool iLabelled);
    void Show() override;
    void OnModifyCB();

    ValueLines _authorized;

    // One of the three.
    ZYNDlgSpinner* _spinner = nullptr;
    ZYNDlgEditor* _editor = nullptr;
    ValueCombo* _combo = nullptr;
};
