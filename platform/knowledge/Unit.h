#pragma once

#include "platform/modeler/Object.h"
#include "platform/system/String.h"

/// The size of the things that an object models, counted from 1. Each scale may show its own units.
using ZYNQynScale = int;
inline constexpr ZYNQynScale kNormalScale = 1;

/// A unit of a magnitude. Values are kept in base units (MKS) and only shown in others.
class ZYNIQynUnit : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNIQynUnit, ZYNBaseUnknown);

    /// One of this unit is `iNumerator / iDenominator` base units. As a fraction, 9 mm is exactly 0.009.
    ZYNIQynUnit(ZYNUnicodeString iSymbol, double iNumerator, double iDenominator);

    const ZYNUnicodeString& Symbol() const { return _symbol; }

    double ConvertToMks(double iInThisUnit) const { return iInThisUnit * _numerator / _denominator; }
    double ConvertFromMks(double iMks) const { return iMks * _denominator / _numerator; }
    /// A base-unit value in this unit, to 15 digits at most: "12.5 mm".
    ZYNUnicodeString Show(double iMks) const;

private:
    ZYNUnicodeString _symbol;
    double _numerator;
    double _denominator;
};

using ZYNIQynUnit_var = ZYNHandle<ZYNIQynUnit>;
