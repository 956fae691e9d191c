#pragma once

#include "classic_frames/TypedFrame.h"
#include "classic_frames/VolatileCopyEditor.h"

/// The editor of a real without a unit: a spinner; a plain field in a compact row or while there is no value; or the
/// parameter editor, which offers the authorized values.
class ZYNPLMDlgDblParamFrame final : public TypedFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgDblParamFrame, TypedFrame);

    explicit ZYNPLMDlgDblParamFrame(const Setup& iSetup);

private:
    void BuildWidgets() override;
    void BuildAuthorizedValuesEditor(const ZYNRawColldouble& iAuthorized);
    void Show() override;

    /// Writes a number or an emptied field; refuses any other text, which is neither written nor kept.
    bool OnVerifyCB(const ZYNUnicodeString& iText);
    void OnModifyCB();

    // One of the three.
    ZYNDlgSpinner* _spinner = nullptr;
    ZYNDlgEditor* _editor = nullptr;
    std::optional<VolatileCopyEditor> _authorizedEditor;
};
