/*
 * Turns the nodes of a data file into definitions: enumerations and types go to the type
 * dictionary, environments to the metadata service, and a type's rules to the business logic
 * manager. DefineDataModel drives it, and each reader first has its node refuse unknown keys, then
 * collects a definition and hands it over whole. Type names are looked up in the dictionary as
 * they are read, so a type has to be defined before anything names it. The first problem ends the
 * reading with an exception, and what was defined before it stays defined.
 */
#include "host/DataTypes.h"

#include "host/SampleRules.h"

#include "platform/plm/Metadata.h"

#include <stdexcept>

namespace {

ZYNTypeDictionary& Dictionary()
{
    return ZYNGlobalFunctions::GetTypeDictionary();
}

/// Has what the dictionary refuses reported at the place of the definition.
template <class Definition>
void DefineAt(const DataNode& iPlace, Definition iDefine)
{
    // Only `std::invalid_argument` is turned into a failure of the node. Whatever else the
    // definition throws passes through unchanged.
    try {
        iDefine();
    } catch (const std::invalid_argument& refusal) {
        iPlace.Fail(refusal.what());
    }
}

void DefineEnumeration(const DataNode& iNode)
{
    iNode.AllowOnly({"name", "values"});
    ZYNEnumerationDefinition enumeration{.name = iNode["name"].AsName()};
    // Each turn appends to both lists, so a value and its label share a position. A missing label
    // appends an empty text, which keeps the later ones in step.
    for (const DataNode& value : iNode["values"].GetItems()) {
        value.AllowOnly({"value", "label"});
        enumeration.values.Append(value["value"].AsName());
        enumeration.displayNames.Append(value["label"].AsText());
    }
    DefineAt(iNode, [&] { Dictionary().DefineEnumeration(enumeration); });
}

/// Of a magnitude, or of a list of them.
bool IsMagnitude(const ZYNIType& iType)
{
    // The cast gives null for a type that is no list, and then the type itself is tested. For a
    // list, its element type is tested instead, one level deep.
    const auto* const list = dynamic_cast<const ZYNListType*>(&iType);
    return dynamic_cast<const ZYNIQynMagnitude*>(list ? list->GetElementType().Get() : &iType) != nullptr;
}

/// A magnitude is a text with its unit or a number in base units. A text of a number alone would be read in base
/// units, where the same text typed in a field means the field's unit.
void RequireUnit(const DataNode& iPlace, const ZYNDatum& iMagnitude)
{
    // The text "12" converts to a number and is refused. The number 12 is no text, so it passes as
    // base units, and so does an unset value.
    if (const ZYNUnicodeString* text = iMagnitude.GetIf<ZYNUnicodeString>(); text && text->ConvertToNum<double>())
        iPlace.Fail(Quoted(*text) + " has no unit: give it its unit, or a number in base units");
}

/// The same for a value of the type, or for each item of a list of them.
void RequireUnits(const DataNode& iValue, const ZYNIType& iType)
{
    if (!IsMagnitude(iType))
        return;
    // A single value is wrapped in a list of one, so that both cases share the loop. A failure in
    // a real list is reported at the item, not at the whole list.
    const bool isList = iValue.AsDatum().GetIf<ZYNDatumList>() != nullptr;
    for (const DataNode& item : isList ? iValue.GetItems() : std::vector{iValue})
        RequireUnit(item, item.AsDatum());
}

// An absent list has no items and gives an empty result.
ZYNDatumList ReadValues(const DataNode& iList, const ZYNIType& iType)
{
    ZYNDatumList values;
    for (const DataNode& item : iList.GetItems())
        values.Append(ReadValue(item, iType));
    return values;
}

ZYNList<ZYNValueLabel> ReadLabels(const DataNode& iLabels, const ZYNIType& iType)
{
    ZYNList<ZYNValueLabel> labels;
    // The keys of a JSON object are texts, so a magnitude cannot be given here as a number in base
    // units: the key "10" is refused and has to carry its unit.
    for (const ZYNUnicodeString& value : iLabels.GetKeys()) {
        if (IsMagnitude(iType))
            RequireUnit(iLabels[value], value);
        labels.Append({value, iLabels[value].AsName()});
    }
    return labels;
}

ZYNList<ZYNMask> ReadMasks(const DataNode& iList)
{
    ZYNList<ZYNMask> masks;
    for (const DataNode& mask : iList.GetItems())
        masks.Append(mask.AsOneOf<ZYNMask>({{"creation", ZYNMask::Creation},
                                            {"edition", ZYNMask::Edition},
                                            {"browse", ZYNMask::Browse},
                                            {"versionList", ZYNMask::VersionList}}));
    return masks;
}

ZYNAttributeDefinition ReadAttribute(const DataNode& iNode)
{
    iNode.AllowOnly({"name", "displayName", "type", "list", "mandatory", "readOnly", "identifier", "multiline",
                     "maxLength", "unit", "default", "helpValues", "authorizedValues", "labels", "shownIn"});
    // Read ahead of the rest because the help values, authorized values and labels below are
    // checked against it. An attribute without a type holds a string.
    const ZYNIType_var type = iNode["type"] ? ReadTypeName(iNode["type"]) : ZYNParmDictionary::StringType();
    ZYNAttributeDefinition attribute{
        .name = iNode["name"].AsName(),
        .type = type->Name(),
        .displayName = iNode["displayName"].AsText(),
        .multiValued = iNode["list"].AsBoolean(),
        .mandatory = iNode["mandatory"].AsBoolean(),
        .writable = !iNode["readOnly"].AsBoolean(),
        .identifier = iNode["identifier"].AsBoolean(),
        .multiline = iNode["multiline"].AsBoolean(),
        .maxLength = iNode["maxLength"].AsCount(),
        .unit = iNode["unit"].AsText(),
        .defaultValue = iNode["default"].AsDatum(),
        .helpValues = ReadValues(iNode["helpValues"], *type),
        .authorizedValues = ReadValues(iNode["authorizedValues"], *type),
        .valueLabels = ReadLabels(iNode["labels"], *type),
    };
    // The default is taken as it stands in the file, without ReadValue, so its units are checked
    // here. It may be a list when the attribute is multi-valued.
    RequireUnits(iNode["default"], *type);
    // Without the key, the masks that the definition starts with remain. An empty list in the file
    // replaces them with none.
    if (iNode["shownIn"])
        attribute.masks = ReadMasks(iNode["shownIn"]);
    return attribute;
}

ZYNExtensionKind ReadExtensionKind(const DataNode& iKind)
{
    // An absent node would read as an empty text, which is none of the choices below and would
    // fail.
    if (!iKind)
        return ZYNExtensionKind::None;
    return iKind.AsOneOf<ZYNExtensionKind>({{"applicative", ZYNExtensionKind::Applicative},
                                            {"technical", ZYNExtensionKind::Technical},
                                            {"deployment", ZYNExtensionKind::Deployment}});
}

void DefineType(const DataNode& iNode)
{
    iNode.AllowOnly(
        {"name", "displayName", "parent", "extension", "icon", "package", "makerDelivered", "rules", "attributes"});
    ZYNTypeDefinition type{
        .name = iNode["name"].AsName(),
        .displayName = iNode["displayName"].AsText(),
        .icon = iNode["icon"].AsText(),
        .package = iNode["package"].AsText(),
        .makerDelivered = iNode["makerDelivered"].AsBoolean(),
        .extension = ReadExtensionKind(iNode["extension"]),
    };
    // Only an extension may leave its parent out. For any other type the absent node is read all
    // the same, so that its failure names the missing parent.
    if (iNode["parent"] || type.extension == ZYNExtensionKind::None)
        type.parent = ReadTypeName(iNode["parent"])->Name();
    for (const DataNode& attribute : iNode["attributes"].GetItems())
        type.attributes.Append(ReadAttribute(attribute));
    // The dictionary comes before the rules, so a type that it refuses gets none.
    DefineAt(iNode, [&] { Dictionary().DefineType(type); });

    if (iNode["rules"])
        PLMBusinessLogicManager::Get().GetLogic(type.name) =
            iNode["rules"].AsOneOf<ZYNPLMLogic>({{"item", GetItemRules()}, {"part", GetPartRules()}});
}

void DefineEnvironment(const DataNode& iNode)
{
    iNode.AllowOnly({"id", "displayName", "types"});
    ZYNPLMEnvironmentDefinition environment{iNode["id"].AsName(), iNode["displayName"].AsText()};
    for (const DataNode& type : iNode["types"].GetItems())
        environment.types.Append(ReadTypeName(type)->Name());
    ZYNPLMComponentServices::GetMetaDataService().DefineEnvironment(std::move(environment));
}

} // namespace

// The order matters: attributes may name enumerations, and environments name types. Within the
// types, a parent has to stand above its children.
void DefineDataModel(const DataNode& iFile)
{
    for (const DataNode& enumeration : iFile["enumerations"].GetItems())
        DefineEnumeration(enumeration);
    for (const DataNode& type : iFile["types"].GetItems())
        DefineType(type);
    for (const DataNode& environment : iFile["environments"].GetItems())
        DefineEnvironment(environment);
}

// The result is not null, so callers use it without a test.
ZYNIType_var ReadTypeName(const DataNode& iName)
{
    const ZYNIType_var type = Dictionary().FindType(iName.AsName());
    if (!type)
        iName.Fail("unknown type " + Quoted(iName.AsName()));
    return type;
}

ZYNDatum ReadValue(const DataNode& iValue, const ZYNIType& iType)
{
    const std::optional<ZYNDatum> value = iType.Convert(iValue.AsDatum());
    if (!value)
        iValue.Fail(Quoted(iValue.AsDatum().ToText()) + " is no value of the type " + iType.Name());
    // Looks at the node rather than at the converted value, because only the node still has the
    // text as it was written.
    RequireUnits(iValue, iType);
    return *value;
}
