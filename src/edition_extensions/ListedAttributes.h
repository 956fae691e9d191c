#pragma once

#include "platform/knowledge/AttributeInfos.h"

#include <unordered_map>

/// The attributes that an object's pages show, and which of them a layout has yet to place.
class ListedAttributes
{
public:
    /// Leaves out the hidden and the internal ones.
    explicit ListedAttributes(const ZYNListValZYNAttributeInfos& iAttributes,
                              const ZYNListValZYNUnicodeString& iHidden = {});

    const ZYNListValZYNAttributeInfos& All() const { return _attributes; }
    const ZYNListValZYNUnicodeString& Names() const { return _names; }
    /// Whether one of them gets a mandatory light, for which every row must then leave room.
    bool NeedMandatoryColumn() const { return _needMandatoryColumn; }

    /// The attribute of that name, which counts as placed from now on; null when it is not listed.
    const ZYNAttributeInfos* Place(std::string_view iName);
    ZYNListValZYNAttributeInfos ListUnplaced() const;

private:
    struct Entry
    {
        int position;
        bool placed = false;
    };

    ZYNListValZYNAttributeInfos _attributes;
    ZYNListValZYNUnicodeString _names;
    std::unordered_map<ZYNUnicodeString, Entry, ZYNTextHash, std::equal_to<>> _entries;
    bool _needMandatoryColumn = false;
};
