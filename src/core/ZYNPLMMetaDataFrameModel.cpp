#include "core/ZYNPLMMetaDataFrameModel.h"

#include "core/OlderFrameModel.h"
#include "core/ZYNPLMFrameServices.h"

namespace {

template <class... Arguments>
ZYNPLMFrameModel_var ModelOfThisEdition(const Arguments&... iArguments)
{
    if (ZYNPLMFrameServices::GetNewAttributeEditionActivation())
        return Make<ZYNPLMProxyFrameModel>(iArguments...);
    return Make<OlderFrameModel>(iArguments...);
}

} // namespace

ZYNPLMMetaDataFrameModel::ZYNPLMMetaDataFrameModel(ZYNPLMProxyFrameModel* iModel)
    : _model(iModel ? ZYNPLMFrameModel_var(iModel)
                    : Make<OlderFrameModel>(static_cast<ZYNIAdpType*>(nullptr), ZYNListValZYNBaseUnknown_var()))
{}

ZYNPLMMetaDataFrameModel::ZYNPLMMetaDataFrameModel(const ZYNIType_var& iType, const ZYNUnicodeString& iMode,
                                                   const ZYNListValZYNIQynParm_var* iParameters)
    : _model(Make<ZYNPLMProxyFrameModel>(iType, iMode, iParameters))
{}

ZYNPLMMetaDataFrameModel::ZYNPLMMetaDataFrameModel(ZYNBaseUnknown* iComponent, const ZYNListValZYNString& iIds,
                                                   const ZYNListValZYNUnicodeString& iAliases,
                                                   const ZYNListValZYNBaseUnknown_var& iValues,
                                                   const ZYNString& iTypeName)
{
    if (!iTypeName.IsEmpty() && ZYNPLMFrameServices::GetNewAttributeEditionActivation())
        _model = Make<ZYNPLMProxyFrameModel>(iComponent, iTypeName);
    else
        _model = ModelOfThisEdition(iComponent, iIds, iAliases, iValues);
}

ZYNPLMMetaDataFrameModel::ZYNPLMMetaDataFrameModel(ZYNBaseUnknown* iComponent,
                                                   const ZYNListValZYNBaseUnknown_var& iValues,
                                                   const ZYNRawCollint& iMultiValuedFlags)
{
    if (ZYNPLMFrameServices::GetNewAttributeEditionActivation())
        _model = Make<ZYNPLMProxyFrameModel>(iComponent, ZYNString());
    else
        _model = Make<OlderFrameModel>(iComponent, iValues, iMultiValuedFlags);
}

ZYNPLMMetaDataFrameModel::ZYNPLMMetaDataFrameModel(ZYNIAdpType* iType, const ZYNListValZYNBaseUnknown_var& iValues)
    : _model(ModelOfThisEdition(iType, iValues))
{}

ZYNPLMMetaDataFrameModel::ZYNPLMMetaDataFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName,
                                                   const ZYNUnicodeString& iMode,
                                                   const ZYNListValZYNBaseUnknown_var& iValues,
                                                   const ZYNString& iEnvironment)
    : _model(ModelOfThisEdition(iTypeName, iCustoTypeName, iMode, iValues, iEnvironment))
{}

ZYNPLMMetaDataFrameModel::ZYNPLMMetaDataFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName,
                                                   const ZYNUnicodeString& iMode, const ZYNListValZYNString& iIds,
                                                   const ZYNListValZYNUnicodeString& iAliases,
                                                   const ZYNListValZYNString& iIdentificationIds,
                                                   const ZYNListValZYNString& iMandatoryIds,
                                                   const ZYNListValZYNBaseUnknown_var& iValues,
                                                   const ZYNString& iEnvironment)
    : _model(ModelOfThisEdition(iTypeName, iCustoTypeName, iMode, iIds, iAliases, iIdentificationIds, iMandatoryIds,
                                iValues, iEnvironment))
{}

ZYNStatus ZYNPLMMetaDataFrameModel::GetPLMType(ZYNPLMType*& oType) const
{
    return _model->GetPLMType(oType);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment) const
{
    return _model->GetLocalEnvironment(oEnvironment);
}

ZYNStatus ZYNPLMMetaDataFrameModel::SetLocalEnvironment(ZYNIAdpEnvironment* iEnvironment)
{
    return _model->SetLocalEnvironment(iEnvironment);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetProxy(ZYNIInstance_var& oProxy) const
{
    return _model->GetProxy(oProxy);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetProxyListenner(ZYNPLMProxyListener*& oListener) const
{
    return _model->GetProxyListenner(oListener);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetListOfAttributes(ZYNListValZYNString& oNames)
{
    return _model->GetListOfAttributes(oNames);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetListOfMandatoryAttributes(ZYNListValZYNString& oNames)
{
    return _model->GetListOfMandatoryAttributes(oNames);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetListOfIdentificationAttributes(ZYNListValZYNString& ioNames)
{
    return _model->GetListOfIdentificationAttributes(ioNames);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetListOfModifiedAttributes(ZYNListValZYNString& oNames)
{
    return _model->GetListOfModifiedAttributes(oNames);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetListOfModifiedMVAAttr(ZYNRawCollint& oFlags) const
{
    return _model->GetListOfModifiedMVAAttr(oFlags);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetListOfAttrAlias(ZYNListValZYNUnicodeString& oAliases) const
{
    return _model->GetListOfAttrAlias(oAliases);
}

ZYNStatus ZYNPLMMetaDataFrameModel::SetPLMAttrValue(const ZYNString& iName, const ZYNIQynParm_var& iValue, bool iFlag)
{
    return _model->SetPLMAttrValue(iName, iValue, iFlag);
}

ZYNStatus ZYNPLMMetaDataFrameModel::SetPLMAttributeValue(const ZYNString& iName, const ZYNIQynInst_var& iValue,
                                                         bool iFlag)
{
    return _model->SetPLMAttributeValue(iName, iValue, iFlag);
}

ZYNStatus ZYNPLMMetaDataFrameModel::SetPLMAttrPermission(const ZYNString& iName, AttrPermission iPermission)
{
    return _model->SetPLMAttrPermission(iName, iPermission);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetPLMAttrValue(const ZYNString& iName, ZYNIQynParm_var& oValue)
{
    return _model->GetPLMAttrValue(iName, oValue);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetPLMDefaultValues(ZYNListValZYNBaseUnknown_var& ioValues)
{
    return _model->GetPLMDefaultValues(ioValues);
}

void ZYNPLMMetaDataFrameModel::GetChanges(const ZYNRawCollint& iModifiedFlags,
                                          const ZYNListValZYNBaseUnknown_var& iValues)
{
    _model->GetChanges(iModifiedFlags, iValues);
}

ZYNStatus ZYNPLMMetaDataFrameModel::SetInvalidPLMAttr(const ZYNUnicodeString& iName)
{
    return _model->SetInvalidPLMAttr(iName);
}

ZYNStatus ZYNPLMMetaDataFrameModel::CheckValidity(ZYNListValZYNString& oNames)
{
    return _model->CheckValidity(oNames);
}

ZYNStatus ZYNPLMMetaDataFrameModel::ControlValidity(ZYNListValZYNString& oNames)
{
    return _model->ControlValidity(oNames);
}

ZYNStatus ZYNPLMMetaDataFrameModel::FinalizeValidity()
{
    return _model->FinalizeValidity();
}

ZYNStatus ZYNPLMMetaDataFrameModel::AddAssociatedStatusVisu(ZYNDialog* iLight)
{
    return _model->AddAssociatedStatusVisu(iLight);
}

ZYNStatus ZYNPLMMetaDataFrameModel::GetAssociatedStatusVisu(ZYNDialog*& ioLight) const
{
    return _model->GetAssociatedStatusVisu(ioLight);
}
