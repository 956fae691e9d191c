#include "edition_extensions/ListedAttributes.h"

#include "core/InternalAttributes.h"

#include <unordered_set>

ListedAttributes::ListedAttributes(const ZYNListValZYNAttributeInfos& iAttributes,
                                   const ZYNListValZYNUnicodeString& iHidden)
{
    const std::unordered_set<std::string_view> hidden(iHidden.begin(), iHidden.end());
    _entries.reserve(iAttributes.size());
    for (const ZYNAttributeInfos& attribute : iAttributes) {
        if (Internal::IsInternal(attribute.Name()) || hidden.contains(attribute.Name()))
            continue;
        _attributes.Append(attribute);
        _names.Append(attribute.Name());
        _entries.emplace(attribute.Name(), Entry{_attributes.Size()});
        _needMandatoryColumn |= attribute.IsMandatory() && attribute.IsWritable();
    }
}

const ZYNAttributeInfos* ListedAttributes::Place(std::string_view iName)
{
    const auto entry = _entries.find(iName);
    if (entry == _entries.end())
        return nullptr;
    entry->second.placed = true;
    return &_attributes[entry->second.position];
}

ZYNListValZYNAttributeInfos ListedAttributes::ListUnplaced() const
{
    ZYNListValZYNAttributeInfos unplaced = _attributes;
    unplaced.RemoveIf([this](const ZYNAttributeInfos& iAttribute) { return _entries.at(iAttribute.Name()).placed; });
    return unplaced;
}
