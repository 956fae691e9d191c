#pragma once

#include "core/editing/EditedAttribute.h"

/// The lines that an enumeration editor offers, and the way from a line back to the value that it stands for.
class EnumerationChoices
{
public:
    /// An attribute that is no enumeration has no lines.
    explicit EnumerationChoices(const EditedAttribute& iAttribute);

    /// The display names of the values at the parameter's authorized positions; without those, of the given
    /// authorized values; without those either, of all values.
    ZYNListValZYNUnicodeString Lines(const ZYNListValZYNUnicodeString& iAuthorized = {}) const;
    /// The display name of the stored value; empty when there is none.
    ZYNUnicodeString StoredText() const;

    /// Gives an attribute without a value the first one, and has the proxy checked. Only an editor that was built
    /// writable may do so.
    void FillIfUnset() const;
    /// Writes the value of the text that the user chose or typed; a blank text takes the value away. Fails, as every
    /// user's write does, on a parameter that is closed to the user.
    ZYNStatus Choose(const ZYNUnicodeString& iText) const;
    /// Whether the text is one of the choices: the display name or the stored form of a value, or blanks for none.
    bool Offers(const ZYNUnicodeString& iText) const;

private:
    ZYNUnicodeString NameAt(int iPosition) const;
    ZYNListValZYNUnicodeString LinesAtAuthorizedPositions() const;

    const EditedAttribute& _attribute;
    ZYNListValZYNUnicodeString _values;
    ZYNListValZYNUnicodeString _names; // no longer than the type's own list, where it has one
};
