#include "widget_frames/ZYNPLMVidDlgDblParamFrame.h"

#include <array>
#include <charconv>

ZYNPLMVidDlgDblParamFrame::ZYNPLMVidDlgDblParamFrame(const Setup& iSetup)
    : QuantityEditor("ZYNPLMVidDlgDblParamFrame", iSetup)
{
    Start();
}

void ZYNPLMVidDlgDblParamFrame::BuildInput()
{
    _spinBox = Place(ZYNVidCtlDoubleSpinBox::CreateSpinBox(this, Name()), kFieldSize);
    _spinBox->SetMinimumValue(-ZYNdoubleMax);
    _spinBox->SetMaximumValue(ZYNdoubleMax);
    ConnectSpinBox();
}

void ZYNPLMVidDlgDblParamFrame::RefreshInput()
{
    _spinBox->SetValue(Parameter().AsReal());
    _spinBox->SetUndefinedFlag(!Attribute().IsValuated());
}

ZYNUnicodeString ZYNPLMVidDlgDblParamFrame::LineOf(const ZYNDatum& iValue) const
{
    // "%g", under every locale.
    constexpr int kSignificantDigits = 6;
    std::array<char, 16> text{};
    const auto written = std::to_chars(text.begin(), text.end(), iValue.ToReal().value_or(0.0),
                                       std::chars_format::general, kSignificantDigits);
    return std::string_view(text.begin(), written.ptr);
}
