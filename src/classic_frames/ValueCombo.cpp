#include "classic_frames/ValueCombo.h"

ValueCombo::ValueCombo(ZYNDialog* iParent, const ZYNString& iName, ValueLines iLines)
    : ZYNDlgCombo(iParent, iName), _lines(std::move(iLines))
{
    for (const ZYNUnicodeString& text : _lines.Texts())
        SetLine(text);
}

void ValueCombo::ShowValue(const ZYNDatum& iValue, const ZYNUnicodeString& iText)
{
    if (const int line = _lines.LineOf(iValue); line != kNoLine)
        SetSelect(line);
    else
        SetField(iText);
}
