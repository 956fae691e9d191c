#pragma once

#include "platform/knowledge/Instance.h"

#include <optional>

/// The items in the menu of an attribute's label, in either toolkit. Each tells the user how it went; without a
/// proxy it does nothing. The mode is "Creation" or "Edition".
class ClipboardActions
{
public:
    /// `iNames` are the attributes that are copied and pasted together, of which it keeps a copy; null for all.
    ClipboardActions(ZYNIInstance_var iProxy, ZYNUnicodeString iAttribute, const ZYNListValZYNUnicodeString* iNames);

    void CopyAll(const ZYNString& iMode) const;
    void PasteAll(const ZYNString& iMode) const;
    void PasteOne(const ZYNString& iMode) const;

    bool CanPasteAll() const;
    bool CanPasteOne() const;

private:
    /// Null for all attributes.
    const ZYNListValZYNUnicodeString* Names() const { return _names ? &*_names : nullptr; }

    ZYNIInstance_var _proxy;
    ZYNUnicodeString _attribute;
    std::optional<ZYNListValZYNUnicodeString> _names;
};
