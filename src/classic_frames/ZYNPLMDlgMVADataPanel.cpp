#include "classic_frames/ZYNPLMDlgMVADataPanel.h"

#include "core/ZYNPLMAttributeUtilities.h"

#include "platform/application/EditAttributeServices.h"
#include "platform/application/Frame.h"
#include "platform/dialogs/Controls.h"
#include "platform/knowledge/Factories.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>

namespace {

constexpr ZYNDlgStyle kDialogStyle = ZYNDlgStyle::OKAndCancel | ZYNDlgStyle::Maximizable | ZYNDlgStyle::SizeGrip;
constexpr int kContentSize = 300;
// The columns of a row: its number, which the user checks to select it, then its value.
constexpr int kCheckColumn = 1;
constexpr int kValueColumn = 2;

/// "#1": the name of a value, and the title of a row.
ZYNUnicodeString Numbered(int iNumber)
{
    return "#" + ZYNUnicodeString::BuildFromNum(iNumber);
}

/// The one volatile type of all dialogs, with no other attributes than the given ones. The objects of other open
/// dialogs keep those that they have.
ZYNIType_var DeclareValues(const ZYNListValZYNAttributeInfos& iValues)
{
    constexpr const char* kName = "AttributeEditionMVAType";
    constexpr const char* kPackage = "AttributeEditionPackage";

    ZYNTypeDictionary& dictionary = ZYNGlobalFunctions::GetTypeDictionary();
    ZYNIType_var type = dictionary.FindTypeInPackage(kName, kPackage);
    if (!type)
        type = dictionary.DefineType({.name = kName, .package = kPackage});
    type->DeclareAttributes(iValues);
    return type;
}

/// The most characters that each value of the attribute takes; 0 for no limit.
int MaxLengthOf(const ZYNIInstance_var& iObject, const ZYNUnicodeString& iAttribute)
{
    const std::optional<ZYNAttributeInfos> infos =
        ZYNQynSharedServices::FindAttributeFromNameAndObject(iAttribute, iObject);
    return infos ? infos->GetMaxLength() : 0;
}

/// A proxy has a listener for as long as somebody shows it and may commit it.
bool IsLiveProxy(const ZYNIInstance_var& iObject)
{
    return iObject && iObject->IsVolatile() && iObject->HasListener();
}

} // namespace

ZYNPLMDlgMVADataPanel::ZYNPLMDlgMVADataPanel(ZYNIInstance_var iObject, const ZYNUnicodeString& iAttribute)
    : ZYNDlgDialog(ZYNGetMainWindow(), ClassName(), kDialogStyle),
      _object(std::move(iObject)),
      _attributeName(iAttribute),
      _list(As<ZYNIList>(ZYNQynObjectAttrReadServices::GetValue(_object, iAttribute))),
      _openedOnLiveProxy(IsLiveProxy(_object)),
      _maxLength(MaxLengthOf(_object, iAttribute))
{
    SetTitle(ZYNQynObjectAttrReadServices::GetAttributeNLSNameFromObject(_object, _attributeName));
    AddAnalyseNotificationCB(this, kCancel, &ZYNPLMDlgMVADataPanel::OnCloseCB);
    AddAnalyseNotificationCB(this, kWindowClose, &ZYNPLMDlgMVADataPanel::OnCloseCB);

    if (Succeeded(CreateVolatileObject())) {
        BuildDlg();
        if (_descriptions.IsEmpty())
            OnAddCB();
    }
    SetVisibility(ZYNDlgVisibility::Shown);
    // What the user types at once goes into the first value.
    if (!_rows.empty())
        _rows.front().editor->TakeFocus();
}

ZYNPLMDlgMVADataPanel* ZYNPLMDlgMVADataPanel::OpenFor(const EditedAttribute& iAttribute)
{
    if (!iAttribute.Object())
        return nullptr;
    auto* const dialog = new ZYNPLMDlgMVADataPanel(iAttribute.Object(), iAttribute.Name());
    dialog->_internalWrite = iAttribute.RaiseFlag();
    dialog->AddAnalyseNotificationCB(dialog, Delete(), [dialog] { dialog->_internalWrite.reset(); });
    return dialog;
}

ZYNUnicodeString ZYNPLMDlgMVADataPanel::TitleOfValue(const ZYNUnicodeString& iValueName) const
{
    for (const Row& row : _rows)
        if (row.name == iValueName && row.editor->IsShown())
            return GetTitle() + " " + row.check->GetTitle();
    return {};
}

ZYNAttributeInfos ZYNPLMDlgMVADataPanel::DescribeValue(int iNumber, const ZYNIType_var& iType) const
{
    ZYNAttributeDefinition definition = ZYNAttributeInfos(Numbered(iNumber), iType).GetDefinition();
    definition.maxLength = _maxLength;
    return {std::move(definition), iType};
}

ZYNStatus ZYNPLMDlgMVADataPanel::CreateVolatileObject()
{
    if (!_list)
        return E_FAIL;

    ZYNListValZYNIQynParm_var values;
    for (int position = 1; position <= _list->Size(); ++position) {
        const ZYNIQynParm_var value = _list->GetItem(position);
        value->Rename(Numbered(position));
        values.Append(value);
        _descriptions.Append(DescribeValue(position, value->Type()));
    }
    _volatileObject =
        ZYNIQynExpressionFactory::CreateInstance(DeclareValues(_descriptions), "CurrentCreatedObject", values);
    return S_OK;
}

void ZYNPLMDlgMVADataPanel::BuildDlg()
{
    SetGridColumnResizable(0);
    BuildButtons();

    auto* const scrolled = new ZYNDlgContainer(this, "FrameTab", ZYNDlgStyle::Grid);
    AttachRows(scrolled, 3, 4, ZYNDlgAttachment::Elastic);
    AttachColumns(scrolled, 0, 1);
    _attrFrame =
        new ZYNDlgFrame(scrolled, "_AttrFrame", ZYNDlgStyle::NoTitle | ZYNDlgStyle::NoBorder | ZYNDlgStyle::Padded);
    _attrFrame->PlaceAt(0, 0);
    _attrFrame->SetRectDimensions({1, 1, kContentSize, kContentSize});
    _attrFrame->SetGridColumnResizable(kValueColumn);

    for (const ZYNAttributeInfos& value : _descriptions)
        BuildRow(value);
    UpdateRows();
    AddAnalyseNotificationCB(this, kOK, &ZYNPLMDlgMVADataPanel::OnOKCB);
}

void ZYNPLMDlgMVADataPanel::BuildButtons()
{
    using Self = ZYNPLMDlgMVADataPanel;
    constexpr std::pair<const char*, void (Self::*)()> kButtons[] = {
        {"_AddPB", &Self::OnAddCB}, {"_RemovePB", &Self::OnRemoveCB}, {"_RemoveAllPB", &Self::OnRemoveAllCB},
        {"_UpPB", &Self::OnUpCB},   {"_DownPB", &Self::OnDownCB},
    };

    auto* const bar = new ZYNDlgFrame(this, "_WidgetFrame", ZYNDlgStyle::PlainFrame);
    AttachRows(bar, 0, 1);
    AttachColumns(bar, 0, 1);
    for (int column = 0; const auto& [name, action] : kButtons) {
        auto* const button = new ZYNDlgPushButton(bar, name);
        bar->SetGridColumnResizable(column);
        button->PlaceAt(0, column++);
        AddAnalyseNotificationCB(button, ZYNDlgPushButton::kActivated, action);
    }
}

void ZYNPLMDlgMVADataPanel::BuildRow(const ZYNAttributeInfos& iValue)
{
    // Whoever may open the dialog may edit its values, which offer what the list does.
    const ZYNIQynParm_var value = _volatileObject->GetValue(iValue.Name());
    value->SetReadOnly(false);
    value->SetChoices(_list->GetChoices());
    value->SetContext(_list->GetContext());

    ZYNDlgFrame* editor = nullptr;
    ZYNUnicodeString label;
    ZYNPLMEditAttributeServices::EditPLMAttribute(_attrFrame, _volatileObject, iValue.Name(), /*iMode=*/{}, editor,
                                                  label, ZYNDlgStyle::None, /*iType=*/{}, &iValue,
                                                  /*iMandatoryColumn=*/false, _object, &_attributeName);
    if (!editor)
        return;

    const int number = static_cast<int>(_rows.size()) + 1;
    auto* const check = new ZYNDlgCheckButton(
        _attrFrame, "NLSAttributeNameLabel" + ZYNUnicodeString::BuildFromNum(number), ZYNDlgStyle::Compact);
    check->PlaceAt(number, kCheckColumn);
    editor->PlaceAt(number, kValueColumn);
    _rows.push_back({iValue.Name(), value, check, editor});
}

void ZYNPLMDlgMVADataPanel::UpdateRows()
{
    int number = 0;
    for (const Row& row : _rows)
        if (row.editor->IsShown())
            row.check->SetTitle(Numbered(++number));
}

std::vector<int> ZYNPLMDlgMVADataPanel::GetSelectedRows() const
{
    std::vector<int> selected;
    for (int index = 0; index < std::ssize(_rows); ++index)
        if (_rows[index].editor->IsShown() && _rows[index].check->IsChecked())
            selected.push_back(index);
    return selected;
}

void ZYNPLMDlgMVADataPanel::OnAddCB()
{
    const ZYNAttributeInfos value = DescribeValue(_descriptions.Size() + 1, _list->GetElementType());
    if (!ZYNPLMAttributeUtilities::AddAttribute(value.Name(), value.Type(), _volatileObject))
        return;
    _descriptions.Append(value);
    DeclareValues(_descriptions);
    BuildRow(value);
    UpdateRows();
    // What the user types next goes into the new value, not into Add again.
    _rows.back().editor->TakeFocus();
}

void ZYNPLMDlgMVADataPanel::Remove(const Row& iRow)
{
    iRow.check->SetVisibility(ZYNDlgVisibility::Hidden);
    iRow.editor->SetVisibility(ZYNDlgVisibility::Hidden);
    iRow.value->Unset();
}

void ZYNPLMDlgMVADataPanel::OnRemoveCB()
{
    for (const int index : GetSelectedRows())
        Remove(_rows[index]);
    UpdateRows();
}

void ZYNPLMDlgMVADataPanel::OnRemoveAllCB()
{
    std::ranges::for_each(_rows, Remove);
    UpdateRows();
}

void ZYNPLMDlgMVADataPanel::MoveSelectedRows(Direction iDirection)
{
    const int step = iDirection == Direction::Up ? -1 : 1;
    std::vector<int> selected = GetSelectedRows();
    if (iDirection == Direction::Down)
        std::ranges::reverse(selected);

    // The foremost row goes first. One that cannot move stops those behind it, so a block keeps its order.
    int limit = iDirection == Direction::Up ? -1 : static_cast<int>(_rows.size());
    for (const int from : selected) {
        _rows[from].check->SetState(ZYNDlgState::Unchecked);
        int to = from + step;
        while (to != limit && !_rows[to].value->IsSet())
            to += step;
        if (to == limit) {
            limit = from;
            continue;
        }

        const ZYNIQynParm_var displaced = ZYNIQynParmFactory::Copy(_rows[to].value);
        _rows[to].value->ValuateFrom(_rows[from].value);
        _rows[from].value->ValuateFrom(displaced);
        _rows[to].check->SetState(ZYNDlgState::Checked);
        limit = to;
    }
}

ZYNDatumList ZYNPLMDlgMVADataPanel::CollectValues() const
{
    ZYNDatumList values;
    for (const ZYNAttributeInfos& description : _descriptions)
        if (const ZYNIQynParm_var value = _volatileObject->GetValue(description.Name());
            !value->Show().Strip().IsEmpty())
            values.Append(value->Content());
    return values;
}

bool ZYNPLMDlgMVADataPanel::HoldStoredValues() const
{
    ZYNDatumList values;
    for (const Row& row : _rows)
        if (row.editor->IsShown() && row.value->IsSet())
            values.Append(row.value->Content());
    return values == _list->GetItems();
}

void ZYNPLMDlgMVADataPanel::OnOKCB()
{
    // Values that are all as they were are no edit: writing them would mark the object modified, and its commit
    // would make every other user's edit of it stale. A list without a value has no values either, and a blank
    // value that the user left where it was stays.
    const ZYNDatumList values = CollectValues();
    if (values != _list->GetItems() && !HoldStoredValues()) {
        if (_openedOnLiveProxy && !IsLiveProxy(_object))
            return Refuse("ObjectGone");
        if (EditedAttribute::IsLocked(*_list) || Failed(_list->Valuate(values)))
            return Refuse("ValuesRefused");
    }
    RequestDelayedDestruction();
}

void ZYNPLMDlgMVADataPanel::Refuse(const char* iKey)
{
    ZYNDlgNotify::Display(this, iKey, ZYNDlgStyle::Notice, ZYNMsgCatalog::BuildMessage(ClassName(), iKey), GetTitle());
}
