#pragma once

#include "core/Validity.h"
#include "core/ZYNPLMProxyListener.h"

class ZYNDialog;
class ZYNPLMAttrModifiedNotification;

/// Whether users may change an attribute of a model.
enum class AttrPermission { ReadOnly = 0, Writable = 1 };

/// The list-and-value view of one object, or of one to create, that the classic frames read and write.
/// Here is all that the models over a proxy and the older ones have in common. An empty name stands for none.
class ZYN_EXPORT ZYNPLMFrameModel : public ZYNCommand
{
    ZYN_DECLARE_CLASS(ZYNPLMFrameModel, ZYNCommand);

    // What the model is of

    ModeCode GetMode() const { return _mode; }
    /// The two names by which an environment is asked for the type.
    const ZYNString& GetTypeName() const { return _typeName; }
    const ZYNString& GetCustoTypeName() const { return _custoTypeName; }
    const ZYNString& GetEnvironmentId() const { return _custoName; }
    /// What the type that was found says of itself.
    const ZYNString& GetTypeId() const { return _typeId; }
    const ZYNString& GetReportedTypeName() const { return _reportedTypeName; }

    /// Hands out a reference; null when the model knows no type.
    ZYNStatus GetPLMType(ZYNPLMType*& oType) const;
    /// Hands out a reference to the model's environment at the connected provider.
    ZYNStatus GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment) const;
    /// A model stays in its environment.
    ZYNStatus SetLocalEnvironment(ZYNIAdpEnvironment* /*iEnvironment*/) { return S_OK; }

    virtual ZYNStatus GetProxy(ZYNIInstance_var& oProxy) const = 0;
    /// Without a reference of its own.
    virtual ZYNStatus GetProxyListenner(ZYNPLMProxyListener*& oListener) const = 0;

    // Attributes

    virtual ZYNStatus GetListOfAttributes(ZYNListValZYNString& oNames) = 0;
    virtual ZYNStatus GetListOfMandatoryAttributes(ZYNListValZYNString& oNames) = 0;
    virtual ZYNStatus GetListOfIdentificationAttributes(ZYNListValZYNString& ioNames) = 0;
    virtual ZYNStatus GetListOfModifiedAttributes(ZYNListValZYNString& oNames) = 0;
    /// The multi-valued flag of each attribute that has one and is flagged as modified.
    ZYNStatus GetListOfModifiedMVAAttr(ZYNRawCollint& oFlags) const;
    ZYNStatus GetListOfAttrAlias(ZYNListValZYNUnicodeString& oAliases) const;

    // Values

    virtual ZYNStatus SetPLMAttrValue(const ZYNString& iName, const ZYNIQynParm_var& iValue, bool iFlag) = 0;
    virtual ZYNStatus SetPLMAttributeValue(const ZYNString& iName, const ZYNIQynInst_var& iValue, bool iFlag) = 0;
    virtual ZYNStatus SetPLMAttrPermission(const ZYNString& iName, AttrPermission iPermission) = 0;
    virtual ZYNStatus GetPLMAttrValue(const ZYNString& iName, ZYNIQynParm_var& oValue) = 0;

    // For a model that keeps the values itself. One whose proxy has them gives none, and takes no notice of changes.

    /// A parameter for each attribute, by position.
    virtual ZYNListValZYNBaseUnknown_var GetKeptValues() const { return {}; }
    const ZYNRawCollint& GetMultiValuedFlags() const { return _listOfMultiValuedFlags; }
    virtual ZYNStatus GetPLMDefaultValues(ZYNListValZYNBaseUnknown_var& /*ioValues*/) { return S_OK; }
    /// Takes a frame's values, of which those that were ever flagged count as modified, and has them checked.
    virtual void TakeChanges(const ZYNRawCollint& /*iModifiedFlags*/, const ZYNListValZYNBaseUnknown_var& /*iValues*/)
    {}
    /// The same, and shows the user what the check found.
    virtual void GetChanges(const ZYNRawCollint& /*iModifiedFlags*/, const ZYNListValZYNBaseUnknown_var& /*iValues*/) {}
    /// The same, where the flags take the place of the model's.
    virtual void GetChanges(const ZYNPLMAttrModifiedNotification& /*iChanges*/) {}

    // Checks

    /// Has `CheckValidity` report that attribute, until another name or an empty one is given.
    ZYNStatus SetInvalidPLMAttr(const ZYNUnicodeString& iName);
    /// `S_OK` or a `Validity` code, with the attributes at fault. Blank identifiers are listed even when a later
    /// one makes up for them.
    ZYNStatus CheckValidity(ZYNListValZYNString& oNames);
    /// The listener's check status; below `Level::ListenerChecks`, `CheckValidity`.
    ZYNStatus ControlValidity(ZYNListValZYNString& oNames);
    /// Runs the finalisation, then gives the listener's check status.
    ZYNStatus FinalizeValidity();

    /// Makes the widget a status light of the model's proxy.
    ZYNStatus AddAssociatedStatusVisu(ZYNDialog* iLight);
    /// `ioLight` stays as it is when the model knows of none.
    virtual ZYNStatus GetAssociatedStatusVisu(ZYNDialog*& /*ioLight*/) const { return S_OK; }

protected:
    struct ListenedProxy
    {
        ZYNIInstance_var proxy;
        ZYNPLMProxyListener_var listener;
    };

    ZYNPLMFrameModel() = default;
    /// A model of the type that the environment, or else the current one, creates for the two names.
    ZYNPLMFrameModel(ZYNString iTypeName, ZYNString iCustoTypeName, std::string_view iMode,
                     ZYNListValZYNBaseUnknown_var iValues, const ZYNString& iEnvironment);

    /// The proxy whose findings `ControlValidity` reports and whose lights are drawn.
    virtual ListenedProxy GetCheckedProxy() const { return {_proxy, _pListener}; }

    /// Gives `_listOfAttrValues` a first value for each of `_listOfAttrIDs`, and generates a proxy with them.
    void InitPLMAttrValues(ZYNIInstance_var& oProxy, ZYNPLMProxyListener_var& ioListener);
    /// A new instance with the default values of the model's type; empty without a type.
    ZYNIInstance_var GetTypeDefaults() const;
    /// A parameter for that kind of attribute, valued with zero, false or else the empty text.
    static ZYNIQynParm_var CreateBlankValue(const ZYNString& iName, ZYNPLMAttributeType iType);
    /// Any text will do.
    ZYNStatus ValidatePLMAttrValue(const ZYNIQynParm_var&, const ZYNUnicodeString& /*iText*/) const { return S_OK; }

    ModeCode _mode = ModeCode::None;
    ZYNString _typeName;
    ZYNString _custoTypeName;
    ZYNString _custoName;
    ZYNString _typeId;
    ZYNString _reportedTypeName;
    ZYNPLMType_var _pPLMType;

    // One entry for each attribute, by position.
    ZYNListValZYNString _listOfAttrIDs;
    ZYNListValZYNBaseUnknown_var _listOfAttrValues;
    ZYNListValZYNUnicodeString _listOfAttrAlias;
    ZYNRawCollint _listOfModifiedFlags;
    ZYNRawCollint _listOfMultiValuedFlags;

    ZYNIInstance_var _proxy;
    ZYNPLMProxyListener_var _pListener;

private:
    void _GetTypeCusto(const ZYNString& iEnvironment);
    ZYNIQynParm_var CreateInitialValue(const ZYNString& iName, const ZYNIInstance_var& iDefaults) const;

    ZYNListValZYNString _GetExposedMandatoryAttributes();
    std::optional<ZYNUnicodeString> ReadText(const ZYNString& iName);
    ZYNStatus CheckMandatoryAttributes(ZYNListValZYNString& oEmptyNames);
    bool IsIdentified(ZYNListValZYNString& ioBlankNames);

    ZYNUnicodeString _invalidAttr;
};

using ZYNPLMFrameModel_var = ZYNHandle<ZYNPLMFrameModel>;

/// The proxy that the model hands out, if any.
inline ZYNIInstance_var ProxyOf(const ZYNPLMFrameModel& iModel)
{
    ZYNIInstance_var proxy;
    iModel.GetProxy(proxy);
    return proxy;
}

/// A parameter with the empty text for each name.
ZYNListValZYNBaseUnknown_var CreateEmptyTexts(const ZYNListValZYNString& iNames);
