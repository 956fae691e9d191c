#pragma once

#include "platform/knowledge/Instance.h"

/// What a user chose about the display of attributes, and the one place that knows how it is stored.
/// A repository that cannot be opened reads as if nothing had been chosen, and takes no write.
namespace DisplayPreferences {

// Hidden attributes

inline constexpr const char* kHiddenAttributes = "HiddenAttrEditProperties";

/// The name of the object's type alone; empty without an object.
ZYNUnicodeString PlainKeyOf(const ZYNIInstance_var& iObject);
/// The key that pages read: the name of `iType`, or else of the object's type, then those of the object's
/// extension types; empty without an object. The key of several objects is theirs, joined.
ZYNUnicodeString TypeKeyOf(const ZYNIInstance_var& iObject, const ZYNIType_var& iType = {});

/// The names stored under the key. The word that stands for no names comes as a name, which matches nothing.
ZYNListValZYNUnicodeString ReadHiddenNames(std::string_view iKey, std::string_view iRepository = kHiddenAttributes);
/// Adds the attribute to those hidden under both keys of the object, and saves.
void HideAttribute(const ZYNIInstance_var& iObject, const ZYNUnicodeString& iAttribute);

/// The stored form of a list of names, which may be appended to another.
ZYNUnicodeString JoinNames(const ZYNListValZYNUnicodeString& iNames);

/// What the filter box keeps for one of its sides.
struct Filter
{
    ZYNListValZYNUnicodeString hidden;
    /// Empty until the user has reordered the entries.
    ZYNListValZYNUnicodeString order;
};

/// `iDefaultHidden`, in stored form, stands in for a missing key. An empty key has no filter.
Filter ReadFilter(std::string_view iRepository, const ZYNUnicodeString& iKey, const ZYNUnicodeString& iDefaultHidden);
/// Writes and saves, unless the key is empty. An empty order leaves the stored one as it is.
void WriteFilter(std::string_view iRepository, const ZYNUnicodeString& iKey, const Filter& iFilter);

// Expanders. The key of one is its widget name followed by its label.

bool IsExpanderCollapsed(std::string_view iKey);
/// Writes only a change, which is saved at exit.
void SetExpanderCollapsed(const ZYNUnicodeString& iKey, bool iCollapsed);

// The window of the filter box, by its name

struct Window
{
    struct Size
    {
        int width;
        int height;
        bool operator==(const Size&) const = default;
    };

    /// Nothing when no usable size is stored.
    std::optional<Size> size;
    bool extracted = false;
};

Window ReadWindow(const ZYNUnicodeString& iName);
/// It is saved at exit.
void WriteWindow(const ZYNUnicodeString& iName, Window::Size iSize, bool iExtracted);

} // namespace DisplayPreferences
