#pragma once

#include "widget_frames/QuantityEditor.h"

/// The editor of an integer: a spin box, which stays empty while there is no value. Authorized values are shown by
/// their labels, read-only too.
class ZYNPLMVidDlgIntParamFrame final : public QuantityEditor
{
public:
    explicit ZYNPLMVidDlgIntParamFrame(const Setup& iSetup);

private:
    ValueLines ListAuthorizedValues() const override { return _authorized; }
    void BuildInput() override;
    void RefreshInput() override;
    ZYNUnicodeString LineOf(const ZYNDatum& iValue) const override;

    void Apply() { Attribute().WriteIfChanged(_spinBox->GetValue()); }

    ValueLines _authorized;
    ZYNVidCtlSpinBox* _spinBox = nullptr;
};
