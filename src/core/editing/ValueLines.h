#pragma once

#include "platform/knowledge/AttributeServices.h"

#include <optional>

/// The lines of a combo of authorized numbers or dates. Each keeps the exact value that it stands for, so that a
/// choice is written and a stored value selected without reading any text back.
class ValueLines
{
public:
    /// A line for each value: `iValueOf` makes the datum of its number, `iTextOf` the text of a datum that has no
    /// label.
    template <class ToValue, class ToText>
    ValueLines(const ZYNAuthorizedValues<double>& iAuthorized, ToValue iValueOf, ToText iTextOf)
    {
        const bool labelled = iAuthorized.labels.Size() == iAuthorized.values.Size();
        for (int position = 1; position <= iAuthorized.values.Size(); ++position) {
            const ZYNDatum value = iValueOf(iAuthorized.values[position]);
            Add(value, labelled ? iAuthorized.labels[position] : iTextOf(value));
        }
    }
    ValueLines() = default;

    /// Lines of integers, in all their digits or by their labels.
    static ValueLines OfIntegers(const ZYNAuthorizedValues<double>& iAuthorized);
    /// The moment of an authorized date, which comes as a number of seconds.
    static ZYNDatum MomentOf(double iSeconds);

    /// Adds a last line, unless the value has one or is unset. Gives whether it did.
    bool AddIfMissing(const ZYNDatum& iValue, const ZYNUnicodeString& iText);

    bool IsEmpty() const { return _values.IsEmpty(); }
    const ZYNListValZYNUnicodeString& Texts() const { return _texts; }

    // Lines count from 0, as those of a combo do.

    /// -1 when the value has no line.
    int LineOf(const ZYNDatum& iValue) const { return _values.Locate(iValue) - 1; }
    std::optional<ZYNDatum> ValueAt(int iLine) const;
    std::optional<ZYNUnicodeString> TextOf(const ZYNDatum& iValue) const;

private:
    void Add(const ZYNDatum& iValue, const ZYNUnicodeString& iText);

    ZYNDatumList _values;
    ZYNListValZYNUnicodeString _texts;
};
