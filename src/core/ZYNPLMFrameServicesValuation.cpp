#include "core/ZYNPLMFrameServices.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/knowledge/Factories.h"
#include "platform/plm/BusinessLogic.h"
#include "platform/plm/Services.h"

namespace {

constexpr const char* kContextName = "BRContext";

/// Empty for an operation that has no name.
ZYNUnicodeString NameOf(InitOperation iOperation)
{
    switch (iOperation) {
    case InitOperation::New: return "New";
    case InitOperation::Implicit: return "Implicit";
    case InitOperation::Cloning: return "Cloning";
    case InitOperation::ImportAsNew: return "ImportAsNew";
    case InitOperation::Default: return "Default";
    case InitOperation::NewFrom: return "NewFrom";
    }
    return {};
}

void AppendIfGiven(ZYNListValZYNIQynParm_var& ioParameters, const char* iName, const ZYNUnicodeString& iText)
{
    if (!iText.IsEmpty())
        ioParameters.Append(ZYNIQynParmFactory::CreateString(iName, iText));
}

void AppendIfGiven(ZYNListValZYNIQynParm_var& ioParameters, const char* iName, const ZYNIInstance_var& iInstance)
{
    if (iInstance)
        ioParameters.Append(ZYNIQynParmFactory::CreateInstanceParameter(iInstance, iName));
}

/// Gives the proxy the usage and the discipline that its user type prescribes.
void ApplyUserType(const ZYNIInstance_var& ioProxy, const ZYNString& iUserType)
{
    const ZYNPLMValues prescribed = ZYNPLMOldNewServices::getUserTypeQynInstance(iUserType);
    for (const char* attribute : {"V_usage", "V_discipline"}) {
        const auto value = prescribed.find(attribute);
        if (value != prescribed.end() && !value->second.ToText().IsEmpty())
            ioProxy->AddDynamicAttribute(attribute, ZYNParmDictionary::StringType(),
                                         ZYNIQynParmFactory::CreateString(attribute, value->second.ToText()));
    }
}

/// The extension type that the proxy has the attribute from; empty for one of its own type.
ZYNIType_var ExtensionTypeOwning(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iAttribute)
{
    const auto attribute = ZYNQynSharedServices::FindAttributeAndTypeFromNameAndObject(iAttribute, iProxy);
    return attribute && attribute->type != iProxy->Type() ? attribute->type : nullptr;
}

} // namespace

ZYNStatus ZYNPLMFrameServices::Initialize(const ZYNIInstance_var& ioProxy, const ZYNIInstance_var& iCopiedFrom,
                                          const ZYNIInstance_var& iCoupled, const ZYNString& iUserType,
                                          const ZYNString& iCoupledUserType, InitOperation iOperation,
                                          const ZYNUnicodeString& iCloningString)
{
    if (!ioProxy)
        return E_INVALIDARG;

    const bool newerRoute = ZYNPLMNewUILevel::NewPLMNewUI();
    const ZYNUnicodeString operation = NameOf(iOperation);

    ZYNListValZYNIQynParm_var parameters = {
        ZYNIQynParmFactory::CreateString("IdString", ZYNPLMMngtBLServices::GetPrefixAndSuffix())};
    if (!newerRoute) {
        AppendIfGiven(parameters, "UserType", iUserType);
        AppendIfGiven(parameters, "CoupledRefUserType", iCoupledUserType);
    }
    if (iOperation == InitOperation::Cloning)
        AppendIfGiven(parameters, "IdCloningString", iCloningString);
    AppendIfGiven(parameters, "CopyFrom", iCopiedFrom);
    AppendIfGiven(parameters, "CoupledRef", iCoupled);

    ZYNError::ZYNCleanLastError();
    if (newerRoute) {
        if (operation.IsEmpty())
            return S_OK;
        return ZYNQynPLMNavServices::InitializeProxyWithBusinessLogic(ioProxy, {operation, parameters});
    }

    ApplyUserType(ioProxy, iUserType);
    return PLMBusinessLogicManager::GetBusinessLogicAccess<PLMIBLIdentificationInitialization>().Initialize(
        ZYNBRExecutionServices::CreateContext(kContextName, operation, parameters), ioProxy);
}

ZYNStatus ZYNPLMFrameServices::Initialize(const ZYNIInstance_var& ioProxy, const ZYNIInstance_var& iCopiedFrom,
                                          const ZYNIInstance_var& iCoupled, InitOperation iOperation,
                                          const ZYNUnicodeString& iCloningString)
{
    return Initialize(ioProxy, iCopiedFrom, iCoupled, {}, {}, iOperation, iCloningString);
}

ZYNStatus ZYNPLMFrameServices::Initialize(const ZYNIInstance_var& ioProxy, const ZYNIInstance_var& iCopiedFrom,
                                          const ZYNIInstance_var& iCoupled, const ZYNUnicodeString& iCloningString)
{
    return Initialize(ioProxy, iCopiedFrom, iCoupled, InitOperation::Cloning, iCloningString);
}

ZYNStatus ZYNPLMFrameServices::Propagate(const ZYNIInstance_var& ioProxy, bool iValuation,
                                         const ZYNUnicodeString& /*iMode*/, const ZYNUnicodeString& iAttribute,
                                         const ZYNIType_var& iType)
{
    if (!ioProxy || (iValuation && iAttribute.IsEmpty()))
        return E_INVALIDARG;

    const ZYNIInstance_var context = ZYNBRExecutionServices::CreateContext(
        kContextName, {},
        {ZYNIQynParmFactory::CreateString("EditAttributeId", iAttribute),
         ZYNIQynParmFactory::CreateString("PropagationMode", iValuation ? "Valuation" : "Edition")});

    ZYNError::ZYNCleanLastError();
    PLMBusinessLogicManager::GetBusinessLogicAccess<PLMIBLAttributesPropagation>().Propagate(
        context, ioProxy, iType ? iType : ExtensionTypeOwning(ioProxy, iAttribute));
    return S_OK;
}

ZYNStatus ZYNPLMFrameServices::SetContext(ZYNIPLMComponent* iComponent, const ZYNIInstance_var& ioProxy)
{
    if (!iComponent || !ioProxy)
        return E_FAIL;

    for (const ZYNAttributeInfos& attribute :
         ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(ioProxy, ZYNMask::Edition))
        if (const ZYNIValue_var value = ioProxy->GetValue(attribute.Name()); value && value->GetMagnitude())
            value->SetContext(iComponent);
    return S_OK;
}

ZYNStatus ZYNPLMFrameServices::CommitObject(ZYNIPLMComponent* iComponent, const ZYNIInstance_var& /*iProxy*/)
{
    return iComponent ? S_OK : E_INVALIDARG;
}
