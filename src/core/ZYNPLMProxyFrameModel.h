#pragma once

#include "core/ZYNPLMFrameModel.h"

class ZYNPLMDlgMetaDataFrame;

/// The frame model over a proxy, which it owns together with the proxy's listener. Where no proxy could be
/// generated it stays usable: its lists are empty, its reads fail and its writes do nothing.
class ZYN_EXPORT ZYNPLMProxyFrameModel : public ZYNPLMFrameModel
{
    ZYN_DECLARE_CLASS(ZYNPLMProxyFrameModel, ZYNPLMFrameModel);

    /// Of an object of that type, which has a proxy in "Creation" only. The parameters may be null.
    ZYNPLMProxyFrameModel(const ZYNIType_var& iType, const ZYNUnicodeString& iMode,
                          const ZYNListValZYNIQynParm_var* iParameters);
    /// Of a component without its extensions, in "Edition". The proxy reads the values itself.
    ZYNPLMProxyFrameModel(ZYNBaseUnknown* iComponent, const ZYNListValZYNString& iIds,
                          const ZYNListValZYNUnicodeString& iAliases, const ZYNListValZYNBaseUnknown_var& iValues);
    /// Of one type of a component or, without a name, of the component with its extensions, in "Edition".
    ZYNPLMProxyFrameModel(ZYNBaseUnknown* iComponent, const ZYNString& iTypeName);
    /// An empty model.
    ZYNPLMProxyFrameModel(ZYNIAdpType* iType, const ZYNListValZYNBaseUnknown_var& iValues);
    /// Of the type that the environment, or else the current one, creates for the two names.
    ZYNPLMProxyFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName, const ZYNUnicodeString& iMode,
                          const ZYNListValZYNBaseUnknown_var& iValues, const ZYNString& iEnvironment);
    /// The same, where in "Edition" the proxy has the values under the ids at their positions.
    ZYNPLMProxyFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName, const ZYNUnicodeString& iMode,
                          const ZYNListValZYNString& iIds, const ZYNListValZYNUnicodeString& iAliases,
                          const ZYNListValZYNString& iIdentificationIds, const ZYNListValZYNString& iMandatoryIds,
                          const ZYNListValZYNBaseUnknown_var& iValues, const ZYNString& iEnvironment);
    ~ZYNPLMProxyFrameModel() override;

    ZYNStatus GetProxy(ZYNIInstance_var& oProxy) const override;
    ZYNStatus GetProxyListenner(ZYNPLMProxyListener*& oListener) const override;

    /// Those of the mode's mask; in "Creation", those that users may write.
    ZYNStatus GetListOfAttributes(ZYNListValZYNString& oNames) override;
    ZYNStatus GetListOfMandatoryAttributes(ZYNListValZYNString& oNames) override;
    /// Appends them.
    ZYNStatus GetListOfIdentificationAttributes(ZYNListValZYNString& ioNames) override;
    /// In the order of their first change.
    ZYNStatus GetListOfModifiedAttributes(ZYNListValZYNString& oNames) override;

    /// Writes the value, and has the proxy checked when its text changes. With `iCompare`, a value with the text
    /// and the user access that the attribute has is not written.
    ZYNStatus SetPLMAttrValue(const ZYNString& iName, const ZYNIQynParm_var& iValue, bool iCompare) override;
    /// Writes the value without a check; an empty one leaves a list as it is. Fails only for one that does not fit.
    ZYNStatus SetPLMAttributeValue(const ZYNString& iName, const ZYNIQynInst_var& iValue, bool iFlag) override;
    /// Never makes an attribute writable.
    ZYNStatus SetPLMAttrPermission(const ZYNString& iName, AttrPermission iPermission) override;
    /// The proxy's own parameter.
    ZYNStatus GetPLMAttrValue(const ZYNString& iName, ZYNIQynParm_var& oValue) override;

    ZYNStatus GetAssociatedStatusVisu(ZYNDialog*& ioLight) const override;

    // A proxy holds dates as they are, and its listener hears of every change.
    ZYNStatus InitPLMTimeValues(ZYNListValZYNBaseUnknown_var& /*ioValues*/) { return S_OK; }
    ZYNStatus SetNotificationOnMetaDataFrame(ZYNPLMDlgMetaDataFrame* /*iFrame*/) { return S_OK; }

protected:
    ListenedProxy GetCheckedProxy() const override;

private:
    void GenerateFromComponent(ZYNBaseUnknown* iComponent, const ZYNString& iTypeName, bool iWithExtensions);
    void StartCreation();
    void SupplyMissingValues();
    ZYNStatus GetPLMDefaultProxy(const ZYNListValZYNString& iIds, const ZYNListValZYNBaseUnknown_var& iValues);
    void SetParticularValues();
    ZYNStatus Write(const ZYNString& iName, const ZYNIQynParm_var& iValue, bool iCheck);

    ZYNIInstance_var _valuesProxy; // of the type's initial values, when no values were given outside creation
    ZYNPLMProxyListener_var _pValuesListener;
};

using ZYNPLMProxyFrameModel_var = ZYNHandle<ZYNPLMProxyFrameModel>;
