#pragma once

#include "core/Export.h"

#include "platform/knowledge/Instance.h"

/// Adds dynamic attributes to an instance, above all to a proxy, and removes them. Adding one that exists sets it.
/// An empty instance or name gives `E_INVALIDARG` (a link of no name is left to the instance to refuse), a refusal
/// by the instance `E_FAIL`.
class ZYN_EXPORT ZYNPLMAttributeUtilities
{
public:
    ZYNPLMAttributeUtilities() = delete;

    /// An unset attribute of a kind of "Literal" or "PLMEntity". Gives its parameter, which stays unattached where the
    /// instance refuses it; none for any other type.
    static ZYNIQynParm_var AddAttribute(const ZYNUnicodeString& iName, const ZYNIType_var& iType,
                                        const ZYNIInstance_var& ioInstance);
    static ZYNStatus AddAttribute(const ZYNUnicodeString& iName, const ZYNUnicodeString& iValue,
                                  const ZYNIInstance_var& ioInstance);
    /// A link to another instance.
    static ZYNStatus AddAttribute(const ZYNUnicodeString& iName, const ZYNIInstance_var& iLinked,
                                  const ZYNIInstance_var& ioInstance);
    /// The one form that leaves the user access of the new attribute as it is.
    static ZYNStatus AddAttribute(const ZYNUnicodeString& iName, int iValue, const ZYNIInstance_var& ioInstance);
    static ZYNStatus AddAttribute(const ZYNUnicodeString& iName, const ZYNIType_var& iType, const ZYNIValue_var& iValue,
                                  const ZYNIInstance_var& ioInstance);

    /// Empties the attribute, so that listeners see a link end, and then removes it.
    static ZYNStatus RemoveAttribute(const ZYNUnicodeString& iName, const ZYNIInstance_var& ioInstance);

    /// Each is looked up on first use and kept until the library is unloaded.
    static const ZYNIType_var& LiteralType();
    static const ZYNIType_var& PLMEntityType();

private:
    static ZYNIType_var _LiteralType;
    static ZYNIType_var _PLMEntityType;
};
