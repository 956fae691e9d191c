#include "platform/knowledge/UnitServices.h"

bool ZYNQynParmServices::IsUnitConsistentWithParm(const ZYNIQynUnit_var& iUnit, const ZYNIQynParm_var& iParameter)
{
    const ZYNIQynMagnitude_var magnitude = iParameter ? iParameter->GetMagnitude() : nullptr;
    return magnitude && magnitude->GetUnits().Contains(iUnit);
}

std::optional<ZYNUnicodeString> ZYNQynParmServices::ShowParameterWithGivenUnit(const ZYNIQynParm_var& iParameter,
                                                                               const ZYNIQynUnit_var& iUnit)
{
    if (!IsUnitConsistentWithParm(iUnit, iParameter))
        return std::nullopt;
    return iParameter->Type()->Show(iParameter->Content(), iUnit);
}

ZYNUnicodeString ZYNQynNumbersDisplay::MksDoubleToString(double iMks, const ZYNIQynMagnitude_var& iMagnitude,
                                                         ZYNQynScale iScale)
{
    return iMagnitude ? iMagnitude->GetCurrentUnit(iScale)->Show(iMks) : ZYNUnicodeString::BuildFromNum(iMks);
}

std::optional<ZYNQynScale> ZYNIQynScalesServices::GetObjectScale(const ZYNBaseUnknown_var& iObject) const
{
    const ZYNIQynObject_var object = As<ZYNIQynObject>(iObject);
    const std::optional<ZYNQynScale> scale = object ? object->GetScale() : std::nullopt;
    return scale && _scales.Contains(*scale) ? scale : std::nullopt;
}

ZYNIQynScalesServices& ZYNGlobalFunctions2::GetScalesServices()
{
    return ZYNRuntime::Get<ZYNIQynScalesServices>();
}
