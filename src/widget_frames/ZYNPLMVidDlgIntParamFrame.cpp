#include "widget_frames/ZYNPLMVidDlgIntParamFrame.h"

ZYNPLMVidDlgIntParamFrame::ZYNPLMVidDlgIntParamFrame(const Setup& iSetup)
    : QuantityEditor("ZYNPLMVidDlgIntParamFrame", iSetup), _authorized(ValueLines::OfIntegers(ReadAuthorizedValues()))
{
    Start();
}

void ZYNPLMVidDlgIntParamFrame::BuildInput()
{
    _spinBox = Place(ZYNVidCtlSpinBox::CreateSpinBox(this, Name()), kFieldSize);
    _spinBox->SetMinimumValue(std::numeric_limits<int>::min());
    _spinBox->SetMaximumValue(std::numeric_limits<int>::max());
    Connect(_spinBox, &ZYNPLMVidDlgIntParamFrame::Apply, Typed::WholeNumber);
}

void ZYNPLMVidDlgIntParamFrame::RefreshInput()
{
    _spinBox->SetValue(Parameter().AsInteger());
    _spinBox->SetUndefinedFlag(!Attribute().IsValuated());
}

ZYNUnicodeString ZYNPLMVidDlgIntParamFrame::LineOf(const ZYNDatum& iValue) const
{
    return _authorized.TextOf(iValue).value_or(iValue.ToText());
}
