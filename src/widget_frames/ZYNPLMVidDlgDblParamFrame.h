#pragma once

#include "widget_frames/QuantityEditor.h"

/// The editor of a real number that has no unit: a spin box, which stays empty while there is no value.
class ZYNPLMVidDlgDblParamFrame final : public QuantityEditor
{
public:
    explicit ZYNPLMVidDlgDblParamFrame(const Setup& iSetup);

private:
    ValueLines ListAuthorizedValues() const override { return LinesOf(ReadAuthorizedValues().values); }
    void BuildInput() override;
    void RefreshInput() override;
    ZYNUnicodeString LineOf(const ZYNDatum& iValue) const override;
    ZYNUnicodeString StoredText() const override { return Parameter().Show(); }

    void ConnectSpinBox() { Connect(_spinBox, &ZYNPLMVidDlgDblParamFrame::Apply, Typed::Number); }
    void Apply() { Attribute().WriteIfChanged(_spinBox->GetValue()); }

    ZYNVidCtlDoubleSpinBox* _spinBox = nullptr;
};
