#pragma once

#include "core/ZYNPLMProxyFrameModel.h"

class ZYNDlgMetaDataFrame;

/// The model that the metadata frames are bound to. It hands its work to a `ZYNPLMFrameModel`, which has the
/// contracts and is chosen once: a `ZYNPLMProxyFrameModel` in the new attribute edition, else the older model.
class ZYN_EXPORT ZYNPLMMetaDataFrameModel : public ZYNCommand
{
    ZYN_DECLARE_CLASS(ZYNPLMMetaDataFrameModel, ZYNCommand);

    /// Over that model, whatever the edition. Without one, an empty older model: it hands out no proxy, and refuses
    /// to write any attribute.
    explicit ZYNPLMMetaDataFrameModel(ZYNPLMProxyFrameModel* iModel);
    /// Over the proxy of a knowledge type, whatever the edition. The parameters may be null.
    ZYNPLMMetaDataFrameModel(const ZYNIType_var& iType, const ZYNUnicodeString& iMode,
                             const ZYNListValZYNIQynParm_var* iParameters);
    /// Of those attributes of a component, or of its extension type of that name.
    ZYNPLMMetaDataFrameModel(ZYNBaseUnknown* iComponent, const ZYNListValZYNString& iIds,
                             const ZYNListValZYNUnicodeString& iAliases, const ZYNListValZYNBaseUnknown_var& iValues,
                             const ZYNString& iTypeName);
    /// Of a component.
    ZYNPLMMetaDataFrameModel(ZYNBaseUnknown* iComponent, const ZYNListValZYNBaseUnknown_var& iValues,
                             const ZYNRawCollint& iMultiValuedFlags);
    /// An empty model.
    ZYNPLMMetaDataFrameModel(ZYNIAdpType* iType, const ZYNListValZYNBaseUnknown_var& iValues);
    /// Of the type that the environment, or else the current one, creates for the two names.
    ZYNPLMMetaDataFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName, const ZYNUnicodeString& iMode,
                             const ZYNListValZYNBaseUnknown_var& iValues, const ZYNString& iEnvironment);
    /// The same, of those attributes.
    ZYNPLMMetaDataFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName, const ZYNUnicodeString& iMode,
                             const ZYNListValZYNString& iIds, const ZYNListValZYNUnicodeString& iAliases,
                             const ZYNListValZYNString& iIdentificationIds, const ZYNListValZYNString& iMandatoryIds,
                             const ZYNListValZYNBaseUnknown_var& iValues, const ZYNString& iEnvironment);

    /// The model that does the work, where the frames read its mode, its type's names and its lists. Never empty.
    const ZYNPLMFrameModel_var& GetWorkingModel() const { return _model; }

    ZYNStatus GetPLMType(ZYNPLMType*& oType) const;
    ZYNStatus GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment) const;
    ZYNStatus SetLocalEnvironment(ZYNIAdpEnvironment* iEnvironment);
    ZYNStatus GetProxy(ZYNIInstance_var& oProxy) const;
    ZYNStatus GetProxyListenner(ZYNPLMProxyListener*& oListener) const;

    ZYNStatus GetListOfAttributes(ZYNListValZYNString& oNames);
    ZYNStatus GetListOfMandatoryAttributes(ZYNListValZYNString& oNames);
    ZYNStatus GetListOfIdentificationAttributes(ZYNListValZYNString& ioNames);
    ZYNStatus GetListOfModifiedAttributes(ZYNListValZYNString& oNames);
    ZYNStatus GetListOfModifiedMVAAttr(ZYNRawCollint& oFlags) const;
    ZYNStatus GetListOfAttrAlias(ZYNListValZYNUnicodeString& oAliases) const;

    virtual ZYNStatus SetPLMAttrValue(const ZYNString& iName, const ZYNIQynParm_var& iValue, bool iFlag);
    virtual ZYNStatus SetPLMAttributeValue(const ZYNString& iName, const ZYNIQynInst_var& iValue, bool iFlag);
    virtual ZYNStatus SetPLMAttrPermission(const ZYNString& iName, AttrPermission iPermission);
    virtual ZYNStatus GetPLMAttrValue(const ZYNString& iName, ZYNIQynParm_var& oValue);
    ZYNStatus GetPLMDefaultValues(ZYNListValZYNBaseUnknown_var& ioValues);
    void GetChanges(const ZYNRawCollint& iModifiedFlags, const ZYNListValZYNBaseUnknown_var& iValues);
    /// Takes in the changes that the frame announces on their way to its father.
    ZYNStatus SetNotificationOnMetaDataFrame(ZYNDlgMetaDataFrame* iFrame);

    ZYNStatus SetInvalidPLMAttr(const ZYNUnicodeString& iName);
    ZYNStatus CheckValidity(ZYNListValZYNString& oNames);
    ZYNStatus ControlValidity(ZYNListValZYNString& oNames);
    ZYNStatus FinalizeValidity();
    ZYNStatus AddAssociatedStatusVisu(ZYNDialog* iLight);
    ZYNStatus GetAssociatedStatusVisu(ZYNDialog*& ioLight) const;

private:
    void GetChanges2(const ZYNPLMAttrModifiedNotification& iChanges) { _model->GetChanges(iChanges); }

    ZYNPLMFrameModel_var _model;
};

using ZYNPLMMetaDataFrameModel_var = ZYNHandle<ZYNPLMMetaDataFrameModel>;
