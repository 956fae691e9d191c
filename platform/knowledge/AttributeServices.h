#pragma once

#include "platform/knowledge/Instance.h"

// The attributes of objects, by name. Every service takes an empty handle as an object that has no attribute.

/// Each read gives nothing when there is no such attribute or its value is of another kind.
/// An unset attribute reads as the empty text, false or zero.
class ZYNQynObjectAttrReadServices
{
public:
    static ZYNIValue_var GetValue(const ZYNIInstance_var& iObject, std::string_view iName);
    static std::optional<ZYNUnicodeString> GetValueAsString(const ZYNIInstance_var& iObject, std::string_view iName);
    static std::optional<bool> GetValueAsBoolean(const ZYNIInstance_var& iObject, std::string_view iName);
    static std::optional<int> GetValueAsInteger(const ZYNIInstance_var& iObject, std::string_view iName);
    /// A dimension reads in base units.
    static std::optional<double> GetValueAsReal(const ZYNIInstance_var& iObject, std::string_view iName);
    static std::optional<ZYNTime> GetValueAsTime(const ZYNIInstance_var& iObject, std::string_view iName);
    /// The instance that the attribute leads to.
    static ZYNIInstance_var GetValueAsInstance(const ZYNIInstance_var& iObject, std::string_view iName);

    /// The attribute's display name; the name itself when it has none, or when there is no such attribute.
    static ZYNUnicodeString GetAttributeNLSNameFromObject(const ZYNIInstance_var& iObject,
                                                          const ZYNUnicodeString& iName);
};

/// Each write fails, and changes nothing, when there is no such attribute, the value does not fit its type, or the
/// object refuses it.
class ZYNQynObjectAttrWriteServices
{
public:
    /// An empty value unsets the attribute.
    static ZYNStatus SetValue(const ZYNIInstance_var& iObject, std::string_view iName, const ZYNIValue_var& iValue);
    static ZYNStatus SetValueWithString(const ZYNIInstance_var& iObject, std::string_view iName,
                                        const ZYNUnicodeString& iValue);
    static ZYNStatus SetValueWithBoolean(const ZYNIInstance_var& iObject, std::string_view iName, bool iValue);
    static ZYNStatus SetValueWithInteger(const ZYNIInstance_var& iObject, std::string_view iName, int iValue);
    static ZYNStatus SetValueWithReal(const ZYNIInstance_var& iObject, std::string_view iName, double iValue);
    static ZYNStatus SetValueWithTime(const ZYNIInstance_var& iObject, std::string_view iName, ZYNTime iValue);
};

/// The values that an attribute is restricted to; none when it takes any.
template <class T>
struct ZYNAuthorizedValues
{
    ZYNList<T> values;
    /// One for each value, or none when the attribute has no labels.
    ZYNListValZYNUnicodeString labels;
};

/// What editors ask about attributes.
class ZYNQynObjectAttrReadUIServices
{
public:
    static std::optional<ZYNLocatedAttribute> LocateAttributeAndTypeFromNameAndObject(const ZYNIInstance_var& iObject,
                                                                                      std::string_view iName);
    /// The extension types that users see.
    static ZYNListValZYNIType_var ListApplicativeExtensionTypesForUI(const ZYNIQynObject_var& iObject);

    static ZYNListValZYNUnicodeString GetAuthorizedValues(const ZYNIInstance_var& iObject, std::string_view iName);
    /// As `iType` describes the attribute; as the object does when that type is empty or does not have it.
    static ZYNAuthorizedValues<ZYNUnicodeString> GetAuthorizedValuesWithMasks(const ZYNIInstance_var& iObject,
                                                                              std::string_view iName,
                                                                              const ZYNIType_var& iType, ZYNMask iMask);
    /// Dimensions come in base units, dates in seconds.
    static ZYNAuthorizedValues<double> GetAuthorizedValuesWithMasksAsDouble(const ZYNIInstance_var& iObject,
                                                                            std::string_view iName,
                                                                            const ZYNIType_var& iType, ZYNMask iMask);

    /// Adds an attribute of the value's type, or sets the one that exists.
    static ZYNStatus AddDynamicAttributeOnProxy(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName,
                                                const ZYNIValue_var& iValue);
    /// Empty when the proxy has no dynamic attribute of that name.
    static ZYNIValue_var GetDynamicAttributeOnProxy(const ZYNIInstance_var& iProxy, std::string_view iName);
    /// Fails when the proxy has no dynamic attribute of that name.
    static ZYNStatus ValuateDynamicAttributeOnProxy(const ZYNIInstance_var& iProxy, std::string_view iName,
                                                    const ZYNIValue_var& iValue);
};

class ZYNQynSharedServices
{
public:
    static std::optional<ZYNAttributeInfos> FindAttributeFromNameAndObject(std::string_view iName,
                                                                           const ZYNIInstance_var& iObject);
    static std::optional<ZYNLocatedAttribute> FindAttributeAndTypeFromNameAndObject(std::string_view iName,
                                                                                    const ZYNIInstance_var& iObject);
};

/// The filtering criteria.
enum class ZYNAttributeFilter { All = 0, Identifiers = 3 };

/// The lists are those of the object's own type, without its extension types. They are shared, not built.
class ZYNQynPLMNavPublicServices
{
public:
    static ZYNIType_var RetrieveKnowledgeType(std::string_view iName);
    static ZYNListValZYNAttributeInfos ListAttributesFromObject(ZYNAttributeFilter iFilter,
                                                                const ZYNIQynObject_var& iObject);
    static ZYNListValZYNAttributeInfos ListFilteredAttributesFromMaskAndObject(const ZYNIQynObject_var& iObject,
                                                                               ZYNMask iMask);
    /// Those of one of its extension types; none when the object does not carry it.
    static ZYNListValZYNAttributeInfos
    ListFilteredSecondaryAttributesFromMaskAndObject(const ZYNIQynObject_var& iObject,
                                                     const ZYNIType_var& iExtensionType, ZYNMask iMask);
};

class ZYNQynPLMTypeAttrServices
{
public:
    static ZYNListValZYNAttributeInfos ListFilteredAttributesFromMask(const ZYNIType_var& iType, ZYNMask iMask);
};
