#include "platform/knowledge/Unit.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

/// Drops the last digits of a real, where a conversion leaves its rounding errors.
double WithoutNoise(double iNumber)
{
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), iNumber, std::chars_format::general,
                                       std::numeric_limits<double>::digits10);
    std::from_chars(digits.begin(), written.ptr, iNumber);
    return iNumber;
}

} // namespace

ZYNIQynUnit::ZYNIQynUnit(ZYNUnicodeString iSymbol, double iNumerator, double iDenominator)
    : _symbol(std::move(iSymbol)), _numerator(iNumerator), _denominator(iDenominator)
{}

ZYNUnicodeString ZYNIQynUnit::Show(double iMks) const
{
    return ZYNUnicodeString::BuildFromNum(WithoutNoise(ConvertFromMks(iMks))) + " " + _symbol.View();
}
