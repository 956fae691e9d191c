#pragma once

#include "widget_frames/QuantityEditor.h"

/// The editor of a length, a mass or another magnitude. The value is stored in base units, and shown and typed in
/// the attribute's own unit or else in the session's for the object's scale.
class ZYNPLMVidDlgDimensionParamFrame final : public QuantityEditor
{
public:
    explicit ZYNPLMVidDlgDimensionParamFrame(const Setup& iSetup);

private:
    ValueLines ListAuthorizedValues() const override { return LinesOf(ReadAuthorizedValues().values); }
    void BuildInput() override;
    void RefreshInput() override;
    ZYNUnicodeString LineOf(const ZYNDatum& iValue) const override;

    ZYNIQynUnit_var FindUnit() const;
    void ConnectLineEditor() { Connect(_field, &ZYNPLMVidDlgDimensionParamFrame::Apply); }
    void Apply();

    std::optional<ZYNQynScale> _scale;
    ZYNVidCtlLineEditor* _field = nullptr;
    ZYNIQynUnit_var _shownUnit; // that of a number which is typed without one
};
