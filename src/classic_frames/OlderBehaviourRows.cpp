#include "classic_frames/OlderBehaviour.h"
#include "classic_frames/OlderProposals.h"
#include "classic_frames/ZYNDlgBooleanDataPLMFrame.h"
#include "classic_frames/ZYNDlgDateDataPLMFrame.h"
#include "classic_frames/ZYNDlgTextDataPLMFrame.h"
#include "core/BehaviourLevel.h"
#include "core/Switches.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/application/Frame.h"
#include "platform/application/ParameterEditor.h"
#include "platform/dialogs/Controls.h"
#include "platform/system/ScopedValue.h"

namespace {

enum Column { kNameColumn, kEditorColumn, kLightColumn, kMarkColumn };

constexpr const char* kLightName = "labelMand";
constexpr const char* kRedLight = "I_RedLight";
constexpr const char* kGreenLight = "I_GreenLight";

constexpr std::string_view kDirection = "V_Direction";
constexpr std::string_view kPrimaryType = "V_PrimaryType";
constexpr std::string_view kFunctionalName = "V_FunctionalName";

/// Pads a short name with blanks, which gives the column of the names its least width.
ZYNUnicodeString ResizeLabel(const ZYNUnicodeString& iLabel)
{
    constexpr int kPaddedLength = 12;
    const int missing = kPaddedLength - iLabel.GetLengthInChar();
    return missing > 1 ? iLabel + std::string(static_cast<std::size_t>(missing), ' ') : iLabel;
}

} // namespace

struct OlderBehaviour::Row
{
    RowLayout layout;
    int position;
    ZYNString id;
    ZYNUnicodeString name;
    ZYNIQynParm_var value;
    /// Empty when the type does not have it in the frame's mode.
    ZYNPLMAttribute_var attribute;

    int gridRow = 0;
    bool isShown = false;
    /// The dictionary keeps users from writing it, so it gets no red light either.
    bool isLocked = false;
    /// Users give it its value during creation, whatever the dictionary says.
    bool isAlwaysOpen = false;
};

ZYNStatus OlderBehaviour::LayOutRows(const ZYNListValZYNUnicodeString& iNames)
{
    if (!_rebuildingRows)
        _givenNames = iNames;
    return HasLevel(Level::NewerRowLayout) ? DisplayAttrList2(iNames) : DisplayAttrList(iNames);
}

ZYNStatus OlderBehaviour::DisplayAttrList2(const ZYNListValZYNUnicodeString& iNames)
{
    _listOfMultiValuedFlags.RemoveAll();
    ZYNPLMFrameServices::StoreRecordLevel();
    return DisplayRows(RowLayout::Second, iNames);
}

ZYNStatus OlderBehaviour::DisplayAttrList(const ZYNListValZYNUnicodeString& iNames)
{
    return DisplayRows(RowLayout::First, iNames);
}

ZYNStatus OlderBehaviour::DisplayRows(RowLayout iLayout, ZYNListValZYNUnicodeString iNames)
{
    const ScopedValue layingOut(_activity, Activity::LayingOut);
    if (iNames.IsEmpty() && !_type.type)
        return E_FAIL;
    if (iNames.IsEmpty())
        iNames = DeriveNames(iLayout);
    if (iNames.IsEmpty() || iNames.Size() != _listOfAttrIDs.Size() || iNames.Size() != _listOfAttrValues.Size())
        return S_OK;

    if (!_attrZone)
        BuildAttrZone();
    if (iLayout == RowLayout::Second && !_instance) {
        _instance = ZYNPLMFrameServices::CreateInstance(_type.type, _listOfAttrIDs, _listOfAttrValues);
        ZYNPLMFrameServices::Propagate(_instance);
        ListenToAllValues();
    }

    ZYNListValZYNString identifiers;
    if (_model)
        _model->GetListOfIdentificationAttributes(identifiers);

    for (int position = 1; position <= iNames.Size(); ++position) {
        const Row row = DescribeRow(iLayout, position, iNames[position]);
        if (!row.value || (!row.isShown && iLayout == RowLayout::Second))
            continue;
        AddField(row);
        AddMandatoryLight(row);
        if (identifiers.Contains(row.id))
            AddIcon("labelIdent", "I_PLMIdentify", row.gridRow, kMarkColumn);
    }
    UpdateNotification();
    return S_OK;
}

/// None when the type does not list enough attributes for the frame's, or in the first layout exactly as many.
ZYNListValZYNUnicodeString OlderBehaviour::DeriveNames(RowLayout iLayout)
{
    const int surplus = GetAttrIDs().Size() - _listOfAttrIDs.Size();
    if (surplus < 0 || (surplus > 0 && iLayout == RowLayout::First))
        return {};

    ZYNListValZYNUnicodeString names;
    for (const ZYNString& id : _listOfAttrIDs) {
        names.Append(ZYNQELNavMetadataServices::GetNLSAttName(*_type.type, id));
        if (iLayout == RowLayout::Second) {
            const ZYNPLMAttribute_var attribute = _type.type->GetAttribute(ZYNPLMLookUp::All, id);
            _listOfMultiValuedFlags.Append(attribute && attribute->IsMultiValuated());
        }
    }
    return names;
}

OlderBehaviour::Row OlderBehaviour::DescribeRow(RowLayout iLayout, int iPosition, const ZYNUnicodeString& iName) const
{
    const ZYNString& id = _listOfAttrIDs[iPosition];
    const ZYNPLMLookUp lookUp = LookUpOf(_editModeCode);
    Row row{.layout = iLayout,
            .position = iPosition,
            .id = id,
            .name = iName.IsEmpty() ? ZYNUnicodeString(id) : iName,
            .value = As<ZYNIQynParm>(_listOfAttrValues[iPosition]),
            .attribute = _type.type ? _type.type->GetAttribute(lookUp, id) : nullptr,
            .gridRow = iPosition};

    row.isShown = row.attribute ? row.attribute->IsVisible() : iLayout == RowLayout::First;
    row.isLocked =
        ZYNPLMFrameServices::IsWriteEnable(row.attribute.Get()) == S_FALSE && !Switch::DisableNotWritableAttrGrey;
    if (iLayout == RowLayout::First || !row.attribute)
        return row;

    row.gridRow = _type.type->GetIndexAttribute(*row.attribute, lookUp);
    row.isLocked = row.isLocked && id != kDirection && id != kPrimaryType;
    row.isAlwaysOpen = (id == kFunctionalName && _editMode == EditMode::kCreation) ||
                       (id == kPrimaryType && _editModeCode == ModeCode::Creation);
    return row;
}

// The name and the editor

void OlderBehaviour::AddField(const Row& iRow)
{
    const bool isMultiValued =
        iRow.position <= _listOfMultiValuedFlags.Size() && _listOfMultiValuedFlags[iRow.position];
    if (!iRow.isShown || isMultiValued || !ZYNApplicationFrame::GetFrame())
        return;

    // The parameter is made ready first, as an editor reads its access and its choices when it is built.
    const bool isFirstLayout = iRow.layout == RowLayout::First;
    const bool creates = _editMode == EditMode::kCreation;
    if (iRow.attribute)
        ProposeValues(*iRow.attribute, *iRow.value,
                      {.restrictsToLabelled = isFirstLayout || creates,
                       .replacesChoices = isFirstLayout,
                       .writes = isFirstLayout ||
                                 (_comboValueAsText && iRow.value->IsEditable() && iRow.attribute->IsWriteEnable()),
                       .fillsEmpty = creates || !HasLevel(Level::FirstValueInCreationOnly)});
    if (iRow.isAlwaysOpen) {
        iRow.value->SetUserAccess(ZYNUserAccess::ReadWrite);
        iRow.value->SetReadOnly(false);
    }

    const ZYNUnicodeString name = iRow.position == 1 ? ResizeLabel(iRow.name) : iRow.name;
    auto* const label = new ZYNDlgLabel(_attrZone, name);
    label->SetTitle(name);
    label->SetNamesAField(true);
    label->PlaceAt(iRow.gridRow, kNameColumn, ZYNDlgJustify::Caption);

    ZYNDialog* const editor = CreateEditor(iRow);
    editor->PlaceAt(iRow.gridRow, kEditorColumn, ZYNDlgJustify::FillWidth);
    _attrZone->SetGridColumnResizable(kEditorColumn);
    ListenTo(iRow.value);

    // A text that was built read-only can still be selected and copied.
    const bool isReadOnlyText = HasLevel(Level::ReadOnlyTextFrames) && As<ZYNDlgTextDataPLMFrame>(editor);
    if (!iRow.isAlwaysOpen && (_editModeCode == ModeCode::Browse || (iRow.isLocked && !isReadOnlyText)))
        editor->SetSensitivity(ZYNDlgSensitivity::Insensitive);
}

ZYNDialog* OlderBehaviour::CreateEditor(const Row& iRow)
{
    const ZYNUnicodeString name = "zone" + iRow.id;
    ZYNIQynParm* const value = iRow.value.Get();
    const bool hasDataFrame = iRow.layout == RowLayout::Second && !As<ZYNIList>(value);

    switch (hasDataFrame ? iRow.attribute->GetAttributeType() : ZYNPLMAttributeType::Other) {
    case ZYNPLMAttributeType::String: {
        const bool readOnly = iRow.isLocked && !iRow.isAlwaysOpen && HasLevel(Level::ReadOnlyTextFrames);
        return new ZYNDlgTextDataPLMFrame(_attrZone, name, value, iRow.attribute.Get(), _comboValueAsText,
                                          readOnly ? ZYNDlgStyle::ReadOnly : ZYNDlgStyle::None);
    }
    case ZYNPLMAttributeType::Date: {
        auto* const frame = new ZYNDlgDateDataPLMFrame(_attrZone, name, value, ZYNDateEntry::All);
        frame->TellRefusalsUnder(iRow.name);
        return frame;
    }
    case ZYNPLMAttributeType::Boolean: return new ZYNDlgBooleanDataPLMFrame(_attrZone, name, value);
    default: return ZYNEditParameter(_attrZone, name, value);
    }
}

// The lights and marks

void OlderBehaviour::AddMandatoryLight(const Row& iRow)
{
    if (!iRow.attribute || !(_rebuildingRows ? _listOfMandatoryFlags[iRow.position] : iRow.attribute->IsMandatory()))
        return;
    _listOfMandatoryFlags.Set(iRow.position, 1);

    ZYNIQynParm_var value = iRow.value;
    if (!_rebuildingRows && (!_model || Failed(_model->GetPLMAttrValue(iRow.id, value))))
        return;

    const bool isEmpty = (_rebuildingRows ? value->AsString().ReplaceAll(" ", "") : value->AsString()).IsEmpty();
    const bool mayBeRed = !iRow.isLocked || (_rebuildingRows && iRow.layout == RowLayout::First);
    if (!isEmpty || mayBeRed)
        AddIcon(HasLevel(Level::NamedLights) ? kLightName + iRow.id : kLightName, isEmpty ? kRedLight : kGreenLight,
                iRow.gridRow, kLightColumn);
}

void OlderBehaviour::AddIcon(const ZYNString& iName, const char* iIcon, int iRow, int iColumn)
{
    auto* const label = new ZYNDlgLabel(_attrZone, iName);
    label->SetIconName(iIcon);
    label->PlaceAt(iRow, iColumn, ZYNDlgJustify::KeepWidth);
}

void OlderBehaviour::UpdateLight(int iPosition)
{
    if (iPosition == 0 || !_listOfMandatoryFlags[iPosition] || !_attrZone)
        return;

    if (!HasLevel(Level::NamedLights)) {
        ClearAttrZone();
        const ScopedValue rebuilding(_rebuildingRows, true);
        LayOutRows(_givenNames);
    } else if (ZYNDialog* const light = _attrZone->FindChild(kLightName + _listOfAttrIDs[iPosition])) {
        light->SetIconName(As<ZYNIQynParm>(_listOfAttrValues[iPosition])->AsString().IsEmpty() ? kRedLight
                                                                                               : kGreenLight);
    }
}
