#pragma once

#include "core/editing/EditedAttribute.h"

/// The values of a multi-valued attribute as users read them: dates as dates, dimensions in the attribute's unit,
/// integers by their labels.
class ListSummary
{
public:
    /// Whether texts and enumerated values are shown as they are stored, or by their labels too.
    enum class Texts { AsStored, Labelled };

    /// An attribute that holds no list has an empty summary.
    ListSummary(const EditedAttribute& iAttribute, Texts iTexts);

    /// Each value followed by ";".
    ZYNUnicodeString AsLine() const { return Enclose("", ";"); }
    /// Each value on a line of its own.
    ZYNUnicodeString AsTooltip() const { return Enclose(" ", "\n"); }

private:
    ZYNUnicodeString Enclose(std::string_view iBefore, std::string_view iAfter) const;

    ZYNListValZYNUnicodeString _items;
};
