#include "core/editing/ValueLines.h"

#include <algorithm>
#include <limits>

ValueLines ValueLines::OfIntegers(const ZYNAuthorizedValues<double>& iAuthorized)
{
    using Limits = std::numeric_limits<int>;
    return {iAuthorized,
            [](double iNumber) { return static_cast<int>(std::clamp<double>(iNumber, Limits::min(), Limits::max())); },
            [](const ZYNDatum& iInteger) { return iInteger.ToText(); }};
}

ZYNDatum ValueLines::MomentOf(double iSeconds)
{
    return ZYNTime(static_cast<std::int64_t>(iSeconds));
}

void ValueLines::Add(const ZYNDatum& iValue, const ZYNUnicodeString& iText)
{
    _values.Append(iValue);
    _texts.Append(iText);
}

bool ValueLines::AddIfMissing(const ZYNDatum& iValue, const ZYNUnicodeString& iText)
{
    if (!iValue.IsSet() || _values.Contains(iValue))
        return false;
    Add(iValue, iText);
    return true;
}

std::optional<ZYNDatum> ValueLines::ValueAt(int iLine) const
{
    if (iLine < 0 || iLine >= _values.Size())
        return std::nullopt;
    return _values[iLine + 1];
}

std::optional<ZYNUnicodeString> ValueLines::TextOf(const ZYNDatum& iValue) const
{
    const int position = _values.Locate(iValue);
    if (position == 0)
        return std::nullopt;
    return _texts[position];
}
