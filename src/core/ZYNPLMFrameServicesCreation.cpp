#include "core/ProxyGeneration.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/knowledge/Factories.h"
#include "platform/plm/BusinessLogic.h"
#include "platform/plm/Services.h"

namespace {

constexpr const char* kDiscipline = "V_discipline";

void OpenToUsers(ZYNIQynParm& ioValue)
{
    if (ioValue.GetUserAccess() == ZYNUserAccess::ReadOnly)
        ioValue.SetUserAccess(ZYNUserAccess::ReadWrite);
    if (ioValue.IsReadOnly())
        ioValue.SetReadOnly(false);
}

/// The help values or else, but for a list, the only values that the attribute takes. They are data rather than
/// texts, so that a number is written whole and a dimension in base units.
ZYNDatumList ProposedValues(const ZYNAttributeInfos& iAttribute)
{
    if (const ZYNDatumList& help = iAttribute.GetDefinition().helpValues; !help.IsEmpty())
        return help;
    if (iAttribute.Type()->IsKindOf(ZYNParmDictionary::ListType()))
        return {};
    const ZYNDatumList& authorized = iAttribute.GetAuthorizedValues(ZYNMask::Creation);
    return authorized.IsEmpty() ? ToData(iAttribute.Type()->GetValues()) : authorized;
}

/// A value that the caller gave stays; otherwise the default comes before the first proposed value.
void GiveFirstValue(const ZYNAttributeInfos& iAttribute, ZYNIQynParm& ioValue, ZYNListValZYNString& ioInitialised)
{
    const auto write = [&](const ZYNDatum& iValue) {
        ioValue.Valuate(iValue);
        ioInitialised.Append(iAttribute.Name());
    };

    if (ioValue.IsSet()) {
        if (iAttribute.Name() != kDiscipline)
            ioInitialised.Append(iAttribute.Name());
    } else if (iAttribute.GetDefaultValue().IsSet()) {
        write(iAttribute.GetDefaultValue());
    } else if (const ZYNDatumList proposed = ProposedValues(iAttribute); !proposed.IsEmpty()) {
        write(proposed[1]);
    }
}

/// Gives the names of the attributes that start with a value.
ZYNListValZYNString InitialiseForCreation(const ZYNIInstance_var& ioProxy, ModeCode iMode)
{
    if (iMode != ModeCode::Creation)
        return {};

    const bool givesValues = ZYNPLMFrameServices::GetNewAttributeEditionActivation();
    ZYNListValZYNString initialised;
    for (const ZYNAttributeInfos& attribute :
         ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(ioProxy, ioProxy->Type(), ZYNMask::Creation)) {
        ZYNIQynParm& value = *ioProxy->GetValue(attribute.Name());
        if (attribute.IsWritable() || attribute.Name() == "V_PrimaryType")
            OpenToUsers(value);
        if (givesValues)
            GiveFirstValue(attribute, value, initialised);
    }
    return initialised;
}

/// The listener was not there when the first values were written, so it is told of them afterwards.
void StartListening(const ZYNIInstance_var& iProxy, const ZYNListValZYNString& iInitialised, ModeCode iMode,
                    ZYNPLMProxyListener*& ioListener)
{
    using enum Event;
    AttachListener(
        iProxy,
        {CheckAttributesModification, AttributesFinalize, DisplayAttributesErrors, InitializeProxy, UpdateStatusUI},
        iMode, ioListener);
    RunEvent(iProxy, CheckAttributesModification);
    for (const ZYNString& name : iInitialised)
        iProxy->NotifyValueChanged(name);
}

/// Those of the values that are parameters for attributes of the type, each renamed after its attribute.
ZYNListValZYNIQynParm_var NameParameters(const ZYNPLMType& iType, const ZYNListValZYNString& iNames,
                                         const ZYNListValZYNBaseUnknown_var& iValues)
{
    ZYNListValZYNIQynParm_var parameters;
    for (int position = 1; position <= iNames.Size(); ++position) {
        const auto parameter = As<ZYNIQynParm>(iValues[position]);
        if (!parameter || !iType.GetAttribute(ZYNPLMLookUp::All, iNames[position]))
            continue;
        parameter->Rename(iNames[position]);
        parameters.Append(parameter);
    }
    return parameters;
}

void AddText(const char* iName, const ZYNUnicodeString& iText, ZYNIDynamicAttributes& ioInstance)
{
    ioInstance.AddDynamicAttribute(iName, ZYNParmDictionary::StringType(),
                                   ZYNQynGlobalFunctions::GetVolatileFactory().CreateString(iName, iText));
}

/// The discipline that a fresh instance of the type has.
std::optional<ZYNUnicodeString> DisciplineOf(const ZYNIType_var& iType)
{
    return ZYNQynObjectAttrReadServices::GetValueAsString(
        ZYNBRGlobalFunctions::GetBRExecutionServicesLevel1().CreateVolatileInstance(iType), kDiscipline);
}

} // namespace

ZYNIInstance_var ZYNPLMFrameServices::CreateInstance(const ZYNPLMType_var& iType, const ZYNListValZYNString& iNames,
                                                     const ZYNListValZYNBaseUnknown_var& iValues)
{
    if (!iType || iNames.Size() != iValues.Size())
        return {};

    const ZYNIType_var type = ZYNGlobalFunctions::GetTypeDictionary().FindType(iType->GetId());
    const ZYNIInstance_var instance = ZYNQynGlobalFunctions::GetVolatileExpressionFactory().CreateInstance(
        type ? type : ZYNParmDictionary::ObjectType(), "CurrentCreatedObject", NameParameters(*iType, iNames, iValues));

    AddText("CustoType", instance->Type()->Name(), *instance);
    if (!instance->FindAttribute(kDiscipline))
        if (const std::optional<ZYNUnicodeString> discipline = DisciplineOf(type))
            AddText(kDiscipline, *discipline, *instance);
    return instance;
}

ZYNStatus ZYNPLMFrameServices::GenerateProxy(const ZYNPLMType_var& iType, const ZYNListValZYNString& iNames,
                                             const ZYNListValZYNBaseUnknown_var& iValues, ModeCode iMode,
                                             ZYNIInstance_var& oProxy, ZYNPLMProxyListener*& ioListener)
{
    if (oProxy)
        return S_OK;
    if (iNames.Size() != iValues.Size())
        return E_FAIL;
    if (!iType)
        return S_OK;

    oProxy = ZYNBRGlobalFunctions::GetBRExecutionServicesLevel1().CreateVolatileInstance(
        ZYNGlobalFunctions::GetTypeDictionary().FindType(iType->GetId()));
    if (!oProxy)
        return E_FAIL;

    const ZYNListValZYNString initialised = InitialiseForCreation(oProxy, iMode);
    for (int position = 1; position <= iNames.Size(); ++position)
        if (const auto parameter = As<ZYNIQynParm>(iValues[position]))
            oProxy->SetValue(iNames[position], parameter);
    StartListening(oProxy, initialised, iMode, ioListener);
    return S_OK;
}

ZYNStatus ZYNPLMFrameServices::GenerateProxy(const ZYNIType_var& iType, ModeCode iMode, ZYNIInstance_var& oProxy,
                                             ZYNPLMProxyListener*& ioListener,
                                             const ZYNListValZYNIQynParm_var* iParameters)
{
    if (!iType)
        return E_INVALIDARG;
    if (oProxy)
        return S_OK;

    oProxy = ZYNQynPLMNavServices::CreatePLMProxyFromTypeAndEnvironment(
        iType, iParameters ? *iParameters : ZYNListValZYNIQynParm_var());
    StartListening(oProxy, InitialiseForCreation(oProxy, iMode), iMode, ioListener);
    return S_OK;
}
