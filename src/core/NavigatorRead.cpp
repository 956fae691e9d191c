/*
 * Reads a navigator object once and builds from that read the volatile instances that hold its
 * values. Construction fills `_info` and the stamp, from what the component carries, from the
 * store or from a result handed in, and the list methods then work from these without changing
 * them. `ListEntry` picks one entry by its type, while `ListObject` gives the object's own values
 * and can copy those of its extensions into them.
 */
#include "core/NavigatorRead.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/knowledge/Factories.h"
#include "platform/knowledge/TypeServices.h"

#include <algorithm>

namespace {

constexpr const char* kModelerSeparator = "::";

ZYNIType_var TypeNamed(const ZYNUnicodeString& iName, const ZYNListValZYNIType_var& iTypes)
{
    // The projection dereferences each element, so the list must hold no null type.
    const auto found = std::ranges::find(iTypes, iName, [](const ZYNIType_var& iType) { return iType->Name(); });
    return found == iTypes.end() ? nullptr : *found;
}

ZYNIType_var FindDeploymentExtension(const ZYNUnicodeString& iName, const ZYNIQynObject_var& iObject)
{
    return TypeNamed(iName, ZYNQynObjectTypeAccessProtectedServices::ListDeploymentExtensions(iObject));
}

ZYNIType_var FindChosenType(const ZYNUnicodeString& iName, const ZYNIQynObject_var& iObject)
{
    // The first source that knows the name wins, so a knowledge type hides an extension of the
    // same name.
    ZYNIType_var type = ZYNQynTypeProtectedServices::RetrieveKnowledgeType(iName);
    if (!type)
        type = TypeNamed(iName, ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(iObject));
    return type ? type : FindDeploymentExtension(iName, iObject);
}

ZYNIType_var FindExtensionType(const ZYNUnicodeString& iName, const ZYNIQynObject_var& iObject)
{
    ZYNIType_var type = ZYNQynTypeProtectedServices::RetrieveKnowledgeType(iName);
    // Here the second source is the navigator's specialisation types, not the object's extensions
    // for the UI as in `FindChosenType`.
    if (!type)
        type = ZYNQynPLMNavSpecializationAccessPublicServices::RetrieveSpecializationType(iName);
    return type ? type : FindDeploymentExtension(iName, iObject);
}

ZYNPLMTypeId FindTypeOfModeler(const ZYNUnicodeString& iModeler, const ZYNUnicodeString& iName)
{
    for (const ZYNPLMType_var& type : ZYNPLMComponentServices::GetMetaDataService().ListTypes(iModeler))
        if (type->GetTypeId().GetTypeName() == iName)
            return type->GetTypeId();
    // The empty id tells `TypeToList` to fall back on the type of the mask.
    return {};
}

ZYNIInstance_var ListValues(const ZYNIQELNavObjAttrRead_var& iReader, const ZYNPLMTypeId& iType, ZYNPLMLookUp iMode)
{
    const std::optional<ZYNQELNavInfoAttrMask> mask = ZYNQELNavToolbox::BuildQELNavMask(iType, iMode);
    // Without a mask there is nothing to ask the reader for, and callers treat the null as no
    // values.
    return mask ? ZYNPLMNavPropertiesServices::ListAttributeValues(iReader, *mask) : nullptr;
}

void CopyExtension(const ZYNUnicodeString& iEntry, const ZYNIQELNavObjAttrRead_var& iReader,
                   const ZYNIInstance_var& ioProxy)
{
    const ZYNIType_var type = FindExtensionType(PlainTypeName(iEntry), As<ZYNIQynObject>(iReader));
    const ZYNIInstance_var extension = ListValues(iReader, ZYNPLMTypeH(type), ZYNPLMLookUp::All);
    // The proxy is extended first, because the loop below sets attributes that come with the
    // extension's type. An extension without values, or one that cannot be added, is skipped, and
    // the caller goes on with the next.
    if (!extension || Failed(ZYNKwePLMCustomizationServices::ExtendProxyWithType(ioProxy, extension->Type())))
        return;

    for (const ZYNAttributeInfos& attribute :
         ZYNQynPLMNavPublicServices::ListAttributesFromObject(ZYNAttributeFilter::All, extension))
        ioProxy->SetValue(attribute.Name(), extension->GetValue(attribute.Name()));
}

} // namespace

ZYNUnicodeString PlainTypeName(const ZYNUnicodeString& iName)
{
    // "Modeler::Part" gives "Part"; a name without the separator comes back unchanged.
    return iName.After(kModelerSeparator).value_or(iName);
}

NavigatorRead::NavigatorRead(const ZYNIPLMComponent_var& iComponent, ZYNQELNavInfoAttrMask iMask)
    : _component(iComponent), _mask(std::move(iMask))
{
    // On success `_info` and the stamp are already filled, and the read of the store is spared.
    if (TakeFromComponent())
        return;
    _info = ZYNQELNavGenericServices::GetPLMInfo(_component, _mask);
    _streamedStamp = _info.stamp.Stream();
}

// The stamp is taken from `_info`, as `iInfo` has been moved from by then. This relies on `_info`
// being declared before `_streamedStamp`, since members are initialised in the order of their
// declaration.
NavigatorRead::NavigatorRead(ZYNIPLMComponent_var iComponent, ZYNQELNavInfoAttrMask iMask, ZYNQELNavInfo iInfo)
    : _component(std::move(iComponent)),
      _mask(std::move(iMask)),
      _info(std::move(iInfo)),
      _streamedStamp(_info.stamp.Stream())
{}

bool NavigatorRead::TakeFromComponent()
{
    const auto reader = As<ZYNIQELNavObjAttrRead>(_component);
    if (!reader)
        return false;
    const std::optional<ZYNUnicodeString> entry = reader->GetAttrValue("internalAttrDoNotPerformServerCall");
    const std::optional<ZYNUnicodeString> stamp = reader->GetAttrValue("internalAttrDoNotPerformServerCallCEStamp");
    // Both attributes are needed. The test comes before the first assignment, so a false result
    // leaves the members untouched for the constructor to fill.
    if (!entry || !stamp)
        return false;

    _info.reader = reader;
    _streamedStamp = *stamp;
    // An entry that is present but empty still spares the read; it only means that there is no
    // extension to list.
    if (!entry->IsEmpty()) {
        _info.entryNames = {*entry};
        // The same reader serves the object and its entry. Names and readers must stay equally
        // long, since one position indexes both.
        _info.entryReaders = {reader};
    }
    return true;
}

ZYNIInstance_var NavigatorRead::ListEntry(const ZYNUnicodeString& iChosenType, ModeCode iMode) const
{
    // Positions start at 1. The first entry that yields a type decides, even if its values then
    // turn out to be null.
    for (int entry = 1; entry <= _info.entryNames.Size(); ++entry)
        if (const ZYNPLMTypeId type = TypeToList(_info.entryNames[entry], iChosenType))
            return ListValues(_info.entryReaders[entry], type, LookUpOf(iMode));
    return {};
}

ZYNPLMTypeId NavigatorRead::TypeToList(const ZYNUnicodeString& iEntry, const ZYNUnicodeString& iChosenType) const
{
    const ZYNUnicodeString name = PlainTypeName(iEntry);
    // A chosen name for which no type is found is not yet a failure: it may still be the object's
    // own type, which is tested next.
    if (name == iChosenType)
        if (const ZYNIType_var chosen = FindChosenType(name, As<ZYNIQynObject>(_component)))
            return ZYNPLMTypeH(chosen);

    if (name != _mask.type.GetTypeName())
        return {};
    // The modeler in the entry's name tells apart types of the same name; the mask's type serves
    // when that modeler lists none.
    const ZYNPLMTypeId own = FindTypeOfModeler(iEntry.Before(kModelerSeparator), name);
    return own ? own : _mask.type;
}

ZYNIInstance_var NavigatorRead::ListObject(bool iWithExtensions) const
{
    const ZYNIInstance_var proxy = ZYNPLMNavPropertiesServices::ListAttributeValues(_info.reader, _mask);
    // Extensions are copied into the object's instance, so without one there is nothing to extend.
    if (proxy && iWithExtensions)
        for (int entry = 1; entry <= _info.entryNames.Size(); ++entry)
            CopyExtension(_info.entryNames[entry], _info.entryReaders[entry], proxy);
    return proxy;
}
