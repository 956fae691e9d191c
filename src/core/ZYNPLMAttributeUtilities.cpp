/*
 * Adds dynamic attributes to an instance and takes them away. Each adding overload passes a
 * parameter as the first value to the instance, and all but the integer one do so through
 * AddInternal, which closes the attribute to user edits. The two types that an unset attribute may
 * derive from come from the type dictionary and are cached in static members.
 */
#include "core/ZYNPLMAttributeUtilities.h"

#include "platform/knowledge/Factories.h"

ZYNIType_var ZYNPLMAttributeUtilities::_LiteralType;
ZYNIType_var ZYNPLMAttributeUtilities::_PLMEntityType;

namespace {

const ZYNIType_var& LookUpOnce(ZYNIType_var& ioCache, std::string_view iName)
{
    // Before the runtime exists the cache stays empty, as it does when the name is not found, so a
    // later call tries again.
    if (!ioCache && ZYNRuntime::Exists())
        ioCache = ZYNGlobalFunctions::GetTypeDictionary().FindType(iName);
    return ioCache;
}

/// Gives the new attribute's parameter, which users may not edit; none when the instance refuses it.
ZYNIQynParm_var AddInternal(const ZYNUnicodeString& iName, const ZYNIType_var& iType, const ZYNIValue_var& iValue,
                            ZYNIDynamicAttributes& ioInstance)
{
    ZYNIQynParm_var parameter = ioInstance.AddDynamicAttribute(iName, iType, iValue);
    if (parameter)
        parameter->SetUserAccess(ZYNUserAccess::Internal);
    return parameter;
}

ZYNIQynParm_var CreateUnsetParameter(const ZYNUnicodeString& iName, const ZYNIType_var& iType)
{
    const bool isSupported = iType->IsKindOf(ZYNPLMAttributeUtilities::LiteralType()) ||
                             iType->IsKindOf(ZYNPLMAttributeUtilities::PLMEntityType());
    return isSupported ? ZYNIQynParmFactory::CreateLiteral(iType, iName) : nullptr;
}

} // namespace

ZYNIQynParm_var ZYNPLMAttributeUtilities::AddAttribute(const ZYNUnicodeString& iName, const ZYNIType_var& iType,
                                                       const ZYNIInstance_var& ioInstance)
{
    if (!ioInstance || !iType || iName.IsEmpty())
        return {};
    const ZYNIQynParm_var unset = CreateUnsetParameter(iName, iType);
    if (!unset)
        return {};
    const ZYNIQynParm_var added = AddInternal(iName, iType, unset, *ioInstance);
    // After a refusal the caller still gets a parameter, so a result that is not empty does not
    // prove that the instance has the attribute.
    return added ? added : unset;
}

ZYNStatus ZYNPLMAttributeUtilities::AddAttribute(const ZYNUnicodeString& iName, const ZYNUnicodeString& iValue,
                                                 const ZYNIInstance_var& ioInstance)
{
    // The overload with a type and a value makes the checks, so the parameter is created even when
    // the instance turns out to be empty.
    return AddAttribute(iName, ZYNParmDictionary::StringType(), ZYNIQynParmFactory::CreateString(iName, iValue),
                        ioInstance);
}

ZYNStatus ZYNPLMAttributeUtilities::AddAttribute(const ZYNUnicodeString& iName, const ZYNIInstance_var& iLinked,
                                                 const ZYNIInstance_var& ioInstance)
{
    if (!ioInstance)
        return E_INVALIDARG;
    if (!iLinked)
        return E_FAIL;

    const ZYNIValue_var link = ZYNIQynParmFactory::CreateInstanceParameter(iLinked);
    // The attribute takes its type from the linked instance, which is why an empty link is turned
    // away first.
    if (!AddInternal(iName, iLinked->Type(), link, *ioInstance))
        return E_FAIL;
    // The link is also set as a value once the attribute exists. The status returned tells only
    // whether the attribute was added.
    ioInstance->SetValue(iName, link);
    return S_OK;
}

ZYNStatus ZYNPLMAttributeUtilities::AddAttribute(const ZYNUnicodeString& iName, int iValue,
                                                 const ZYNIInstance_var& ioInstance)
{
    if (!ioInstance || iName.IsEmpty())
        return E_INVALIDARG;
    const ZYNIValue_var value = ZYNIQynParmFactory::CreateInteger(iName, iValue);
    // The instance is called directly, since AddInternal would set the user access to Internal.
    return ioInstance->AddDynamicAttribute(iName, ZYNParmDictionary::IntegerType(), value) ? S_OK : E_FAIL;
}

ZYNStatus ZYNPLMAttributeUtilities::AddAttribute(const ZYNUnicodeString& iName, const ZYNIType_var& iType,
                                                 const ZYNIValue_var& iValue, const ZYNIInstance_var& ioInstance)
{
    if (!ioInstance || iName.IsEmpty())
        return E_INVALIDARG;
    return AddInternal(iName, iType, iValue, *ioInstance) ? S_OK : E_FAIL;
}

ZYNStatus ZYNPLMAttributeUtilities::RemoveAttribute(const ZYNUnicodeString& iName, const ZYNIInstance_var& ioInstance)
{
    if (!ioInstance)
        return E_INVALIDARG;
    // The value has to go first, as nothing is left to empty once the attribute is removed. If it
    // cannot be emptied, the attribute stays in place.
    if (Failed(ioInstance->SetValue(iName, nullptr)))
        return E_FAIL;
    ioInstance->RemoveDynamicAttribute(iName);
    return S_OK;
}

const ZYNIType_var& ZYNPLMAttributeUtilities::LiteralType()
{
    return LookUpOnce(_LiteralType, ZYNTypeName::kLiteral);
}

const ZYNIType_var& ZYNPLMAttributeUtilities::PLMEntityType()
{
    return LookUpOnce(_PLMEntityType, ZYNTypeName::kPLMEntity);
}
