#include "platform/knowledge/TypeServices.h"

#include <algorithm>

ZYNIType_var ZYNQynTypeProtectedServices::RetrieveKnowledgeType(std::string_view iName)
{
    return ZYNGlobalFunctions::GetTypeDictionary().FindType(iName);
}

ZYNIType_var ZYNQynTypeProtectedServices::FindFirstKQType(const ZYNIType_var& iType)
{
    return !iType || iType->IsMakerDelivered() ? iType : FindFirstKQType(iType->GetParent());
}

ZYNIType_var ZYNQynPLMNavSpecializationAccessPublicServices::RetrieveSpecializationType(std::string_view iName)
{
    const ZYNIType_var type = ZYNGlobalFunctions::GetTypeDictionary().FindType(iName);
    return type && !type->IsMakerDelivered() ? type : nullptr;
}

bool ZYNQynObjectTypeAccessProtectedServices::DoesObjectSupportsType(const ZYNIQynObject_var& iObject,
                                                                     const ZYNIType_var& iType)
{
    const auto fits = [&](const ZYNIType_var& iOne) { return iOne && iOne->IsKindOf(iType); };
    return iObject && (fits(iObject->Type()) || std::ranges::any_of(iObject->ListExtensionTypes(), fits));
}

ZYNIType_var ZYNQynObjectTypeAccessProtectedServices::GetFirstKQType(const ZYNIQynObject_var& iObject)
{
    return iObject ? ZYNQynTypeProtectedServices::FindFirstKQType(iObject->Type()) : nullptr;
}

ZYNListValZYNIType_var
ZYNQynObjectTypeAccessProtectedServices::ListDeploymentExtensions(const ZYNIQynObject_var& iObject)
{
    return ListExtensionTypesOfKind(iObject, ZYNExtensionKind::Deployment);
}

ZYNListValZYNIType_var ListExtensionTypesOfKind(const ZYNIQynObject_var& iObject, ZYNExtensionKind iKind)
{
    if (!iObject)
        return {};
    ZYNListValZYNIType_var types = iObject->ListExtensionTypes();
    types.RemoveIf([iKind](const ZYNIType_var& iType) { return iType->GetExtensionKind() != iKind; });
    return types;
}
