#include "platform/knowledge/Type.h"

#include <algorithm>
#include <cmath>

namespace {

template <class T>
std::optional<ZYNDatum> AsDatum(const std::optional<T>& iValue)
{
    return iValue ? std::optional(ZYNDatum(*iValue)) : std::nullopt;
}

bool IsBlankText(const ZYNDatum& iValue)
{
    const ZYNUnicodeString* text = iValue.GetIf<ZYNUnicodeString>();
    return text && text->Strip().IsEmpty();
}

} // namespace

ZYNIType::ZYNIType(ZYNTypeDefinition iDefinition, ZYNIType_var iParent, ZYNValueKind iKind)
    : _definition(std::move(iDefinition)), _parent(std::move(iParent)), _kind(iKind)
{}

const ZYNUnicodeString& ZYNIType::GetNLSName() const
{
    return _definition.displayName.IsEmpty() ? Name() : _definition.displayName;
}

const ZYNUnicodeString& ZYNIType::GetIcon() const
{
    return _definition.icon.IsEmpty() && _parent ? _parent->GetIcon() : _definition.icon;
}

bool ZYNIType::IsKindOf(std::string_view iTypeName) const
{
    return Name() == iTypeName || (_parent && _parent->IsKindOf(iTypeName));
}

ZYNListValZYNAttributeInfos ZYNIType::ListAttributes(ZYNMask iMask) const
{
    const auto found = _byMask.find(iMask);
    return found == _byMask.end() ? ZYNListValZYNAttributeInfos() : found->second;
}

std::optional<ZYNAttributeInfos> ZYNIType::FindAttribute(std::string_view iName) const
{
    const auto found = _positions.find(iName);
    if (found == _positions.end())
        return std::nullopt;
    return _attributes[found->second];
}

void ZYNIType::DeclareAttributes(const ZYNListValZYNAttributeInfos& iAttributes)
{
    ZYNListValZYNAttributeInfos declared = _parent ? _parent->_attributes : ZYNListValZYNAttributeInfos();
    declared.RemoveIf([&](const ZYNAttributeInfos& iInherited) {
        return iInherited.GetDefinition().masks.IsEmpty() &&
               std::ranges::any_of(iAttributes, [&](const auto& iOwn) { return iOwn.Name() == iInherited.Name(); });
    });
    declared.AppendAll(iAttributes);

    _attributes.RemoveAll();
    _positions.clear();
    for (const ZYNAttributeInfos& attribute : declared) {
        if (const auto [entry, isNew] = _positions.try_emplace(attribute.Name(), _attributes.Size() + 1); isNew)
            _attributes.Append(attribute);
        else
            _attributes.Set(entry->second, attribute);
    }

    _identifiers.RemoveAll();
    _byMask.clear();
    for (const ZYNAttributeInfos& attribute : _attributes) {
        if (attribute.IsIdentifier())
            _identifiers.Append(attribute);
        for (const ZYNMask mask : attribute.GetDefinition().masks)
            _byMask[mask].Append(attribute);
    }
}

std::optional<ZYNDatum> ZYNIType::Convert(const ZYNDatum& iValue) const
{
    if (!iValue.IsSet() || (_kind != ZYNValueKind::Text && IsBlankText(iValue)))
        return ZYNDatum();
    return ConvertContent(iValue);
}

std::optional<ZYNDatum> ZYNIType::ConvertContent(const ZYNDatum& iValue) const
{
    if (iValue.GetIf<ZYNDatumList>())
        return std::nullopt;

    switch (_kind) {
    case ZYNValueKind::Text:
    case ZYNValueKind::Enumeration: return ZYNDatum(iValue.ToText());
    case ZYNValueKind::Boolean: return AsDatum(iValue.ToBoolean());
    case ZYNValueKind::Integer: return AsDatum(iValue.ToInteger());
    case ZYNValueKind::Real:
    case ZYNValueKind::Dimension: return AsDatum(iValue.ToReal());
    case ZYNValueKind::Date: return AsDatum(iValue.ToTime());
    case ZYNValueKind::List:
    case ZYNValueKind::Object: break;
    }
    return std::nullopt;
}

ZYNUnicodeString ZYNIType::Show(const ZYNDatum& iValue, const ZYNIQynUnit_var&) const
{
    if (const ZYNTime* time = iValue.GetIf<ZYNTime>())
        return time->ConvertToString(time->GetExactFormat());
    return iValue.ToText();
}

ZYNIEnumereType::ZYNIEnumereType(ZYNEnumerationDefinition iDefinition, ZYNIType_var iParent)
    : ZYNIType({.name = iDefinition.name}, std::move(iParent), ZYNValueKind::Enumeration),
      _values(std::move(iDefinition.values)),
      _displayNames(std::move(iDefinition.displayNames))
{}

ZYNUnicodeString ZYNIEnumereType::Show(const ZYNDatum& iValue, const ZYNIQynUnit_var&) const
{
    const ZYNUnicodeString value = iValue.ToText();
    const int position = LocateValue(value);
    const bool hasDisplayName = position != 0 && position <= _displayNames.Size() && !_displayNames[position].IsEmpty();
    return hasDisplayName ? _displayNames[position] : value;
}

std::optional<ZYNDatum> ZYNIEnumereType::ConvertContent(const ZYNDatum& iValue) const
{
    const ZYNUnicodeString* text = iValue.GetIf<ZYNUnicodeString>();
    const int position = text ? LocateValue(*text) : iValue.ToInteger().value_or(0);
    if (position < 1 || position > _values.Size())
        return std::nullopt;
    return ZYNDatum(_values[position]);
}

ZYNIQynMagnitude::ZYNIQynMagnitude(const ZYNUnicodeString& iName, ZYNIType_var iParent, ZYNList<ZYNIQynUnit_var> iUnits)
    : ZYNIType({.name = iName}, std::move(iParent), ZYNValueKind::Dimension),
      _units(std::move(iUnits)),
      _currentUnits{{kNormalScale, _units[1]}}
{}

ZYNIQynUnit_var ZYNIQynMagnitude::FindUnit(std::string_view iSymbol) const
{
    for (const ZYNIQynUnit_var& unit : _units)
        if (unit->Symbol() == iSymbol)
            return unit;
    return {};
}

ZYNIQynUnit_var ZYNIQynMagnitude::GetCurrentUnit(ZYNQynScale iScale) const
{
    return _currentUnits.at(_currentUnits.contains(iScale) ? iScale : kNormalScale);
}

void ZYNIQynMagnitude::SetCurrentUnit(const ZYNIQynUnit_var& iUnit, ZYNQynScale iScale)
{
    if (_units.Contains(iUnit))
        _currentUnits[iScale] = iUnit;
}

std::optional<double> ZYNIQynMagnitude::Parse(const ZYNUnicodeString& iText, const ZYNIQynUnit_var& iUnit) const
{
    const ZYNIQynUnit& shownUnit = iUnit ? *iUnit : *GetCurrentUnit();
    // A value that its field could only show as "inf" is none, even where base units hold it.
    const auto read = [&shownUnit](const ZYNUnicodeString& iNumber, const ZYNIQynUnit& iNumberUnit) {
        const std::optional<double> number = iNumber.ConvertToNum<double>();
        const double mks = iNumberUnit.ConvertToMks(number.value_or(0));
        return number && std::isfinite(mks) && std::isfinite(shownUnit.ConvertFromMks(mks)) ? std::optional(mks)
                                                                                            : std::nullopt;
    };

    const ZYNUnicodeString text = iText.Strip();
    for (const ZYNIQynUnit_var& unit : _units) {
        if (!text.EndsWith(unit->Symbol()))
            continue;
        const std::size_t numberLength = text.View().size() - unit->Symbol().View().size();
        if (const std::optional<double> mks = read(text.View().substr(0, numberLength), *unit))
            return mks;
    }
    return read(text, shownUnit);
}

ZYNUnicodeString ZYNIQynMagnitude::Show(const ZYNDatum& iValue, const ZYNIQynUnit_var& iUnit) const
{
    const std::optional<double> mks = iValue.ToReal();
    return mks ? (iUnit ? iUnit : GetCurrentUnit())->Show(*mks) : iValue.ToText();
}

std::optional<ZYNDatum> ZYNIQynMagnitude::ConvertContent(const ZYNDatum& iValue) const
{
    if (const std::optional<double> mks = iValue.ToReal())
        return ZYNDatum(*mks);
    const ZYNUnicodeString* text = iValue.GetIf<ZYNUnicodeString>();
    return text ? AsDatum(Parse(*text)) : std::nullopt;
}

ZYNListType::ZYNListType(const ZYNUnicodeString& iName, ZYNIType_var iParent, ZYNIType_var iElementType)
    : ZYNIType({.name = iName}, std::move(iParent), ZYNValueKind::List), _elementType(std::move(iElementType))
{}

ZYNUnicodeString ZYNListType::Show(const ZYNDatum& iValue, const ZYNIQynUnit_var& iUnit) const
{
    const ZYNDatumList* items = iValue.GetIf<ZYNDatumList>();
    if (!items)
        return iValue.ToText();

    ZYNListValZYNUnicodeString texts;
    for (const ZYNDatum& item : *items)
        texts.Append(_elementType->Show(item, iUnit));
    return Join(texts, ", ");
}

std::optional<ZYNDatum> ZYNListType::ConvertContent(const ZYNDatum& iValue) const
{
    const ZYNDatumList* given = iValue.GetIf<ZYNDatumList>();
    const ZYNDatumList items = given ? *given : ZYNDatumList(1, iValue);

    ZYNDatumList converted;
    for (const ZYNDatum& item : items) {
        const std::optional<ZYNDatum> element = _elementType->Convert(item);
        if (!element || !element->IsSet())
            return std::nullopt;
        converted.Append(*element);
    }
    return ZYNDatum(converted);
}

ZYNIType_var ElementTypeOf(const ZYNIType_var& iType)
{
    const ZYNHandle<ZYNListType> listType = As<ZYNListType>(iType);
    return listType ? listType->GetElementType() : iType;
}
