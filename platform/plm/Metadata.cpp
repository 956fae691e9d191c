/*
 * Defines the core PLM types in the knowledge dictionary and answers questions about types,
 * attributes and environments by reading that dictionary. Attribute and type objects are thin
 * views made anew for each request, so they are compared by name and not by handle. Look-up modes
 * are turned into masks in one place, which the listing and searching methods share. The service's
 * constructor must run before a type can be defined below a core type.
 */
#include "platform/plm/Metadata.h"

#include <algorithm>

namespace {

struct CoreType
{
    ZYNPLMCoreKind kind;
    const char* abstractName;
    const char* name;
    const char* displayName;
};

constexpr CoreType kCoreTypes[] = {
    {ZYNPLMCoreKind::Reference, ZYNPLMTypeName::kCoreReference, ZYNPLMTypeName::kReference, "Reference"},
    {ZYNPLMCoreKind::Instance, ZYNPLMTypeName::kCoreInstance, ZYNPLMTypeName::kInstance, "Instance"},
    {ZYNPLMCoreKind::RepReference, ZYNPLMTypeName::kCoreRepReference, ZYNPLMTypeName::kRepReference, "Representation"},
    {ZYNPLMCoreKind::RepInstance, ZYNPLMTypeName::kCoreRepInstance, ZYNPLMTypeName::kRepInstance,
     "Representation instance"},
};

ZYNList<ZYNAttributeDefinition> CoreAttributes(ZYNPLMCoreKind iKind)
{
    // With no masks, these attributes are absent from a listing for Edition, Creation, List or
    // Browse; a look-up with All still finds them.
    const auto hidden = [](const char* iName, const char* iDisplayName) {
        return ZYNAttributeDefinition{.name = iName, .displayName = iDisplayName, .writable = false, .masks = {}};
    };
    const ZYNAttributeDefinition reservedBy = hidden(ZYNQynPLMDefinitions::Attribute_reservedby, "Reserved by");
    // Instances carry no revision or maturity of their own, so looking up those names on a plain
    // instance type finds nothing.
    if (iKind == ZYNPLMCoreKind::Instance || iKind == ZYNPLMCoreKind::RepInstance)
        return {reservedBy};
    return {hidden(ZYNQynPLMDefinitions::Attribute_majorrevision, "Revision"),
            hidden(ZYNQynPLMDefinitions::Attribute_minorrevision, "Minor revision"),
            hidden(ZYNQynPLMDefinitions::Attribute_maturity, "Maturity"), reservedBy};
}

void DefineCoreType(const CoreType& iCore)
{
    ZYNTypeDictionary& dictionary = ZYNGlobalFunctions::GetTypeDictionary();
    ZYNTypeDefinition definition{.name = iCore.abstractName,
                                 .parent = ZYNTypeName::kPLMEntity,
                                 .displayName = iCore.displayName,
                                 .package = ZYNQynPLMDefinitions::CorePackage,
                                 .makerDelivered = true,
                                 .attributes = CoreAttributes(iCore.kind)};
    dictionary.DefineType(definition);

    // The exchange gives the definition its second name and returns the first as the parent. For
    // references, PLMCoreReference is defined below the PLM entity, then QELReference below
    // PLMCoreReference. The attributes are emptied because the parent already declares them.
    definition.parent = std::exchange(definition.name, iCore.name);
    definition.attributes = {};
    dictionary.DefineType(definition);
}

// Nothing means "do not filter", not "no attributes". All gives it, and so does a number cast to
// the enum that matches no case, such as 2.
std::optional<ZYNMask> MaskOf(ZYNPLMLookUp iMode)
{
    switch (iMode) {
    case ZYNPLMLookUp::Edition: return ZYNMask::Edition;
    case ZYNPLMLookUp::Creation: return ZYNMask::Creation;
    case ZYNPLMLookUp::List:
    case ZYNPLMLookUp::Browse: return ZYNMask::Browse;
    case ZYNPLMLookUp::All: break;
    }
    return std::nullopt;
}

ZYNListPtrZYNPLMAttribute ViewsOf(const ZYNListValZYNAttributeInfos& iAttributes)
{
    ZYNListPtrZYNPLMAttribute views;
    for (const ZYNAttributeInfos& attribute : iAttributes)
        views.Append(Make<ZYNPLMAttribute>(attribute));
    return views;
}

ZYNIType_var FindByNames(std::string_view iModeler, std::string_view iType)
{
    const ZYNPLMTypeId id = ZYNPLMTypeId::Named(iType);
    // The first name may be the package or a type above: both "PLMCore" and "PLMCoreReference"
    // find "QELReference". A type that exists but fits neither way is treated as not found.
    const bool matches = id && (id.GetNames().modeler == iModeler || id.GetKnowledgeType()->IsKindOf(iModeler));
    return matches ? id.GetKnowledgeType() : nullptr;
}

} // namespace

std::optional<ZYNPLMCoreKind> CoreKindOf(const ZYNIType_var& iType)
{
    // The test is on the abstract type, so types derived beside QELReference, directly below
    // PLMCoreReference, are recognised too. A null type matches no row.
    for (const CoreType& core : kCoreTypes)
        if (iType && iType->IsKindOf(core.abstractName))
            return core.kind;
    return std::nullopt;
}

ZYNListValZYNAttributeInfos ListAttributesFor(const ZYNIType& iType, ZYNPLMLookUp iMode)
{
    const std::optional<ZYNMask> mask = MaskOf(iMode);
    return mask ? iType.ListAttributes(*mask) : iType.ListAttributes();
}

bool IsRecordAttribute(std::string_view iName)
{
    // Maturity is left out on purpose of this test, although the core types declare it read-only
    // beside the revisions.
    return iName == ZYNQynPLMDefinitions::Attribute_reservedby ||
           iName == ZYNQynPLMDefinitions::Attribute_majorrevision ||
           iName == ZYNQynPLMDefinitions::Attribute_minorrevision;
}

ZYNPLMAttributeType ZYNPLMAttribute::GetAttributeType() const
{
    // The element type is examined, so a list of integers reports Integer; IsMultiValuated() tells
    // it from a single integer.
    switch (ElementTypeOf(_infos.Type())->GetValueKind()) {
    case ZYNValueKind::Text: return ZYNPLMAttributeType::String;
    case ZYNValueKind::Integer: return ZYNPLMAttributeType::Integer;
    case ZYNValueKind::Real:
    case ZYNValueKind::Dimension: return ZYNPLMAttributeType::Real;
    case ZYNValueKind::Date: return ZYNPLMAttributeType::Date;
    case ZYNValueKind::Boolean: return ZYNPLMAttributeType::Boolean;
    default: return ZYNPLMAttributeType::Other;
    }
}

ZYNPLMAuthorizedValues ZYNPLMAttribute::GetAuthorizedValues() const
{
    const ZYNDatumList& values = _infos.GetAuthorizedValues();
    const ZYNListValZYNUnicodeString texts = ToTexts(values);
    const ZYNListValZYNUnicodeString labels = _infos.TranslateValues(texts);
    // Labels replace the values for texts alone. When ids comes back empty, the values themselves
    // are what is stored.
    if (labels.IsEmpty() || GetAttributeType() != ZYNPLMAttributeType::String)
        return {.values = values};

    // Values and ids run in parallel: codes "A" and "B" labelled "Alpha" and "Beta" give the
    // labels as values and the codes as ids. A caller shows the first and stores the second.
    ZYNPLMAuthorizedValues labelled{.values = ToData(labels)};
    for (const ZYNUnicodeString& text : texts)
        labelled.ids.Append(text);
    return labelled;
}

ZYNPLMType_var ZYNPLMType::GetPLMTypeFromAdpType(const ZYNIAdpType_var& iType)
{
    return iType ? Of(iType->GetTypeId().GetKnowledgeType()) : nullptr;
}

ZYNListPtrZYNPLMAttribute ZYNPLMType::ListAttributes(ZYNPLMLookUp iMode) const
{
    return ViewsOf(ListAttributesFor(*_type, iMode));
}

ZYNListPtrZYNPLMAttribute ZYNPLMType::ListIdentifierAttributes() const
{
    return ViewsOf(_type->ListIdentifierAttributes());
}

ZYNPLMAttribute_var ZYNPLMType::GetAttribute(ZYNPLMLookUp iMode, std::string_view iId) const
{
    const std::optional<ZYNAttributeInfos> attribute = _type->FindAttribute(iId);
    const std::optional<ZYNMask> mask = MaskOf(iMode);
    // An attribute that exists but is hidden in the mode gives the same empty result as an unknown
    // one. Without a mask, existence is enough.
    return attribute && (!mask || attribute->IsVisibleIn(*mask)) ? Make<ZYNPLMAttribute>(*attribute) : nullptr;
}

int ZYNPLMType::GetIndexAttribute(const ZYNPLMAttribute& iAttribute, ZYNPLMLookUp iMode) const
{
    const ZYNListValZYNAttributeInfos attributes = ListAttributesFor(*_type, iMode);
    const auto found = std::ranges::find(attributes, iAttribute.GetInfos().Name(), &ZYNAttributeInfos::Name);
    // Positions start at 1, which leaves 0 free for "absent": the third attribute has offset 2 and
    // gives 3. The position holds for this mode only, since another mode lists other attributes.
    return found == attributes.end() ? 0 : static_cast<int>(found - attributes.begin()) + 1;
}

ZYNUnicodeString ZYNPLMEnvironment::GetNLSName() const
{
    return _definition.displayName.IsEmpty() ? ZYNUnicodeString(_definition.id) : _definition.displayName;
}

ZYNPLMType_var ZYNPLMEnvironment::GetAuthoringType(std::string_view iModeler, std::string_view iType) const
{
    const ZYNListPtrZYNPLMType usable = GetUsableTypes(iModeler, iType);
    // List indexes start at 1, so this is the first usable type.
    return usable.IsEmpty() ? nullptr : usable[1];
}

// Follows the dictionary's order, which decides the authoring type. With no types of its own, an
// environment puts the asked type first, ahead of those derived from it. If it names just
// AeroPart, and AeroPart derives from QELReference, asking for QELReference gives AeroPart alone.
ZYNListPtrZYNPLMType ZYNPLMEnvironment::GetUsableTypes(std::string_view iModeler, std::string_view iType) const
{
    const ZYNIType_var asked = FindByNames(iModeler, iType);
    ZYNListPtrZYNPLMType usable;
    // A type is defined before those that derive from it.
    for (const ZYNIType_var& type : ZYNGlobalFunctions::GetTypeDictionary().ListTypes())
        if (type->IsKindOf(asked) && (_definition.types.IsEmpty() || _definition.types.Contains(type->Name())))
            usable.Append(ZYNPLMType::Of(type));
    return usable;
}

ZYNIPLMCompMetaDataService::ZYNIPLMCompMetaDataService() : ZYNService(ZYNLayer::PLM)
{
    std::ranges::for_each(kCoreTypes, DefineCoreType);
    DefineEnvironment({.id = kDefaultEnvironment});
}

ZYNListPtrZYNPLMType ZYNIPLMCompMetaDataService::ListTypes(std::string_view iModeler) const
{
    ZYNListPtrZYNPLMType types;
    for (const ZYNIType_var& type : ZYNGlobalFunctions::GetTypeDictionary().ListTypes()) {
        // Extension types need not derive from a core type, so they are admitted separately. Other
        // knowledge types are left out even when their package matches.
        const bool isPLMType = CoreKindOf(type) || type->GetExtensionKind() != ZYNExtensionKind::None;
        // Going through GetNames() makes a type without a package count as one of "PLMCore".
        if (isPLMType && ZYNPLMTypeId(type).GetNames().modeler == iModeler)
            types.Append(ZYNPLMType::Of(type));
    }
    return types;
}

void ZYNIPLMCompMetaDataService::DefineEnvironment(ZYNPLMEnvironmentDefinition iDefinition)
{
    // The old environment goes before the new one is added, so an id occurs once in the list. A
    // redefined environment moves to the end, and the id must be read here, before the definition
    // is moved from.
    _environments.RemoveValue(GetEnvironment(iDefinition.id));
    _environments.Append(Make<ZYNPLMEnvironment>(std::move(iDefinition)));
}

ZYNPLMEnvironment_var ZYNIPLMCompMetaDataService::GetEnvironment(std::string_view iId) const
{
    for (const ZYNPLMEnvironment_var& environment : _environments)
        if (environment->GetName() == iId)
            return environment;
    return {};
}

ZYNIPLMCompMetaDataService& ZYNPLMComponentServices::GetMetaDataService()
{
    return ZYNRuntime::Get<ZYNIPLMCompMetaDataService>();
}

ZYNUnicodeString ZYNQELNavMetadataServices::GetNLSAttName(const ZYNPLMType& iType, const ZYNString& iId)
{
    const std::optional<ZYNAttributeInfos> attribute = iType.GetKnowledgeType()->FindAttribute(iId);
    // Falling back to the id gives a caller some text to show, and keeps GetAttrAliasFromId() at
    // one name for each id, in the same order.
    return attribute ? attribute->GetNLSName() : ZYNUnicodeString(iId);
}

ZYNListValZYNUnicodeString ZYNQELNavMetadataServices::GetAttrAliasFromId(const ZYNPLMType& iType,
                                                                         const ZYNListValZYNString& iIds)
{
    ZYNListValZYNUnicodeString names;
    for (const ZYNString& id : iIds)
        names.Append(GetNLSAttName(iType, id));
    return names;
}

ZYNListValZYNString ZYNQELNavMetadataServices::GetAttrsList(const ZYNPLMType& iType, ZYNPLMLookUp iMode)
{
    ZYNListValZYNString ids;
    for (const ZYNAttributeInfos& attribute : ListAttributesFor(*iType.GetKnowledgeType(), iMode))
        ids.Append(attribute.Name());
    // The core revisions are in no mask, so a masked listing lacks them and they are added here.
    // The first test prevents duplicates when the mode already lists them, and the second skips
    // types without revisions. If Edition shows just "Name", a reference type gives Name,
    // MajorRevision, MinorRevision, and an instance type gives Name.
    for (const char* const revision :
         {ZYNQynPLMDefinitions::Attribute_majorrevision, ZYNQynPLMDefinitions::Attribute_minorrevision})
        if (!ids.Contains(revision) && iType.GetKnowledgeType()->FindAttribute(revision))
            ids.Append(revision);
    return ids;
}
