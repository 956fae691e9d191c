#pragma once

#include "core/editing/ValueLines.h"

#include "platform/dialogs/Editors.h"

/// A closed combo of authorized integers or dates, each line of which stands for an exact value.
class ValueCombo final : public ZYNDlgCombo
{
public:
    ValueCombo(ZYNDialog* iParent, const ZYNString& iName, ValueLines iLines);

    /// Selects the value's line; a value that has none shows as that text.
    void ShowValue(const ZYNDatum& iValue, const ZYNUnicodeString& iText);
    std::optional<ZYNDatum> GetChosenValue() const { return _lines.ValueAt(GetSelect()); }

private:
    ValueLines _lines;
};
