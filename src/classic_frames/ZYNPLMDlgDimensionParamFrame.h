#pragma once

#include "classic_frames/TypedFrame.h"
#include "classic_frames/VolatileCopyEditor.h"

/// The editor of a real with a unit: the parameter editor, in the unit that the attribute is edited in.
class ZYNPLMDlgDimensionParamFrame final : public TypedFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgDimensionParamFrame, TypedFrame);

    explicit ZYNPLMDlgDimensionParamFrame(const Setup& iSetup);

private:
    void BuildWidgets() override;
    void Show() override { _editor->Show(); }
    ZYNIQynUnit_var FindUnit(const ZYNBaseUnknown_var& iContext) const;

    std::optional<VolatileCopyEditor> _editor;
};
