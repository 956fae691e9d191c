#include "widget_frames/ZYNPLMVidDlgDimensionParamFrame.h"

#include "core/InternalAttributes.h"

#include "platform/knowledge/UnitServices.h"

namespace {

/// Nothing while the session works at one scale only.
std::optional<ZYNQynScale> FindScale(const ZYNIInstance_var& iProxy)
{
    const ZYNIQynScalesServices& services = ZYNGlobalFunctions2::GetScalesServices();
    if (services.ListScales().Size() <= 1)
        return std::nullopt;

    const std::optional<int> noted = ZYNQynObjectAttrReadServices::GetValueAsInteger(iProxy, Internal::kObjectScale);
    return noted && services.ListScales().Contains(*noted) ? noted : services.GetObjectScale(iProxy);
}

} // namespace

ZYNPLMVidDlgDimensionParamFrame::ZYNPLMVidDlgDimensionParamFrame(const Setup& iSetup)
    : QuantityEditor("ZYNPLMVidDlgDimensionParamFrame", iSetup), _scale(FindScale(iSetup.object))
{
    Start();
}

ZYNIQynUnit_var ZYNPLMVidDlgDimensionParamFrame::FindUnit() const
{
    if (ZYNIQynUnit_var own = Attribute().Infos().GetCurrentUnitForManipulation();
        ZYNQynParmServices::IsUnitConsistentWithParm(own, Attribute().Parameter()))
        return own;

    const ZYNIQynMagnitude_var magnitude = Parameter().GetMagnitude();
    return magnitude && _scale ? magnitude->GetCurrentUnit(*_scale) : Parameter().GetDisplayUnit();
}

ZYNUnicodeString ZYNPLMVidDlgDimensionParamFrame::LineOf(const ZYNDatum& iValue) const
{
    return Parameter().Type()->Show(iValue, FindUnit());
}

void ZYNPLMVidDlgDimensionParamFrame::BuildInput()
{
    _field = AddLineEditor(Name());
    ConnectLineEditor();
}

void ZYNPLMVidDlgDimensionParamFrame::RefreshInput()
{
    _shownUnit = FindUnit();
    if (Attribute().IsValuated())
        _field->SetText(LineOf(Attribute().Number()));
    else
        _field->SetUndefinedFlag(true);
}

void ZYNPLMVidDlgDimensionParamFrame::Apply()
{
    const ZYNIQynMagnitude_var magnitude = Parameter().GetMagnitude();
    if (!magnitude)
        return;

    const ZYNUnicodeString text = _field->GetText();
    const std::optional<double> typed = magnitude->Parse(text, _shownUnit);
    if (!typed) {
        // Emptying a field that was empty is no edit.
        if (Attribute().IsValuated() || !text.Strip().IsEmpty())
            TellRefused(Typed::Quantity, text);
        return;
    }
    // Compared with what was shown, which may have fewer digits than what is stored.
    if (typed != magnitude->Parse(magnitude->Show(Attribute().Number(), _shownUnit), _shownUnit))
        Attribute().WriteIfChanged(*typed);
}
