/*
 * Converts a datum between its kinds, to text, numbers, Booleans and moments. `ToReal` is the hub
 * for numbers: integers and moments are derived from its result through `ToWhole`, which refuses
 * fractions and overflow. Booleans are instead recognised from the text form.
 */
#include "platform/knowledge/Datum.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace {

/// The whole number that a real is, when `Integer` can hold it.
template <class Integer>
std::optional<Integer> ToWhole(std::optional<double> iReal)
{
    // The lowest value is a power of two and exact as a double, while the highest 64-bit one would
    // round up. The upper bound is therefore the negated lowest, excluded: for a 32-bit `int`,
    // -2147483648 passes and 2147483648 does not. NaN fails the comparison with its truncation,
    // and infinities fail the bounds.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    if (!iReal || *iReal != std::trunc(*iReal) || *iReal < kLowest || *iReal >= -kLowest)
        return std::nullopt;
    return static_cast<Integer>(*iReal);
}

struct PlainText
{
    ZYNUnicodeString operator()(std::monostate) const { return {}; }
    ZYNUnicodeString operator()(const ZYNUnicodeString& iText) const { return iText; }
    ZYNUnicodeString operator()(bool iBoolean) const { return iBoolean ? "true" : "false"; }
    ZYNUnicodeString operator()(int iInteger) const { return ZYNUnicodeString::BuildFromNum(iInteger); }
    ZYNUnicodeString operator()(double iReal) const { return ZYNUnicodeString::BuildFromNum(iReal); }
    ZYNUnicodeString operator()(ZYNTime iTime) const { return std::to_string(iTime.Gettime_t()); }
    // Calls `ToText` again for each item, so a nested list is flattened: {1, {2, 3}} gives "1, 2,
    // 3".
    ZYNUnicodeString operator()(const ZYNDatumList& iItems) const { return Join(ToTexts(iItems), ", "); }
};

} // namespace

ZYNUnicodeString ZYNDatum::ToText() const
{
    return std::visit(PlainText{}, _value);
}

std::optional<bool> ZYNDatum::ToBoolean() const
{
    // Without this, a moment at second 1 or a list holding just 1 would have the text "1" and read
    // as true.
    if (GetIf<ZYNTime>() || GetIf<ZYNDatumList>())
        return std::nullopt;

    const ZYNUnicodeString word = ToText().Strip().ToUpper();
    if (word == "TRUE" || word == "1")
        return true;
    if (word == "FALSE" || word == "0")
        return false;
    return std::nullopt;
}

std::optional<int> ZYNDatum::ToInteger() const
{
    return ToWhole<int>(ToReal());
}

std::optional<double> ZYNDatum::ToReal() const
{
    // Infinities and NaN are refused here, so they do not reach the conversions built on this one.
    if (const double* real = GetIf<double>())
        return std::isfinite(*real) ? std::optional(*real) : std::nullopt;
    if (const int* integer = GetIf<int>())
        return *integer;
    if (const ZYNTime* time = GetIf<ZYNTime>())
        return static_cast<double>(time->Gettime_t());
    if (const ZYNUnicodeString* text = GetIf<ZYNUnicodeString>())
        return text->ConvertToNum<double>();
    return std::nullopt;
}

std::optional<ZYNTime> ZYNDatum::ToTime() const
{
    if (const ZYNTime* time = GetIf<ZYNTime>())
        return *time;
    // Numbers are tried before dates, so the text "86400" is a count of seconds and never reaches
    // the parser.
    if (const std::optional<std::int64_t> seconds = ToWhole<std::int64_t>(ToReal()))
        return ZYNTime(*seconds);
    if (const ZYNUnicodeString* text = GetIf<ZYNUnicodeString>())
        return ZYNTime::Parse(*text);
    return std::nullopt;
}

bool ZYNDatum::operator==(const ZYNDatum& iOther) const
{
    return _value == iOther._value;
}

std::ostream& operator<<(std::ostream& ioStream, const ZYNDatum& iDatum)
{
    if (!iDatum.IsSet())
        return ioStream << "(unset)";
    if (iDatum.GetIf<ZYNDatumList>())
        return ioStream << '[' << iDatum.ToText() << ']';
    return ioStream << iDatum.ToText();
}

ZYNListValZYNUnicodeString ToTexts(const ZYNDatumList& iValues)
{
    ZYNListValZYNUnicodeString texts;
    for (const ZYNDatum& value : iValues)
        texts.Append(value.ToText());
    return texts;
}

ZYNRawColldouble ToNumbers(const ZYNDatumList& iValues)
{
    ZYNRawColldouble numbers;
    // Texts are left out even when they read as numbers, such as "12". The result can be shorter
    // than the input, and callers compare sizes to notice it.
    for (const ZYNDatum& value : iValues)
        if (const std::optional<double> number = value.ToReal(); number && !value.GetIf<ZYNUnicodeString>())
            numbers.Append(*number);
    return numbers;
}
