#pragma once

#include "platform/knowledge/Parameter.h"
#include "platform/system/Runtime.h"

class ZYNQynParmServices
{
public:
    /// Whether the unit is one of the parameter's magnitude.
    static bool IsUnitConsistentWithParm(const ZYNIQynUnit_var& iUnit, const ZYNIQynParm_var& iParameter);
    /// Nothing when the unit is not consistent with the parameter.
    static std::optional<ZYNUnicodeString> ShowParameterWithGivenUnit(const ZYNIQynParm_var& iParameter,
                                                                      const ZYNIQynUnit_var& iUnit);
};

class ZYNQynNumbersDisplay
{
public:
    /// A base-unit value in the magnitude's current unit at that scale; the bare number without a magnitude.
    static ZYNUnicodeString MksDoubleToString(double iMks, const ZYNIQynMagnitude_var& iMagnitude,
                                              ZYNQynScale iScale = kNormalScale);
};

/// The scales that the session works at: the normal one alone, unless the application sets more.
class ZYNIQynScalesServices : public ZYNService
{
public:
    ZYNIQynScalesServices() : ZYNService(ZYNLayer::Knowledge) {}

    const ZYNList<ZYNQynScale>& ListScales() const { return _scales; }
    void SetScales(ZYNList<ZYNQynScale> iScales) { _scales = std::move(iScales); }
    /// Nothing for an object that has no scale, or one that the session does not work at.
    std::optional<ZYNQynScale> GetObjectScale(const ZYNBaseUnknown_var& iObject) const;

private:
    ZYNList<ZYNQynScale> _scales{kNormalScale};
};

class ZYNGlobalFunctions2
{
public:
    static ZYNIQynScalesServices& GetScalesServices();
};
