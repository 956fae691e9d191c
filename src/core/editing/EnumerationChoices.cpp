#include "core/editing/EnumerationChoices.h"

#include "core/Proxy.h"
#include "core/editing/AfterEdit.h"

EnumerationChoices::EnumerationChoices(const EditedAttribute& iAttribute) : _attribute(iAttribute)
{
    const ZYNIQynParm_var& parameter = iAttribute.Parameter();
    const ZYNIEnumereType_var type = parameter ? As<ZYNIEnumereType>(parameter->Type()) : nullptr;
    if (!type)
        return;

    _values = type->GetValues();
    _names = type->GetDisplayNames().IsEmpty() ? _values : type->GetDisplayNames();
    for (int position = 1; position <= std::min(_names.Size(), _values.Size()); ++position)
        if (_names[position].IsEmpty())
            _names.Set(position, _values[position]);
}

ZYNUnicodeString EnumerationChoices::NameAt(int iPosition) const
{
    if (iPosition <= _names.Size())
        return _names[iPosition];
    return iPosition <= _values.Size() ? _values[iPosition] : ZYNUnicodeString();
}

ZYNListValZYNUnicodeString EnumerationChoices::LinesAtAuthorizedPositions() const
{
    if (!_attribute.Parameter())
        return {};

    ZYNListValZYNUnicodeString lines;
    const double pastTheEnd = std::max(_names.Size(), _values.Size()) + 1;
    for (const double position : _attribute.Parameter()->GetChoiceNumbers())
        if (position >= 1)
            lines.Append(NameAt(static_cast<int>(std::min(position, pastTheEnd))));
    return lines;
}

ZYNListValZYNUnicodeString EnumerationChoices::Lines(const ZYNListValZYNUnicodeString& iAuthorized) const
{
    ZYNListValZYNUnicodeString lines = LinesAtAuthorizedPositions();
    if (!lines.IsEmpty())
        return lines;

    for (const ZYNUnicodeString& value : iAuthorized)
        if (const int position = _values.Locate(value); position != 0 && position <= _names.Size())
            lines.Append(_names[position]);
    return lines.IsEmpty() ? _names : lines;
}

ZYNUnicodeString EnumerationChoices::StoredText() const
{
    const ZYNUnicodeString stored = TextOf(_attribute.Object(), _attribute.Name());
    const int position = _values.Locate(stored);
    return position != 0 ? NameAt(position) : stored;
}

void EnumerationChoices::FillIfUnset() const
{
    if (_attribute.IsSet() || _values.IsEmpty())
        return;
    ZYNQynObjectAttrWriteServices::SetValueWithString(_attribute.Object(), _attribute.Name(), _values[1]);
    CheckAndDisplayErrors(_attribute.Object());
}

bool EnumerationChoices::Offers(const ZYNUnicodeString& iText) const
{
    return StripBlanks(iText).IsEmpty() || _names.Contains(iText) || _values.Contains(iText);
}

ZYNStatus EnumerationChoices::Choose(const ZYNUnicodeString& iText) const
{
    if (StripBlanks(iText).IsEmpty())
        return _attribute.Clear();

    const int position = _names.Contains(iText) ? _names.Locate(iText) : _values.Locate(iText);
    const ZYNUnicodeString value = position != 0 && position <= _values.Size() ? _values[position] : iText;
    if (_attribute.IsSet() && _attribute.Parameter()->AsString() == value)
        return S_FALSE;
    // The chosen value alone: business logic would act on any other that went before it. The first value, given
    // to an attribute without one, is announced as any change is.
    return _attribute.WriteChoice(value);
}
