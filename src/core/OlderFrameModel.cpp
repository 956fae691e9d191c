/*
 * Builds a frame model for a component or a named type, and answers which of its attributes are
 * mandatory, identifying or modified. An attribute's value and flags are found at the position of
 * its id, counted from 1. Type and mode determine the ids, and the starting flags are derived from
 * ids and values, so construction has to keep that order. The dictionary's type is asked under one
 * of two look-ups, both chosen by the mode: one for listing attributes and one for those that the
 * user sees.
 */
#include "core/OlderFrameModel.h"

#include "core/TypeAttributes.h"
#include "core/ZYNPLMFrameServices.h"

#include <algorithm>

// Construction

OlderFrameModel::OlderFrameModel(ZYNBaseUnknown* iComponent, const ZYNListValZYNString& iIds,
                                 const ZYNListValZYNUnicodeString& iAliases,
                                 const ZYNListValZYNBaseUnknown_var& iValues)
{
    _CreateControl(iComponent, iValues);
    _listOfAttrIDs = iIds;
    _listOfAttrAlias = iAliases;
    if (_listOfMultiValuedFlags.IsEmpty())
        _listOfMultiValuedFlags = ZYNRawCollint(iIds.Size(), 0);
}

OlderFrameModel::OlderFrameModel(ZYNBaseUnknown* iComponent, const ZYNListValZYNBaseUnknown_var& iValues,
                                 const ZYNRawCollint& iMultiValuedFlags)
{
    _CreateControl(iComponent, iValues);
    // This has to follow `_CreateControl`, which fills the flags with zeros. An empty list is then
    // filled from the type, one flag for each id in order.
    _listOfMultiValuedFlags = iMultiValuedFlags;
    if (iMultiValuedFlags.IsEmpty())
        for (const ZYNString& id : _listOfAttrIDs)
            _listOfMultiValuedFlags.Append(FindAttribute(id)->IsMultiValuated());
}

OlderFrameModel::OlderFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName,
                                 const ZYNUnicodeString& iMode, const ZYNListValZYNBaseUnknown_var& iValues,
                                 const ZYNString& iEnvironment)
    : ZYNPLMFrameModel(iTypeName, iCustoTypeName, iMode, iValues, iEnvironment)
{
    _listOfAttrIDs = ListAttributeIds(_pPLMType, _mode);
    // In "Creation" with given values neither branch runs, so no proxy is generated here.
    if (_mode != ModeCode::Creation) {
        PrepareValues();
    } else if (iValues.IsEmpty()) {
        // `GenerateProxy` reads `_listOfAttrValues`, so the defaults must be made before it.
        MakeDefaultValues();
        GenerateProxy();
    }
    StartFlags();
}

OlderFrameModel::OlderFrameModel(const ZYNString& iTypeName, const ZYNString& iCustoTypeName,
                                 const ZYNUnicodeString& iMode, const ZYNListValZYNString& iIds,
                                 const ZYNListValZYNUnicodeString& iAliases,
                                 const ZYNListValZYNString& iIdentificationIds,
                                 const ZYNListValZYNString& iMandatoryIds, const ZYNListValZYNBaseUnknown_var& iValues,
                                 const ZYNString& iEnvironment)
    : ZYNPLMFrameModel(iTypeName, iCustoTypeName, iMode, iValues, iEnvironment),
      _listOfIdentAttrIDs(iIdentificationIds),
      _listOfMandatoryAttrIDs(iMandatoryIds)
{
    _listOfAttrAlias = iAliases;
    // Any other mode stops here, before the ids are taken and before values and flags are
    // prepared.
    if (_mode != ModeCode::Creation && _mode != ModeCode::Edition)
        return;
    _listOfAttrIDs = iIds;
    PrepareValues();
    StartFlags();
}

OlderFrameModel::~OlderFrameModel()
{
    // The listener is taken off while `_proxy` and `_pListener` still exist; a proxy that outlives
    // the model would otherwise keep it registered.
    ZYNPLMFrameServices::RemoveListenner(_proxy, _pListener.Get());
}

void OlderFrameModel::_CreateControl(ZYNBaseUnknown* iComponent, const ZYNListValZYNBaseUnknown_var& iValues)
{
    // The ids below depend on type and mode, so both are settled first. Without a component they
    // stay as they were initialised.
    if (iComponent) {
        _mode = ModeCode::Edition;
        ReadTypeOf(iComponent);
    }
    _listOfAttrIDs = ListAttributeIds(_pPLMType, _mode);
    _listOfAttrValues = iValues;
    PrepareValues();
    GenerateProxy();
    StartFlags();
    _listOfMultiValuedFlags = ZYNRawCollint(_listOfAttrIDs.Size(), 0);
}

void OlderFrameModel::ReadTypeOf(ZYNBaseUnknown* iComponent)
{
    const auto description = As<ZYNIQELNavObjDesc>(iComponent);
    // A component that describes itself as a navigator object names its own type; for any other,
    // the type comes from its component id.
    const ZYNPLMTypeId id = description ? description->GetPLMTypeId() : ZYNComponentId(iComponent).GetPLMType();
    const ZYNPLMTypeNames names = id.GetNames();
    _typeName = names.modeler;
    _custoTypeName = names.type;

    _pPLMType = ZYNPLMComponentServices::GetMetaDataService().GetPLMType(id);
    // For a type that the dictionary does not know, the two names are kept but `_typeId` and
    // `_custoName` stay unset.
    if (!_pPLMType)
        return;
    _typeId = _pPLMType->GetId();
    // The search compares against `_typeId` and asks by both names, so it must come last.
    _custoName = _GetEnvirId();
}

/// The first environment that creates the model's type or, failing that, that can use it.
ZYNString OlderFrameModel::_GetEnvirId() const
{
    // The id decides, because an environment may answer the same two names with a different type.
    const auto isOurs = [this](const ZYNPLMType_var& iType) { return iType && iType->GetId() == _typeId; };
    const ZYNList<ZYNPLMEnvironment_var>& environments =
        ZYNPLMComponentServices::GetMetaDataService().ListEnvironments();

    // The two loops are separate so that creating outranks using across the whole list: if A can
    // only use the type and B, further on, creates it, the result is B.
    for (const ZYNPLMEnvironment_var& environment : environments)
        if (isOurs(environment->GetAuthoringType(_typeName, _custoTypeName)))
            return environment->GetName();
    for (const ZYNPLMEnvironment_var& environment : environments)
        if (std::ranges::any_of(environment->GetUsableTypes(_typeName, _custoTypeName), isOurs))
            return environment->GetName();
    return {};
}

void OlderFrameModel::PrepareValues()
{
    // An empty list stands for values that were not given, so given ones must be stored before
    // this call.
    if (_listOfAttrValues.IsEmpty())
        InitPLMAttrValues(_proxy, _pListener);
    else
        InitPLMTimeValues();
}

void OlderFrameModel::StartFlags()
{
    _listOfModifiedFlags.RemoveAll();
    _listOfMandatoryFlags.RemoveAll();
    for (int position = 1; position <= _listOfAttrIDs.Size(); ++position) {
        const ZYNIQynParm_var value = ParameterAt(position);
        // Only in "Creation" does a value that is already set count as modified. There, three ids
        // whose parameters are set, unset and missing start with 1, 0, 0; in "Edition" they start
        // with 0, 0, 0.
        _listOfModifiedFlags.Append(_mode == ModeCode::Creation && value && value->IsSet());
        _listOfMandatoryFlags.Append(_listOfMandatoryAttrIDs.Contains(_listOfAttrIDs[position]));
    }
    // Each attribute becomes writable again, so a later call would undo permissions set in
    // between.
    _listOfPermissions = ZYNList(_listOfAttrIDs.Size(), AttrPermission::Writable);
}

void OlderFrameModel::GenerateProxy()
{
    ZYNPLMFrameServices::GenerateProxy(_pPLMType, _listOfAttrIDs, _listOfAttrValues, _mode, _proxy, InOut(_pListener));
}

// Lists

ZYNIQynParm_var OlderFrameModel::ParameterAt(int iPosition) const
{
    // There may be fewer values than ids, which gives null. Only the upper bound is tested, so the
    // position must be at least 1; the 0 of `LocateWritable` must not get here.
    return iPosition <= _listOfAttrValues.Size() ? As<ZYNIQynParm>(_listOfAttrValues[iPosition]) : nullptr;
}

ZYNPLMAttribute_var OlderFrameModel::FindAttribute(const ZYNString& iId) const
{
    // This uses the listing look-up, so it can also find an attribute that only business logic
    // sees.
    return _pPLMType ? _pPLMType->GetAttribute(ListingLookUpOf(_mode), iId) : nullptr;
}

ZYNStatus OlderFrameModel::GetListOfAttributes(ZYNListValZYNString& oNames)
{
    oNames = _listOfAttrIDs.IsEmpty() ? ListAttributeIds(_pPLMType, _mode) : _listOfAttrIDs;
    return S_OK;
}

ZYNStatus OlderFrameModel::GetListOfMandatoryAttributes(ZYNListValZYNString& oNames)
{
    oNames = _listOfMandatoryAttrIDs;
    // Ids and flags can differ in number, so only positions that both have are visited.
    const int flagged = std::min(_listOfAttrIDs.Size(), _listOfMandatoryFlags.Size());
    for (int position = 1; position <= flagged; ++position) {
        const ZYNString& id = _listOfAttrIDs[position];
        // The type's answer replaces the stored flag. An attribute that it does not find under
        // this look-up keeps the flag from `StartFlags`, which is set for ids given as mandatory.
        if (const ZYNPLMAttribute_var attribute = _pPLMType ? _pPLMType->GetAttribute(LookUpOf(_mode), id) : nullptr)
            _listOfMandatoryFlags.Set(position, attribute->IsMandatory());
        if (_listOfMandatoryFlags[position])
            oNames.Append(id);
    }
    return S_OK;
}

ZYNStatus OlderFrameModel::GetListOfIdentificationAttributes(ZYNListValZYNString& oNames)
{
    oNames = _listOfIdentAttrIDs;
    if (!_pPLMType)
        return S_OK;

    // An identifier that only business logic sees is nothing that the user could fill in.
    const bool listsUnshown = ListingLookUpOf(_mode) != LookUpOf(_mode);
    // When the two look-ups agree, it is enough that the model has the id; when they differ, the
    // user's look-up must find it too.
    for (const ZYNPLMAttribute_var& attribute : _pPLMType->ListIdentifierAttributes())
        if (const ZYNString id = attribute->GetId();
            _listOfAttrIDs.Contains(id) && (!listsUnshown || _pPLMType->GetAttribute(LookUpOf(_mode), id)))
            oNames.Append(id);
    return S_OK;
}

ZYNStatus OlderFrameModel::GetListOfModifiedAttributes(ZYNListValZYNString& oNames)
{
    oNames.RemoveAll();
    // Unless there is exactly one flag for each id, positions cannot be matched, and the call
    // succeeds with an empty list.
    if (_listOfModifiedFlags.Size() != _listOfAttrIDs.Size())
        return S_OK;

    // In "Creation" a flagged attribute is left out when the type's defaults hold no value for it.
    // In other modes, or without defaults, the flag alone decides.
    const ZYNIInstance_var defaults = _mode == ModeCode::Creation ? GetTypeDefaults() : nullptr;
    for (int position = 1; position <= _listOfAttrIDs.Size(); ++position)
        if (_listOfModifiedFlags[position] && (!defaults || defaults->GetValue(_listOfAttrIDs[position])))
            oNames.Append(_listOfAttrIDs[position]);
    return S_OK;
}
