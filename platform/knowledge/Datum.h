#pragma once

#include "platform/system/String.h"
#include "platform/system/Time.h"

#include <concepts>
#include <optional>
#include <variant>

class ZYNDatum;
using ZYNDatumList = ZYNList<ZYNDatum>;

/// What a parameter holds, as a plain value: nothing, a text, a Boolean, an integer, a real, a moment or a list
/// of these. A dimension is a real in base units (MKS), an enumerated value its text.
class ZYNDatum
{
public:
    using Variant = std::variant<std::monostate, ZYNUnicodeString, bool, int, double, ZYNTime, ZYNDatumList>;

    /// Unset.
    ZYNDatum() = default;
    ZYNDatum(const char* iText) : _value(std::in_place_type<ZYNUnicodeString>, iText) {}
    ZYNDatum(const ZYNText& iText) : _value(std::in_place_type<ZYNUnicodeString>, iText) {}
    template <std::same_as<bool> Boolean> // so that no pointer passes for one
    ZYNDatum(Boolean iBoolean) : _value(std::in_place_type<bool>, iBoolean)
    {}
    ZYNDatum(int iInteger) : _value(std::in_place_type<int>, iInteger) {}
    ZYNDatum(double iReal) : _value(std::in_place_type<double>, iReal) {}
    ZYNDatum(ZYNTime iTime) : _value(std::in_place_type<ZYNTime>, iTime) {}
    ZYNDatum(ZYNDatumList iItems) : _value(std::in_place_type<ZYNDatumList>, std::move(iItems)) {}

    bool IsSet() const { return _value.index() != 0; }

    /// The content when it is exactly a `T`, else null.
    template <class T>
    const T* GetIf() const
    {
        return std::get_if<T>(&_value);
    }
    const Variant& GetVariant() const { return _value; }

    /// The plain text, which loses nothing of a single value: empty when unset, "true" or "false", a moment's
    /// seconds. A list gives its items with ", " between them.
    ZYNUnicodeString ToText() const;

    /// The content as another kind; nothing when it is unset, or cannot be one without loss.
    /// Texts are read; a moment is its seconds.
    std::optional<bool> ToBoolean() const;
    std::optional<int> ToInteger() const;
    std::optional<double> ToReal() const;
    std::optional<ZYNTime> ToTime() const;

    /// The same kind and the same content: 1 is not 1.0.
    bool operator==(const ZYNDatum& iOther) const;

    friend std::ostream& operator<<(std::ostream& ioStream, const ZYNDatum& iDatum);

private:
    Variant _value;
};

/// The plain text of each value.
ZYNListValZYNUnicodeString ToTexts(const ZYNDatumList& iValues);
/// Those of the values that are numbers or moments, as reals.
ZYNRawColldouble ToNumbers(const ZYNDatumList& iValues);

/// The values of a list of texts or numbers.
template <class T>
ZYNDatumList ToData(const ZYNList<T>& iValues)
{
    ZYNDatumList data;
    for (const T& value : iValues)
        data.Append(value);
    return data;
}
