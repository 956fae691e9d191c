/*
 * Reads, writes and describes attributes of objects by name, without any state of its own. Typed
 * reads pass through `Read`, typed writes through `Write`, and descriptions through the local
 * `FindAttribute`. These helpers deal with empty handles, then leave the work to the instance, its
 * type or the datum. The navigation services at the end list attributes from the object's type
 * rather than from the object.
 */
#include "platform/knowledge/AttributeServices.h"

#include "platform/knowledge/TypeServices.h"

namespace {

// Tells three cases apart: no value gives nothing, an unset value gives `T{}`, and a set value
// gives whatever the conversion makes of it, which may again be nothing. Read as an integer, an
// unset attribute is 0, while the text "abc" is nothing.
template <class T>
std::optional<T> Read(const ZYNIInstance_var& iObject, std::string_view iName,
                      std::optional<T> (ZYNDatum::*iConvert)() const)
{
    const ZYNIValue_var value = ZYNQynObjectAttrReadServices::GetValue(iObject, iName);
    if (!value)
        return std::nullopt;
    // The test for an unset value has to come first, because the datum's conversions return
    // nothing for unset content and the caller could not tell it from a missing attribute.
    return value->IsSet() ? (value->Content().*iConvert)() : T{};
}

// Callers pass a plain C++ value, and the constructor of `ZYNDatum` that it selects decides the
// kind of content that reaches the object.
ZYNStatus Write(const ZYNIInstance_var& iObject, std::string_view iName, const ZYNDatum& iValue)
{
    return iObject ? iObject->SetContent(iName, iValue) : E_FAIL;
}

// Looks in the preferred type first and falls back to the object when that type is empty or lacks
// the name. An empty object gives nothing, even when a preferred type is passed.
std::optional<ZYNAttributeInfos> FindAttribute(const ZYNIInstance_var& iObject, std::string_view iName,
                                               const ZYNIType_var& iPreferredType = {})
{
    if (!iObject)
        return std::nullopt;
    const std::optional<ZYNAttributeInfos> ofType =
        iPreferredType ? iPreferredType->FindAttribute(iName) : std::nullopt;
    return ofType ? ofType : iObject->FindAttribute(iName);
}

ZYNIType_var TypeOf(const ZYNIQynObject_var& iObject)
{
    return iObject ? iObject->Type() : nullptr;
}

} // namespace

// The shared entry for reads. Its empty result covers both an empty object and whatever the object
// itself finds no value for, so callers test just the one handle.
ZYNIValue_var ZYNQynObjectAttrReadServices::GetValue(const ZYNIInstance_var& iObject, std::string_view iName)
{
    return iObject ? iObject->GetValue(iName) : nullptr;
}

std::optional<ZYNUnicodeString> ZYNQynObjectAttrReadServices::GetValueAsString(const ZYNIInstance_var& iObject,
                                                                               std::string_view iName)
{
    const ZYNIValue_var value = GetValue(iObject, iName);
    // The text comes from the value's own `AsString`, not from the datum's `ToText`, so this read
    // bypasses `Read` and its handling of unset values.
    return value ? std::optional(value->AsString()) : std::nullopt;
}

std::optional<bool> ZYNQynObjectAttrReadServices::GetValueAsBoolean(const ZYNIInstance_var& iObject,
                                                                    std::string_view iName)
{
    // The conversion goes by the text of the content: an integer 1 reads as true and 0 as false,
    // but 2 gives nothing.
    return Read(iObject, iName, &ZYNDatum::ToBoolean);
}

std::optional<int> ZYNQynObjectAttrReadServices::GetValueAsInteger(const ZYNIInstance_var& iObject,
                                                                   std::string_view iName)
{
    // A real is accepted when it is whole and within range: 2.0 reads as 2, while 2.5 gives
    // nothing.
    return Read(iObject, iName, &ZYNDatum::ToInteger);
}

std::optional<double> ZYNQynObjectAttrReadServices::GetValueAsReal(const ZYNIInstance_var& iObject,
                                                                   std::string_view iName)
{
    // A moment reads as its seconds. A Boolean gives nothing, since `ToReal` has no case for it.
    return Read(iObject, iName, &ZYNDatum::ToReal);
}

std::optional<ZYNTime> ZYNQynObjectAttrReadServices::GetValueAsTime(const ZYNIInstance_var& iObject,
                                                                    std::string_view iName)
{
    // A whole number counts as seconds, also when it is stored as text. Other texts are parsed as
    // a date.
    return Read(iObject, iName, &ZYNDatum::ToTime);
}

ZYNIInstance_var ZYNQynObjectAttrReadServices::GetValueAsInstance(const ZYNIInstance_var& iObject,
                                                                  std::string_view iName)
{
    const ZYNIValue_var value = GetValue(iObject, iName);
    return value ? value->AsInstance() : nullptr;
}

ZYNUnicodeString ZYNQynObjectAttrReadServices::GetAttributeNLSNameFromObject(const ZYNIInstance_var& iObject,
                                                                             const ZYNUnicodeString& iName)
{
    // No preferred type is passed, so the name comes from the object's own description of the
    // attribute.
    const std::optional<ZYNAttributeInfos> attribute = FindAttribute(iObject, iName);
    return attribute ? attribute->GetNLSName() : iName;
}

ZYNStatus ZYNQynObjectAttrWriteServices::SetValue(const ZYNIInstance_var& iObject, std::string_view iName,
                                                  const ZYNIValue_var& iValue)
{
    // An empty value is passed on as it is, since it has a meaning of its own for the object. Only
    // an empty object fails here.
    return iObject ? iObject->SetValue(iName, iValue) : E_FAIL;
}

ZYNStatus ZYNQynObjectAttrWriteServices::SetValueWithString(const ZYNIInstance_var& iObject, std::string_view iName,
                                                            const ZYNUnicodeString& iValue)
{
    return Write(iObject, iName, iValue);
}

ZYNStatus ZYNQynObjectAttrWriteServices::SetValueWithBoolean(const ZYNIInstance_var& iObject, std::string_view iName,
                                                             bool iValue)
{
    // The constrained constructor of `ZYNDatum` matches `bool` exactly, so the datum holds a
    // Boolean and not an integer.
    return Write(iObject, iName, iValue);
}

ZYNStatus ZYNQynObjectAttrWriteServices::SetValueWithInteger(const ZYNIInstance_var& iObject, std::string_view iName,
                                                             int iValue)
{
    return Write(iObject, iName, iValue);
}

ZYNStatus ZYNQynObjectAttrWriteServices::SetValueWithReal(const ZYNIInstance_var& iObject, std::string_view iName,
                                                          double iValue)
{
    // The datum holds a real, and no unit goes with it: for a dimension the number must already be
    // in base units.
    return Write(iObject, iName, iValue);
}

ZYNStatus ZYNQynObjectAttrWriteServices::SetValueWithTime(const ZYNIInstance_var& iObject, std::string_view iName,
                                                          ZYNTime iValue)
{
    return Write(iObject, iName, iValue);
}

std::optional<ZYNLocatedAttribute>
ZYNQynObjectAttrReadUIServices::LocateAttributeAndTypeFromNameAndObject(const ZYNIInstance_var& iObject,
                                                                        std::string_view iName)
{
    return iObject ? iObject->LocateAttribute(iName) : std::nullopt;
}

ZYNListValZYNIType_var
ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(const ZYNIQynObject_var& iObject)
{
    return ListExtensionTypesOfKind(iObject, ZYNExtensionKind::Applicative);
}

ZYNListValZYNUnicodeString ZYNQynObjectAttrReadUIServices::GetAuthorizedValues(const ZYNIInstance_var& iObject,
                                                                               std::string_view iName)
{
    // The empty type makes the lookup go straight to the object. The labels are dropped, so
    // callers that display the values need the variant with masks.
    return GetAuthorizedValuesWithMasks(iObject, iName, nullptr, ZYNMask::Edition).values;
}

ZYNAuthorizedValues<ZYNUnicodeString>
ZYNQynObjectAttrReadUIServices::GetAuthorizedValuesWithMasks(const ZYNIInstance_var& iObject, std::string_view iName,
                                                             const ZYNIType_var& iType, ZYNMask iMask)
{
    const std::optional<ZYNAttributeInfos> attribute = FindAttribute(iObject, iName, iType);
    if (!attribute)
        return {};
    // The labels are made from these same texts, which keeps both lists in step. Authorized values
    // 1 and 2 with a label "Low" for 1 give {"1", "2"} and {"Low", "2"}.
    const ZYNListValZYNUnicodeString values = ToTexts(attribute->GetAuthorizedValues(iMask));
    return {values, attribute->TranslateValues(values)};
}

ZYNAuthorizedValues<double> ZYNQynObjectAttrReadUIServices::GetAuthorizedValuesWithMasksAsDouble(
    const ZYNIInstance_var& iObject, std::string_view iName, const ZYNIType_var& iType, ZYNMask iMask)
{
    const std::optional<ZYNAttributeInfos> attribute = FindAttribute(iObject, iName, iType);
    if (!attribute)
        return {};
    // This reference points into the block that `attribute` shares, so `attribute` must stay in
    // scope for as long as the values are used.
    const ZYNDatumList& values = attribute->GetAuthorizedValues(iMask);
    const ZYNRawColldouble numbers = ToNumbers(values);
    // `ToNumbers` leaves out what is not a number, so a smaller count means that some value has no
    // numeric form. With {1.5, "abc"} one number stands against two values and the result is
    // empty. A partial list would pair numbers with the wrong labels.
    if (numbers.Size() != values.Size())
        return {};
    // Labels are found by text, so they are looked up from the original values and not from the
    // converted numbers.
    return {numbers, attribute->TranslateValues(ToTexts(values))};
}

ZYNStatus ZYNQynObjectAttrReadUIServices::AddDynamicAttributeOnProxy(const ZYNIInstance_var& iProxy,
                                                                     const ZYNUnicodeString& iName,
                                                                     const ZYNIValue_var& iValue)
{
    // The value must exist because the new attribute takes its type from it. The tests run from
    // left to right, so neither handle is used before it is checked.
    return iProxy && iValue && iProxy->AddDynamicAttribute(iName, iValue->Type(), iValue) ? S_OK : E_FAIL;
}

ZYNIValue_var ZYNQynObjectAttrReadUIServices::GetDynamicAttributeOnProxy(const ZYNIInstance_var& iProxy,
                                                                         std::string_view iName)
{
    // The test for a dynamic attribute keeps ordinary attributes out: `GetValue` alone would look
    // up any name.
    return iProxy && iProxy->HasDynamicAttribute(iName) ? iProxy->GetValue(iName) : nullptr;
}

ZYNStatus ZYNQynObjectAttrReadUIServices::ValuateDynamicAttributeOnProxy(const ZYNIInstance_var& iProxy,
                                                                         std::string_view iName,
                                                                         const ZYNIValue_var& iValue)
{
    // Going through the getter limits this write to dynamic attributes. It changes the value that
    // was found and never adds an attribute, unlike `AddDynamicAttributeOnProxy`.
    const ZYNIValue_var attribute = GetDynamicAttributeOnProxy(iProxy, iName);
    return attribute ? attribute->ValuateFrom(iValue) : E_FAIL;
}

std::optional<ZYNAttributeInfos> ZYNQynSharedServices::FindAttributeFromNameAndObject(std::string_view iName,
                                                                                      const ZYNIInstance_var& iObject)
{
    // The name comes first here, while the local helper takes the object first.
    return FindAttribute(iObject, iName);
}

std::optional<ZYNLocatedAttribute>
ZYNQynSharedServices::FindAttributeAndTypeFromNameAndObject(std::string_view iName, const ZYNIInstance_var& iObject)
{
    return ZYNQynObjectAttrReadUIServices::LocateAttributeAndTypeFromNameAndObject(iObject, iName);
}

ZYNIType_var ZYNQynPLMNavPublicServices::RetrieveKnowledgeType(std::string_view iName)
{
    return ZYNQynTypeProtectedServices::RetrieveKnowledgeType(iName);
}

ZYNListValZYNAttributeInfos ZYNQynPLMNavPublicServices::ListAttributesFromObject(ZYNAttributeFilter iFilter,
                                                                                 const ZYNIQynObject_var& iObject)
{
    const ZYNIType_var type = TypeOf(iObject);
    if (!type)
        return {};
    // Any filter other than `Identifiers` lists all the attributes.
    return iFilter == ZYNAttributeFilter::Identifiers ? type->ListIdentifierAttributes() : type->ListAttributes();
}

ZYNListValZYNAttributeInfos
ZYNQynPLMNavPublicServices::ListFilteredAttributesFromMaskAndObject(const ZYNIQynObject_var& iObject, ZYNMask iMask)
{
    // An object without a type needs no test here, since the callee turns an empty type into an
    // empty list.
    return ZYNQynPLMTypeAttrServices::ListFilteredAttributesFromMask(TypeOf(iObject), iMask);
}

ZYNListValZYNAttributeInfos ZYNQynPLMNavPublicServices::ListFilteredSecondaryAttributesFromMaskAndObject(
    const ZYNIQynObject_var& iObject, const ZYNIType_var& iExtensionType, ZYNMask iMask)
{
    // Without this check the attributes of a type that the object does not carry would be listed
    // as if they were its own.
    if (!ZYNQynObjectTypeAccessProtectedServices::DoesObjectSupportsType(iObject, iExtensionType))
        return {};
    return iExtensionType->ListAttributes(iMask);
}

ZYNListValZYNAttributeInfos ZYNQynPLMTypeAttrServices::ListFilteredAttributesFromMask(const ZYNIType_var& iType,
                                                                                      ZYNMask iMask)
{
    return iType ? iType->ListAttributes(iMask) : ZYNListValZYNAttributeInfos();
}
