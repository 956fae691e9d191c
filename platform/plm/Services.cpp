/*
 * Answers what commands and property pages ask about an object: its attributes, its user type, the
 * operations it supports and the reference behind it. User types are looked up by name in the
 * knowledge types, and a name that finds none gives an empty answer instead of an error.
 * `GetReference` is the shared step from an instance to its reference, and the version tab builds
 * on it.
 */
#include "platform/plm/Services.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Session.h"

bool ZYNPLMGenericServices::IsEmbeddedComponent(const ZYNIPLMComponent_var& iComponent)
{
    return iComponent && iComponent->Is(ZYNPLMFact::kEmbedded);
}

ZYNListValZYNAttributeInfos
ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(const ZYNIQynObject_var& iObject, ZYNMask iMask)
{
    // The empty type makes the other form use the object's own type. The attributes of its
    // extensions follow after these.
    ZYNListValZYNAttributeInfos attributes = ListFilteredAttributesFromMaskAndObject(iObject, nullptr, iMask);
    for (const ZYNIType_var& extension : ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(iObject))
        attributes.AppendAll(extension->ListAttributes(iMask));
    return attributes;
}

ZYNListValZYNAttributeInfos
ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(const ZYNIQynObject_var& iObject,
                                                               const ZYNIType_var& iType, ZYNMask iMask)
{
    if (!iObject)
        return {};
    // A given type replaces the object's own; the object's attributes are not added to it.
    return (iType ? iType : iObject->Type())->ListAttributes(iMask);
}

ZYNBaseUnknown_var ZYNPLMGenericServices::ExtractFromSelectionForVersionTab(const ZYNBaseUnknown_var& iSelected)
{
    // Going to the reference first means that selecting an instance shows the versions of what it
    // is an instance of. The result is a navigator object even if the reference came from the
    // session.
    const ZYNIPLMComponent_var reference =
        ZYNPLMCommandPropagationServices::GetReference(As<ZYNIPLMComponent>(iSelected));
    return reference ? ZYNPLMSession::Get().Navigate(reference->GetPLMID().GetKey()).value : nullptr;
}

ZYNCallbackManager& ZYNPLMGenericServices::GetModalEventManager()
{
    return ZYNPLMSession::Get().GetModalEvents();
}

ZYNString ZYNPLMUserTypeServices::GetUserTypeId(const ZYNIPLMComponent_var& iComponent)
{
    if (!iComponent)
        return {};
    // The application's fact takes precedence, and the stored type's name is the fallback.
    const ZYNString userType = iComponent->GetFact(ZYNPLMFact::kUserType).ToText();
    return userType.IsEmpty() ? iComponent->GetPLMID().GetType().GetTypeName() : userType;
}

ZYNUnicodeString ZYNPLMUserTypeServices::GetAlias(std::string_view iUserType)
{
    const ZYNIType_var type = ZYNQynPLMNavPublicServices::RetrieveKnowledgeType(iUserType);
    return type ? type->GetNLSName() : ZYNUnicodeString();
}

ZYNUnicodeString ZYNPLMUserTypeServices::GetIcon(std::string_view iUserType)
{
    const ZYNIType_var type = ZYNQynPLMNavPublicServices::RetrieveKnowledgeType(iUserType);
    return type ? type->GetIcon() : ZYNUnicodeString();
}

bool ZYNPLMUserTypeServices::IsA(const ZYNIQynObject_var& iObject, std::string_view iUserType)
{
    return iObject && iObject->Type()->IsKindOf(iUserType);
}

ZYNPLMValues ZYNPLMOldNewServices::getUserTypeQynInstance(std::string_view iUserType)
{
    ZYNPLMValues values;
    if (const ZYNIType_var type = ZYNQynPLMNavPublicServices::RetrieveKnowledgeType(iUserType))
        for (const ZYNAttributeInfos& attribute : type->ListAttributes())
            if (attribute.GetDefaultValue().IsSet())
                values[attribute.Name()] = attribute.GetDefaultValue();
    return values;
}

bool ZYNQynPLMObjectOperationsServices::SupportsOperation(const ZYNIQynObject_var& iObject, ZYNPLMOperation iOperation)
{
    // An object of another class supports none of the operations.
    const auto object = As<ZYNPLMObject>(iObject);
    if (!object)
        return false;

    switch (iOperation) {
    // Versions are judged by the object's current one: an empty major or minor part means that it
    // has no versions of that sort.
    case ZYNPLMOperation::MajorVersions: return !object->GetVersion().major.IsEmpty();
    case ZYNPLMOperation::MinorVersions: return !object->GetVersion().minor.IsEmpty();
    case ZYNPLMOperation::EditAttributes: return !object->Is(ZYNPLMFact::kFixedAttributes);
    }
    // Reached only for a value that no case names.
    return false;
}

ZYNIPLMComponent_var ZYNPLMCommandPropagationServices::GetReference(const ZYNIPLMComponent_var& iComponent)
{
    // For a navigator instance the reference is another navigator object, read from the store on
    // first use, and empty if it cannot be found.
    if (const auto navigated = As<BRYInstance>(iComponent))
        return As<ZYNIPLMComponent>(navigated->GetReference());
    if (const auto instance = As<ZYNIPLMNavInstance>(iComponent))
        return instance->GetReference();
    if (const auto instance = As<ZYNIPLMNavRepInstance>(iComponent))
        return instance->GetRepReference();
    // What is none of these instances stands for itself, provided that it has a core kind. Without
    // one there is no reference to give.
    return iComponent && iComponent->GetCoreKind() ? iComponent : nullptr;
}
