#include "core/ZYNPLMProxyFrameModel.h"

#include "core/InternalAttributes.h"
#include "core/Switches.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/dialogs/Dialog.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Services.h"

namespace {

template <class Predicate>
ZYNListValZYNString NamesOf(const ZYNListValZYNAttributeInfos& iAttributes, Predicate iIsListed)
{
    ZYNListValZYNString names;
    for (const ZYNAttributeInfos& attribute : iAttributes)
        if (iIsListed(attribute))
            names.Append(attribute.Name());
    return names;
}

ZYNListValZYNString ListWritableAttributes(const ZYNIInstance_var& iProxy)
{
    return NamesOf(ZYNQynPLMNavPublicServices::ListAttributesFromObject(ZYNAttributeFilter::All, iProxy),
                   [&](const ZYNAttributeInfos& iAttribute) {
                       return iProxy->GetValue(iAttribute.Name())->GetUserAccess() == ZYNUserAccess::ReadWrite;
                   });
}

ZYNListValZYNString ListShownAttributes(const ZYNIInstance_var& iProxy, ZYNMask iMask)
{
    const bool isExtended = TextOf(iProxy, Internal::kExtendedProxyStatus) == Internal::kExtended;
    return NamesOf(isExtended ? ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iProxy, iMask)
                              : ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iProxy, {}, iMask),
                   [](const ZYNAttributeInfos& iAttribute) { return !Internal::IsInternal(iAttribute.Name()); });
}

/// Whether the new value stands for no date, which compares as the time 0.
bool ClearsDate(const ZYNIQynParm& iOld, const ZYNIQynParm& iNew)
{
    return iOld.Type()->IsKindOf(ZYNParmDictionary::DateType()) && (!iNew.IsSet() || iNew.AsString() == "NULL");
}

} // namespace

ZYNPLMProxyFrameModel::ZYNPLMProxyFrameModel(const ZYNIType_var& iType, const ZYNUnicodeString& iMode,
                                             const ZYNListValZYNIQynParm_var* iParameters)
{
    _mode = CodeOfMode(iMode);
    if (_mode == ModeCode::Creation)
        ZYNPLMFrameServices::GenerateProxy(iType, _mode, _proxy, InOut(_pListener), iParameters);
}

ZYNPLMProxyFrameModel::ZYNPLMProxyFrameModel(ZYNBaseUnknown* iComponent, const ZYNListValZYNString& /*iIds*/,
                                             const ZYNListValZYNUnicodeString& /*iAliases*/,
                                             const ZYNListValZYNBaseUnknown_var& /*iValues*/)
{
    GenerateFromComponent(iComponent, {}, /*iWithExtensions=*/false);
}

ZYNPLMProxyFrameModel::ZYNPLMProxyFrameModel(ZYNBaseUnknown* iComponent, const ZYNString& iTypeName)
{
    GenerateFromComponent(iComponent, iTypeName, /*iWithExtensions=*/iTypeName.IsEmpty());
}

ZYNPLMProxyFrameModel::ZYNPLMProxyFrameModel(ZYNIAdpType* /*iType*/, const ZYNListValZYNBaseUnknown_var& /*iValues*/) {}

ZYNPLMProxyFrameModel::ZYNPLMProxyFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName,
                                             const ZYNUnicodeString& iMode, const ZYNListValZYNBaseUnknown_var& iValues,
                                             const ZYNString& iEnvironment)
    : ZYNPLMFrameModel(iTypeName, iCustoTypeName, iMode, iValues, iEnvironment)
{
    if (_mode == ModeCode::Creation)
        StartCreation();
    else
        SupplyMissingValues();
}

ZYNPLMProxyFrameModel::ZYNPLMProxyFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName,
                                             const ZYNUnicodeString& iMode, const ZYNListValZYNString& iIds,
                                             const ZYNListValZYNUnicodeString& iAliases,
                                             const ZYNListValZYNString& /*iIdentificationIds*/,
                                             const ZYNListValZYNString& /*iMandatoryIds*/,
                                             const ZYNListValZYNBaseUnknown_var& iValues, const ZYNString& iEnvironment)
    : ZYNPLMFrameModel(iTypeName, iCustoTypeName, iMode, iValues, iEnvironment)
{
    _listOfAttrAlias = iAliases;
    if (_mode == ModeCode::Creation) {
        StartCreation();
    } else if (_mode == ModeCode::Edition) {
        GetPLMDefaultProxy(iIds, iValues);
        _listOfAttrIDs = iIds;
        SupplyMissingValues();
    }
}

ZYNPLMProxyFrameModel::~ZYNPLMProxyFrameModel()
{
    // Others may still hold the proxies or their listeners.
    ZYNPLMFrameServices::RemoveListenner(_valuesProxy, _pValuesListener.Get());
    ZYNPLMFrameServices::RemoveListenner(_proxy, _pListener.Get());
    ZYNPLMFrameServices::DetachProxy(_proxy);
}

void ZYNPLMProxyFrameModel::GenerateFromComponent(ZYNBaseUnknown* iComponent, const ZYNString& iTypeName,
                                                  bool iWithExtensions)
{
    const auto component = As<ZYNIPLMComponent>(iComponent);
    if (!component)
        return;

    _mode = ModeCode::Edition;
    ZYNPLMFrameServices::GenerateProxyFromComponent(component, _mode, _proxy, InOut(_pListener),
                                                    iTypeName.IsEmpty() ? nullptr : &iTypeName, /*iNotInSession=*/true,
                                                    /*iCompleteNavigation=*/true, /*iRunCheck=*/true, iWithExtensions);
    // The switch asks for the component never to be released.
    if (Switch::ActivateVelquistfixInZYNPLMProxyFrameModel)
        component->AddRef();
}

void ZYNPLMProxyFrameModel::StartCreation()
{
    GetPLMDefaultProxy({}, {});
    SetParticularValues();
}

void ZYNPLMProxyFrameModel::SupplyMissingValues()
{
    if (_listOfAttrValues.IsEmpty())
        InitPLMAttrValues(_valuesProxy, _pValuesListener);
}

ZYNStatus ZYNPLMProxyFrameModel::GetPLMDefaultProxy(const ZYNListValZYNString& iIds,
                                                    const ZYNListValZYNBaseUnknown_var& iValues)
{
    if (iIds.Size() != iValues.Size())
        return GetPLMDefaultProxy({}, {});
    return ZYNPLMFrameServices::GenerateProxy(_pPLMType, iIds, iValues, _mode, _proxy, InOut(_pListener));
}

void ZYNPLMProxyFrameModel::SetParticularValues()
{
    if (const ZYNIValue_var primaryType = ZYNQynObjectAttrReadServices::GetValue(_proxy, "V_PrimaryType"))
        primaryType->SetUserAccess(ZYNUserAccess::ReadWrite);
}

// The proxy and its listener

ZYNStatus ZYNPLMProxyFrameModel::GetProxy(ZYNIInstance_var& oProxy) const
{
    oProxy = _proxy;
    return S_OK;
}

ZYNStatus ZYNPLMProxyFrameModel::GetProxyListenner(ZYNPLMProxyListener*& oListener) const
{
    oListener = _pListener.Get();
    return S_OK;
}

ZYNPLMFrameModel::ListenedProxy ZYNPLMProxyFrameModel::GetCheckedProxy() const
{
    return _pListener ? ListenedProxy{_proxy, _pListener} : ListenedProxy{_valuesProxy, _pValuesListener};
}

ZYNStatus ZYNPLMProxyFrameModel::GetAssociatedStatusVisu(ZYNDialog*& ioLight) const
{
    ZYNCommand* widget = nullptr;
    if (_pListener)
        _pListener->GetAssociatedStatusVisu(_proxy, widget);
    if (const auto light = As<ZYNDialog>(widget))
        ioLight = light.Get();
    return S_OK;
}

// Lists

ZYNStatus ZYNPLMProxyFrameModel::GetListOfAttributes(ZYNListValZYNString& oNames)
{
    oNames = _mode == ModeCode::Creation ? ListWritableAttributes(_proxy) : ListShownAttributes(_proxy, MaskOf(_mode));
    return S_OK;
}

ZYNStatus ZYNPLMProxyFrameModel::GetListOfMandatoryAttributes(ZYNListValZYNString& oNames)
{
    // An attribute named as internal is on no page, so nobody could give it a value.
    oNames = NamesOf(ZYNQynPLMNavPublicServices::ListFilteredAttributesFromMaskAndObject(_proxy, MaskOf(_mode)),
                     [](const ZYNAttributeInfos& iAttribute) {
                         return iAttribute.IsMandatory() && !Internal::IsInternal(iAttribute.Name());
                     });
    return S_OK;
}

ZYNStatus ZYNPLMProxyFrameModel::GetListOfIdentificationAttributes(ZYNListValZYNString& ioNames)
{
    for (const ZYNAttributeInfos& attribute :
         ZYNQynPLMNavPublicServices::ListAttributesFromObject(ZYNAttributeFilter::Identifiers, _proxy))
        ioNames.Append(attribute.Name());
    return S_OK;
}

ZYNStatus ZYNPLMProxyFrameModel::GetListOfModifiedAttributes(ZYNListValZYNString& oNames)
{
    oNames = ZYNPLMProxyListener::ModifiedAttributesOf(_proxy);
    return S_OK;
}

// Values

ZYNStatus ZYNPLMProxyFrameModel::GetPLMAttrValue(const ZYNString& iName, ZYNIQynParm_var& oValue)
{
    const ZYNIValue_var value = ZYNQynObjectAttrReadServices::GetValue(_proxy, iName);
    if (!value)
        return E_FAIL;
    oValue = value;
    return S_OK;
}

ZYNStatus ZYNPLMProxyFrameModel::SetPLMAttrValue(const ZYNString& iName, const ZYNIQynParm_var& iValue, bool iCompare)
{
    if (!_proxy || iName.IsEmpty())
        return S_OK;

    const ZYNIQynParm_var old = _proxy->GetValue(iName);
    if (!old || !iValue)
        return iCompare ? S_OK : Write(iName, iValue, /*iCheck=*/false);

    const bool sameText = old->AsString() == iValue->AsString();
    if (!iCompare)
        return Write(iName, iValue, /*iCheck=*/!sameText);

    const bool clearsDate = ClearsDate(*old, *iValue);
    const bool sameValue = sameText || (clearsDate && old->AsString() == "0");
    if (sameValue && old->GetUserAccess() == iValue->GetUserAccess())
        return S_OK;
    return Write(iName, clearsDate ? nullptr : iValue, /*iCheck=*/!sameValue);
}

ZYNStatus ZYNPLMProxyFrameModel::Write(const ZYNString& iName, const ZYNIQynParm_var& iValue, bool iCheck)
{
    const ZYNStatus status = ZYNQynObjectAttrWriteServices::SetValue(_proxy, iName, iValue);
    if (iCheck)
        RunEvent(_proxy, Event::CheckAttributesModification);
    return status;
}

ZYNStatus ZYNPLMProxyFrameModel::SetPLMAttributeValue(const ZYNString& iName, const ZYNIQynInst_var& iValue,
                                                      bool /*iFlag*/)
{
    const ZYNIValue_var value = ZYNQynObjectAttrReadServices::GetValue(_proxy, iName);
    if (!value || !iValue || (As<ZYNIList>(value) && iValue->AsString().IsEmpty()))
        return S_OK;
    return value->ValuateFrom(iValue);
}

ZYNStatus ZYNPLMProxyFrameModel::SetPLMAttrPermission(const ZYNString& iName, AttrPermission iPermission)
{
    if (!_proxy || iName.IsEmpty())
        return S_OK;

    const ZYNIQynParm_var value = _proxy->GetValue(iName);
    if (!value)
        return E_FAIL;
    if (iPermission == AttrPermission::ReadOnly)
        value->SetReadOnly(true);
    return S_OK;
}
