#pragma once

#include "core/ZYNPLMFrameModel.h"

/// The frame model from before the new attribute edition. It works from the dictionary's type and keeps a parameter
/// and flags for each attribute itself. Its proxy holds copies of the values, only to have them checked.
class OlderFrameModel final : public ZYNPLMFrameModel
{
    ZYN_DECLARE_CLASS(OlderFrameModel, ZYNPLMFrameModel);

    // Given no values, a model makes them.

    /// Of those attributes of a component, in "Edition".
    OlderFrameModel(ZYNBaseUnknown* iComponent, const ZYNListValZYNString& iIds,
                    const ZYNListValZYNUnicodeString& iAliases, const ZYNListValZYNBaseUnknown_var& iValues);
    /// Of a component, in "Edition". Without flags, its type says which attributes are multi-valued.
    OlderFrameModel(ZYNBaseUnknown* iComponent, const ZYNListValZYNBaseUnknown_var& iValues,
                    const ZYNRawCollint& iMultiValuedFlags);
    /// An empty model.
    OlderFrameModel(ZYNIAdpType* /*iType*/, const ZYNListValZYNBaseUnknown_var& /*iValues*/) {}
    /// Of the type that the environment, or else the current one, creates for the two names.
    OlderFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName, const ZYNUnicodeString& iMode,
                    const ZYNListValZYNBaseUnknown_var& iValues, const ZYNString& iEnvironment);
    /// The same, of those attributes in "Creation" and "Edition", and of none in any other mode.
    OlderFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName, const ZYNUnicodeString& iMode,
                    const ZYNListValZYNString& iIds, const ZYNListValZYNUnicodeString& iAliases,
                    const ZYNListValZYNString& iIdentificationIds, const ZYNListValZYNString& iMandatoryIds,
                    const ZYNListValZYNBaseUnknown_var& iValues, const ZYNString& iEnvironment);
    ~OlderFrameModel() override;

    // The proxy is not handed out: the values to commit are the model's own.
    ZYNStatus GetProxy(ZYNIInstance_var& /*oProxy*/) const override { return S_OK; }
    ZYNStatus GetProxyListenner(ZYNPLMProxyListener*& /*oListener*/) const override { return S_OK; }

    /// The model's own or, when it has none, those of its type.
    ZYNStatus GetListOfAttributes(ZYNListValZYNString& oNames) override;
    /// Each of these two lists the ids that the model was given as such, then those that are so by its type.
    ZYNStatus GetListOfMandatoryAttributes(ZYNListValZYNString& oNames) override;
    ZYNStatus GetListOfIdentificationAttributes(ZYNListValZYNString& oNames) override;
    ZYNStatus GetListOfModifiedAttributes(ZYNListValZYNString& oNames) override;

    // A write fails for an attribute that is unknown or read-only, and for a text that is too long for it.
    // With `iUnmarked` it does not count as a modification.

    /// The given parameter takes the place of the attribute's.
    ZYNStatus SetPLMAttrValue(const ZYNString& iName, const ZYNIQynParm_var& iValue, bool iUnmarked) override;
    /// The attribute's parameter takes the value, if it fits. An empty one leaves a list as it is.
    ZYNStatus SetPLMAttributeValue(const ZYNString& iName, const ZYNIQynInst_var& iValue, bool iUnmarked) override;
    ZYNStatus SetPLMAttrPermission(const ZYNString& iName, AttrPermission iPermission) override;
    ZYNStatus GetPLMAttrValue(const ZYNString& iName, ZYNIQynParm_var& oValue) override;

    ZYNListValZYNBaseUnknown_var GetKeptValues() const override { return _listOfAttrValues; }
    /// The model's values, which it first makes for an object to create when it has none. Fails when an attribute
    /// has no value; its place is then empty.
    ZYNStatus GetPLMDefaultValues(ZYNListValZYNBaseUnknown_var& oValues) override;
    void TakeChanges(const ZYNRawCollint& iModifiedFlags, const ZYNListValZYNBaseUnknown_var& iValues) override;
    void GetChanges(const ZYNRawCollint& iModifiedFlags, const ZYNListValZYNBaseUnknown_var& iValues) override;
    void GetChanges(const ZYNPLMAttrModifiedNotification& iChanges) override;

private:
    void _CreateControl(ZYNBaseUnknown* iComponent, const ZYNListValZYNBaseUnknown_var& iValues);
    void ReadTypeOf(ZYNBaseUnknown* iComponent);
    ZYNString _GetEnvirId() const;
    void PrepareValues();
    void StartFlags();
    void GenerateProxy();

    void MakeDefaultValues();
    void InitPLMTimeValues();

    /// Empty beyond the values, and where the attribute has none.
    ZYNIQynParm_var ParameterAt(int iPosition) const;
    ZYNPLMAttribute_var FindAttribute(const ZYNString& iId) const;
    /// 0 when the attribute may not be written.
    int LocateWritable(const ZYNString& iName) const;
    bool IsTooLong(const ZYNString& iName, const ZYNIValue_var& iValue) const;
    ZYNStatus FinishWrite(int iPosition, ZYNStatus iStatus, bool iUnmarked);
    void CopyToProxy(int iPosition);
    void MergeChanges(const ZYNRawCollint& iModifiedFlags, const ZYNListValZYNBaseUnknown_var& iValues);
    /// Copies the modified values into the proxy and has it checked; false when there was nothing to check.
    bool ApplyChanges();

    ZYNRawCollint _listOfMandatoryFlags;
    ZYNList<AttrPermission> _listOfPermissions;
    ZYNListValZYNString _listOfIdentAttrIDs;
    ZYNListValZYNString _listOfMandatoryAttrIDs;
};
