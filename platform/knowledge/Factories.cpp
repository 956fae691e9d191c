#include "platform/knowledge/Factories.h"

ZYNIInstance_var ZYNIQynExpressionFactory::CreateInstance(const ZYNIType_var& iType, const ZYNUnicodeString& iName,
                                                          const ZYNListValZYNIQynParm_var& iParameters)
{
    return iType ? Make<ZYNIInstance>(iType, iName, iParameters) : nullptr;
}

void ZYNQynGlobalFunctions::InitializeLiteralsEnvironment()
{
    ZYNGlobalFunctions::GetTypeDictionary();
}

ZYNIInstance_var ZYNKwePLMCustomizationServices::CreateVolatileInstanceFromInstance(const ZYNIInstance_var& iInstance,
                                                                                    const ZYNIType_var& iType,
                                                                                    bool iWithExtensions)
{
    return iInstance ? iInstance->CreateVolatileCopy(iType, iWithExtensions) : nullptr;
}

ZYNStatus ZYNKwePLMCustomizationServices::ExtendProxyWithType(const ZYNIInstance_var& iProxy, const ZYNIType_var& iType)
{
    return iProxy ? iProxy->AddExtensionType(iType) : E_INVALIDARG;
}

ZYNIInstance_var ZYNBRExecutionServices::CreateVolatileCopy(const ZYNIInstance_var& iInstance,
                                                            const ZYNIType_var& iType)
{
    return ZYNKwePLMCustomizationServices::CreateVolatileInstanceFromInstance(iInstance, iType, false);
}

ZYNIInstance_var ZYNBRExecutionServices::CreateVolatileInstance(const ZYNIType_var& iType)
{
    return ZYNIQynExpressionFactory::CreateInstance(iType, {});
}

ZYNIInstance_var ZYNBRExecutionServices::GetDefaultValues(const ZYNIType_var& iType)
{
    ZYNIInstance_var defaults = CreateVolatileInstance(iType);
    if (defaults)
        for (const ZYNAttributeInfos& attribute : iType->ListAttributes())
            defaults->SetContent(attribute.Name(), attribute.GetDefaultValue());
    return defaults;
}

ZYNIInstance_var ZYNBRExecutionServices::CreateContext(const ZYNUnicodeString& iName,
                                                       const ZYNUnicodeString& iOperation,
                                                       const ZYNListValZYNIQynParm_var& iParameters)
{
    ZYNListValZYNIQynParm_var parameters = iParameters;
    parameters.Append(ZYNIQynParmFactory::CreateString(kOperationId, iOperation));
    return Make<ZYNIInstance>(ZYNParmDictionary::ObjectType(), iName, parameters);
}
