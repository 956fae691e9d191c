/*
 * Holds what frame models share: the type found in an environment, lists that run parallel by
 * position, first values and validity checks. The constructor looks the type up, and the default
 * values and the mandatory check build on it. Attribute names and values are read through virtual
 * methods, so the checks work wherever a derived model keeps them. Depending on the behaviour
 * level, ControlValidity asks the checked proxy's listener or runs CheckValidity.
 */
#include "core/ZYNPLMFrameModel.h"

#include "core/BehaviourLevel.h"
#include "core/Environments.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/dialogs/Dialog.h"
#include "platform/knowledge/Factories.h"
#include "platform/plm/Session.h"

ZYNPLMFrameModel::ZYNPLMFrameModel(ZYNString iTypeName, ZYNString iCustoTypeName, std::string_view iMode,
                                   ZYNListValZYNBaseUnknown_var iValues, const ZYNString& iEnvironment)
    : _mode(CodeOfMode(iMode)),
      _typeName(std::move(iTypeName)),
      _custoTypeName(std::move(iCustoTypeName)),
      _listOfAttrValues(std::move(iValues))
{
    _GetTypeCusto(iEnvironment);
}

// The type

void ZYNPLMFrameModel::_GetTypeCusto(const ZYNString& iEnvironment)
{
    // Without this name the model records no environment either. When only the lookup fails, the
    // environment stays recorded and the type is empty.
    if (_custoTypeName.IsEmpty())
        return;

    _custoName = iEnvironment.IsEmpty() ? CurrentEnvironmentId() : iEnvironment;
    _pPLMType = FindAuthoringType(_custoName, _typeName, _custoTypeName);
    if (!_pPLMType)
        return;
    _typeId = _pPLMType->GetId();
    _reportedTypeName = _pPLMType->GetName();
}

ZYNStatus ZYNPLMFrameModel::GetPLMType(ZYNPLMType*& oType) const
{
    oType = ZYNPLMType_var(_pPLMType).Detach();
    return S_OK;
}

ZYNStatus ZYNPLMFrameModel::GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment) const
{
    const std::optional<ZYNString> provider = ZYNPsiProviderConnectionServices::GetConnectedProvider();
    return provider ? HandOutEnvironment(*provider, _custoName, oEnvironment) : E_FAIL;
}

// Lists

ZYNStatus ZYNPLMFrameModel::GetListOfAttrAlias(ZYNListValZYNUnicodeString& oAliases) const
{
    oAliases = _listOfAttrAlias;
    return S_OK;
}

ZYNStatus ZYNPLMFrameModel::GetListOfModifiedMVAAttr(ZYNRawCollint& oFlags) const
{
    oFlags.RemoveAll();
    // Flags that do not match the attributes one for one cannot be assigned to positions, so none
    // is reported and the call succeeds.
    if (_listOfModifiedFlags.Size() != _listOfAttrIDs.Size())
        return S_OK;

    // Positions start at 1 and end with the shorter list. With modified flags 1, 0, 1 and
    // multi-valued flags 0, 1, positions 1 and 2 are looked at and the result is the single flag
    // 0.
    const int flagged = std::min(_listOfModifiedFlags.Size(), _listOfMultiValuedFlags.Size());
    for (int position = 1; position <= flagged; ++position)
        if (_listOfModifiedFlags[position])
            oFlags.Append(_listOfMultiValuedFlags[position]);
    return S_OK;
}

// Initial values

ZYNListValZYNBaseUnknown_var CreateEmptyTexts(const ZYNListValZYNString& iNames)
{
    ZYNListValZYNBaseUnknown_var values;
    for (const ZYNString& name : iNames)
        values.Append(ZYNQynGlobalFunctions::GetVolatileFactory().CreateString(name, ""));
    return values;
}

void ZYNPLMFrameModel::InitPLMAttrValues(ZYNIInstance_var& oProxy, ZYNPLMProxyListener_var& ioListener)
{
    // Both branches append, so the value list must be empty on entry: two values already there and
    // three names would make five, and GenerateProxy fails for lists of different lengths.
    if (HasLevel(Level::TypedDefaults)) {
        const ZYNIInstance_var defaults = GetTypeDefaults();
        for (const ZYNString& name : _listOfAttrIDs)
            _listOfAttrValues.Append(CreateInitialValue(name, defaults));
    } else {
        _listOfAttrValues.AppendAll(CreateEmptyTexts(_listOfAttrIDs));
    }
    ZYNPLMFrameServices::GenerateProxy(_pPLMType, _listOfAttrIDs, _listOfAttrValues, _mode, oProxy, InOut(ioListener));
}

ZYNIInstance_var ZYNPLMFrameModel::GetTypeDefaults() const
{
    if (!_pPLMType)
        return {};
    return ZYNBRGlobalFunctions::GetBRExecutionServicesLevel1().GetDefaultValues(_pPLMType->GetKnowledgeType());
}

ZYNIQynParm_var ZYNPLMFrameModel::CreateInitialValue(const ZYNString& iName, const ZYNIInstance_var& iDefaults) const
{
    if (ZYNIQynParm_var preset = iDefaults ? iDefaults->GetValue(iName) : nullptr)
        return preset;

    const ZYNPLMAttribute_var attribute = _pPLMType ? _pPLMType->GetAttribute(ZYNPLMLookUp::All, iName) : nullptr;
    const ZYNIQynParm_var value =
        CreateBlankValue(iName, attribute ? attribute->GetAttributeType() : ZYNPLMAttributeType::String);
    // The blank value only fixes the kind of parameter. An integer without a default is created as
    // 0 and then unset, so that it does not pass for an entered 0.
    value->Unset();
    return value;
}

ZYNIQynParm_var ZYNPLMFrameModel::CreateBlankValue(const ZYNString& iName, ZYNPLMAttributeType iType)
{
    const ZYNIQynParmFactory factory = ZYNQynGlobalFunctions::GetVolatileFactory();
    switch (iType) {
    case ZYNPLMAttributeType::Integer: return factory.CreateInteger(iName, 0);
    case ZYNPLMAttributeType::Real: return factory.CreateReal(iName, 0.0);
    case ZYNPLMAttributeType::Boolean: return factory.CreateBoolean(iName, false);
    default: return factory.CreateString(iName, "");
    }
}

// Checks

ZYNStatus ZYNPLMFrameModel::SetInvalidPLMAttr(const ZYNUnicodeString& iName)
{
    _invalidAttr = iName;
    return S_OK;
}

ZYNStatus ZYNPLMFrameModel::CheckValidity(ZYNListValZYNString& oNames)
{
    oNames.RemoveAll();
    if (const ZYNStatus code = CheckMandatoryAttributes(oNames); code != S_OK)
        return code;
    if (!IsIdentified(oNames))
        return Validity::kNotIdentified;
    if (_invalidAttr.IsEmpty() || !HasLevel(Level::BusinessLogic))
        return S_OK;
    // Blank identifiers may already be listed, so this name is the last entry but not always the
    // only one.
    oNames.Append(_invalidAttr);
    return Validity::kInvalidValue;
}

ZYNListValZYNString ZYNPLMFrameModel::_GetExposedMandatoryAttributes()
{
    if (!_pPLMType)
        return {};

    ZYNListValZYNString names;
    GetListOfMandatoryAttributes(names);
    names.RemoveIf([&](const ZYNString& iName) {
        const ZYNPLMAttribute_var attribute = _pPLMType->GetAttribute(LookUpOf(_mode), iName);
        // IsWriteEnable says no with S_FALSE, which is a success code, hence the comparison with
        // S_OK. Attributes that users cannot write are dropped, as nobody could fill them in.
        return !attribute || ZYNPLMFrameServices::IsWriteEnable(attribute.Get()) != S_OK;
    });
    return names;
}

std::optional<ZYNUnicodeString> ZYNPLMFrameModel::ReadText(const ZYNString& iName)
{
    ZYNIQynParm_var value;
    GetPLMAttrValue(iName, value);
    // No parameter and an empty text are different answers: both checks pass over the first and
    // count the second as blank.
    return value ? std::optional(value->AsString()) : std::nullopt;
}

ZYNStatus ZYNPLMFrameModel::CheckMandatoryAttributes(ZYNListValZYNString& oEmptyNames)
{
    const ZYNListValZYNString mandatory = _GetExposedMandatoryAttributes();
    for (const ZYNString& name : mandatory)
        if (const std::optional<ZYNUnicodeString> text = ReadText(name); text && text->IsEmpty())
            oEmptyNames.Append(name);

    // This also covers a model without mandatory attributes, where the comparison below would find
    // 0 equal to 0 and report all as empty.
    if (oEmptyNames.IsEmpty())
        return S_OK;
    // An attribute without a parameter still counts in the total: with three mandatory ones, two
    // empty and one without a parameter, the code is kSomeMandatoryEmpty.
    return oEmptyNames.Size() == mandatory.Size() ? Validity::kAllMandatoryEmpty : Validity::kSomeMandatoryEmpty;
}

bool ZYNPLMFrameModel::IsIdentified(ZYNListValZYNString& ioBlankNames)
{
    ZYNListValZYNString identifiers;
    GetListOfIdentificationAttributes(identifiers);
    for (const ZYNString& name : identifiers) {
        const std::optional<ZYNUnicodeString> text = ReadText(name);
        if (!text)
            continue;
        // One identifier with more than spaces is enough. For a text of two spaces followed by "A
        // 1", the first name is listed and the second gives true.
        if (!text->ReplaceAll(" ", "").IsEmpty())
            return true;
        ioBlankNames.Append(name);
    }
    // No identifier had a usable text, which is acceptable only for a model that has no
    // identifiers.
    return identifiers.IsEmpty();
}

ZYNStatus ZYNPLMFrameModel::ControlValidity(ZYNListValZYNString& oNames)
{
    if (!HasLevel(Level::ListenerChecks))
        return CheckValidity(oNames);
    const ZYNPLMProxyListener_var listener = GetCheckedProxy().listener;
    return listener ? listener->GetCheckStatus() : S_OK;
}

ZYNStatus ZYNPLMFrameModel::FinalizeValidity()
{
    if (!_proxy || !_pListener)
        return S_OK;
    // The event runs before the status is read, so that the status can include its findings. This
    // uses the model's own proxy, not GetCheckedProxy.
    RunEvent(_proxy, Event::AttributesFinalize);
    return _pListener->GetCheckStatus();
}

ZYNStatus ZYNPLMFrameModel::AddAssociatedStatusVisu(ZYNDialog* iLight)
{
    // Without a listener the light is not attached, and the call still succeeds.
    if (const auto [proxy, listener] = GetCheckedProxy(); listener)
        listener->AddAssociatedStatusVisu(proxy, iLight);
    return S_OK;
}
