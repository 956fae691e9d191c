/*
 * Turns a component into the models that an attribute frame displays: a main one for its own
 * attributes and one for each extension. BuildFrameModels gets a mask of attributes for the
 * component's type, reads the component through it, and passes the readers to the two model
 * builders. DescribeExtension supplies an extension's label and attribute lists from the metadata
 * alone, without reading values.
 */
#include "navigator_editors/ZYNImmComponentId.h"

#include "platform/plm/NavigatorServices.h"

namespace {

void MarkWritable(const ZYNPLMType& iType, ZYNPLMLookUp iMode, const ZYNListValZYNBaseUnknown_var& ioValues)
{
    // Access is only ever raised: a value whose attribute is not found or not writable keeps what
    // it has.
    for (const ZYNBaseUnknown_var& value : ioValues) {
        const ZYNIQynParm_var parameter = As<ZYNIQynParm>(value);
        if (const ZYNPLMAttribute_var attribute = iType.GetAttribute(iMode, parameter->Name());
            attribute && attribute->IsWriteEnable())
            parameter->SetUserAccess(ZYNUserAccess::ReadWrite);
    }
}

/// Empty when the values cannot be listed.
ZYNPLMMetaDataFrameModel_var BuildMainModel(const ZYNIPLMComponent_var& iComponent,
                                            const ZYNIQELNavObjAttrRead_var& iReader,
                                            const ZYNQELNavInfoAttrMask& iMask, ZYNPLMLookUp iMode)
{
    const std::optional<ZYNPLMListedValues> listed =
        ZYNPLMNavPropertiesServices::ListAttributeValues(iReader, iMask.attributes);
    if (!listed)
        return {};

    // Comes before the model is made, which thus receives the values with their access set.
    MarkWritable(*ZYNPLMType::GetPLMTypeFromAdpType(iComponent->GetAdpType()), iMode, listed->values);
    return Make<ZYNPLMMetaDataFrameModel>(iComponent->GetImpl(), listed->values, listed->multiValuedFlags);
}

ZYNImmComponentId::Extension BuildExtension(const ZYNString& iName, const ZYNIQELNavObjAttrRead_var& iReader,
                                            ZYNPLMLookUp iMode)
{
    ZYNUnicodeString label;
    ZYNListValZYNString ids;
    ZYNListValZYNUnicodeString labels;
    ZYNList<ZYNPLMAttributeType> types;
    ZYNImmComponentId::DescribeExtension(iName, iMode, label, ids, labels, types);

    // An extension whose values cannot be listed still gets its model, with identifiers and labels
    // but no values. The main model is stricter and stays empty in that case.
    const ZYNPLMListedValues listed =
        ZYNPLMNavPropertiesServices::ListAttributeValues(iReader, ids).value_or(ZYNPLMListedValues());
    return {.name = iName,
            .label = label,
            .model = Make<ZYNPLMMetaDataFrameModel>(iReader->GetImpl(), ids, labels, listed.values, iName),
            .component = As<ZYNIPLMComponent>(iReader)};
}

ZYNPLMType_var FindType(std::string_view iModeler, std::string_view iName)
{
    for (const ZYNPLMType_var& type : ZYNPLMComponentServices::GetMetaDataService().ListTypes(iModeler))
        if (type->GetTypeId().GetNames().type == iName)
            return type;
    return {};
}

} // namespace

// Adds to the extensions it is given and does not clear them, so a second call with the same list
// appends to the first one's.
ZYNStatus ZYNImmComponentId::BuildFrameModels(const ZYNIPLMComponent_var& iComponent, ZYNPLMLookUp iMode,
                                              ZYNList<Extension>& ioExtensions,
                                              ZYNPLMMetaDataFrameModel_var& oMainModel, ZYNPLMCEStamp& oStamp)
{
    const std::optional<ZYNQELNavInfoAttrMask> mask =
        ZYNQELNavToolbox::BuildQELNavMask(ZYNQELNavPLMServices::GetPLMTypeId(iComponent), iMode);
    if (!mask)
        return E_FAIL;

    const ZYNQELNavInfo info = ZYNQELNavGenericServices::GetPLMInfo(iComponent, *mask);
    if (info.error)
        return ZYNError::GetReturn(ZYNErrorType::Critical, info.error);

    // From here on the outputs are filled even if the main model turns out empty and the result is
    // E_FAIL; the earlier returns leave them untouched.
    oStamp = info.stamp;
    oMainModel = BuildMainModel(iComponent, info.reader, *mask, iMode);
    // Names and readers run in parallel, counted from 1.
    for (int entry = 1; entry <= info.entryNames.Size(); ++entry)
        ioExtensions.Append(BuildExtension(info.entryNames[entry], info.entryReaders[entry], iMode));
    return oMainModel ? S_OK : E_FAIL;
}

ZYNStatus ZYNImmComponentId::DescribeExtension(const ZYNString& iName, ZYNPLMLookUp iMode, ZYNUnicodeString& oLabel,
                                               ZYNListValZYNString& ioIds, ZYNListValZYNUnicodeString& ioLabels,
                                               ZYNList<ZYNPLMAttributeType>& ioTypes)
{
    // The name has the form modeler, separator, type: "A::B" looks for type B among those of
    // modeler A. "AB" has no separator and "::B" no modeler, so both fail.
    constexpr std::string_view kSeparator = "::";
    const ZYNUnicodeString name = iName;
    const std::optional<ZYNUnicodeString> typeName = name.After(kSeparator);
    const ZYNPLMType_var type =
        typeName && !name.StartsWith(kSeparator) ? FindType(name.Before(kSeparator), *typeName) : nullptr;
    if (!type)
        return E_FAIL;

    oLabel = ZYNQELNavMetadataServices::GetNLSTypeName(*type);
    // The three lists grow in step, so that one position describes one attribute. A failure has
    // returned before this and adds nothing.
    for (const ZYNPLMAttribute_var& attribute : type->ListAttributes(iMode)) {
        ioIds.Append(attribute->GetId());
        ioLabels.Append(ZYNQELNavMetadataServices::GetNLSAttName(*type, attribute->GetId()));
        ioTypes.Append(attribute->GetAttributeType());
    }
    return S_OK;
}
