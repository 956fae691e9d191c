#include "widget_frames/ZYNVidAttributeFilterBox.h"

#include "core/InternalAttributes.h"
#include "core/Switches.h"

#include "platform/application/Layout.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Collaboration.h"
#include "platform/plm/Services.h"
#include "platform/system/MsgCatalog.h"
#include "platform/widgets/Containers.h"

namespace {

constexpr ZYNEvent kClick = ZYNVidCtlAbstractButton::GetClickNotification();
constexpr ZYNEvent kBoxDeleted{"ZYNVidAttributeFilterBoxBoxDeletedEvt"};

ZYNUnicodeString Message(const char* iKey)
{
    return ZYNMsgCatalog::BuildMessage("ZYNVidAttributeFilterBoxDlg", iKey);
}

void Replace(ZYNListValZYNUnicodeString& oList, const ZYNListValZYNUnicodeString* iGiven)
{
    if (iGiven)
        oList = *iGiven;
}

} // namespace

ZYNCommand* fctCreateZYNVidAttributeFilterBox()
{
    return new ZYNVidAttributeFilterBox;
}

ZYNVidAttributeFilterBox::ZYNVidAttributeFilterBox() : ZYNCommand(nullptr, ClassName())
{
    AddAnalyseNotificationCB(this, Delete(), &ZYNVidAttributeFilterBox::OnEnd);
}

ZYNStatus ZYNVidAttributeFilterBox::SetPreference(const ZYNString& iRepository, const ZYNString& iKind,
                                                  const ZYNListValZYNUnicodeString* iReferenceNames,
                                                  const ZYNListValZYNUnicodeString* iReferenceDisplayNames,
                                                  const ZYNListValZYNUnicodeString* iInstanceNames,
                                                  const ZYNListValZYNUnicodeString* iInstanceDisplayNames)
{
    _repository = iRepository;
    _kind = iKind;
    Replace(_references.extraNames, iReferenceNames);
    Replace(_references.extraDisplayNames, iReferenceDisplayNames);
    Replace(_instances.extraNames, iInstanceNames);
    Replace(_instances.extraDisplayNames, iInstanceDisplayNames);
    return S_OK;
}

ZYNStatus ZYNVidAttributeFilterBox::EnableReordering()
{
    _reordering = true;
    return S_OK;
}

void ZYNVidAttributeFilterBox::BuildBox(const ZYNListValZYNIInstance_var& iReferences,
                                        const ZYNListValZYNIInstance_var& iInstances, bool iWithExtensions)
{
    if (iReferences.IsEmpty() || _window || !ZYNVizViewer::GetCurrentViewer())
        return;

    constexpr ZYNSize kSmallestBox{205, 100};
    auto* const globalFrame = new ZYNVidLayGrid(this, "ImmersiveFilterGlobalFrame");
    globalFrame->SetMinimumSize(kSmallestBox.width, kSmallestBox.height);
    globalFrame->SetCellSpacing(1);
    BuildTopFrame(*globalFrame);

    // The rows of the references, a gap, then those of the instances.
    constexpr int kFirstReferenceRow = 1;
    ZYNVidLayGrid& list = BuildListFrame(*globalFrame);
    const int gapRow =
        kFirstReferenceRow + BuildSide(_references, iReferences, iWithExtensions, list, kFirstReferenceRow);
    if (BuildSide(_instances, iInstances, iWithExtensions, list, gapRow + 1) > 0) {
        constexpr int kGap = 10;
        auto* const spacer = new ZYNVidLaySpacer(&list);
        spacer->SetMinimumSize(kGap, kGap);
        list.SetConstraints(spacer, {.row = gapRow, .top = false, .bottom = false});
    }
    BuildWindow(*globalFrame);
}

void ZYNVidAttributeFilterBox::BuildTopFrame(ZYNVidLayGrid& ioGlobalFrame)
{
    auto* const topFrame = new ZYNVidLayGrid(&ioGlobalFrame, "ImmersiveFilterTopFrame");
    topFrame->SetCellSpacing(1);
    topFrame->SetColumnWeight(0, 1.0);
    ioGlobalFrame.SetConstraints(topFrame, {});

    _applyToAll = new ZYNVidCtlCheckBox(topFrame, "AllCheckBox");
    _applyToAll->SetLabel(Message("Applytoall"));
    _applyToAll->SetCheckedFlag(Switch::ForceAllAttributesChechedforFilter);
    topFrame->SetConstraints(_applyToAll, {.right = false, .top = false, .bottom = false});
    AddAnalyseNotificationCB(_applyToAll, kClick, &ZYNVidAttributeFilterBox::OnApplyToAll);

    ZYNVidCtlButton* const resetOrder = ZYNVidCtlButton::CreateButton(topFrame, "ResetOrderBox");
    resetOrder->SetLabel(Message("ResetOrderBox"));
    resetOrder->SetVisibleFlag(_reordering);
    topFrame->SetConstraints(resetOrder, {.column = 1, .left = false, .top = false, .bottom = false});
    AddAnalyseNotificationCB(resetOrder, kClick, &ZYNVidAttributeFilterBox::OnResetOrder);
}

ZYNVidLayGrid& ZYNVidAttributeFilterBox::BuildListFrame(ZYNVidLayGrid& ioGlobalFrame)
{
    constexpr ZYNSize kAreaSize{150, 150};
    auto* const area = new ZYNVidCtlScrollableArea(&ioGlobalFrame, "EditionFrameforAttributeFilterScrollable");
    area->SetPreferredSize(kAreaSize.width, kAreaSize.height);
    ioGlobalFrame.SetConstraints(area, {.row = 1});
    ioGlobalFrame.SetRowWeight(1, 1.0);

    auto* const list = new ZYNVidLayGrid(area, "ImmersiveFilterFrame");
    list->SetCellSpacing(1);
    list->SetColumnWeight(0, 1.0);
    area->SetScrolledWidget(list);
    return *list;
}

int ZYNVidAttributeFilterBox::BuildSide(Side& ioSide, const ZYNListValZYNIInstance_var& iObjects, bool iWithExtensions,
                                        ZYNVidLayGrid& ioList, int iFirstRow)
{
    ZYNUnicodeString hiddenByDefault;
    FilterSide::Entries entries;
    for (const ZYNIInstance_var& object : iObjects) {
        if (!object)
            continue;
        GetDefaultPreference(object, hiddenByDefault, /*iInstanceSide=*/&ioSide == &_instances);
        ioSide.key += iWithExtensions ? DisplayPreferences::TypeKeyOf(object) : DisplayPreferences::PlainKeyOf(object);
        entries.AppendAll(GetListOfAttributes(object, ioSide, iWithExtensions));
    }

    const auto wire = [this](ZYNVidCtlButton& ioUp, ZYNVidCtlButton& ioDown) {
        AddAnalyseNotificationCB(&ioUp, kClick, [this, &ioUp] { OnUP(&ioUp); });
        AddAnalyseNotificationCB(&ioDown, kClick, [this, &ioDown] { OnDown(&ioDown); });
    };
    ioSide.rows.Build(ioList, iFirstRow, entries,
                      DisplayPreferences::ReadFilter(_repository, ioSide.key, hiddenByDefault), _reordering, wire);
    return entries.Size();
}

void ZYNVidAttributeFilterBox::BuildWindow(ZYNVidLayGrid& ioContent)
{
    _window = new ZYNVidFraDialog(this, "ImmersiveFilterAttributeBox");
    _window->SetContentWidget(&ioContent);
    _window->SetTitle(Message("PanelTitle"));
    _window->SetStandardButtons({ZYNVidStandardButton::OK, ZYNVidStandardButton::Cancel});
    _window->SetDefaultButton(ZYNVidStandardButton::OK);
    _window->SetEscapeButton(ZYNVidStandardButton::Cancel);
    _window->SetAutoCloseFlag(true);
    ReadDialogBoxPreference();
    _window->SetVisibleFlag(true);

    AddAnalyseNotificationCB(_window, ZYNVidFraDialog::AcceptButtonClicked(),
                             &ZYNVidAttributeFilterBox::OKButtonClickedCB);
    AddAnalyseNotificationCB(_window, ZYNVidFraDialog::RejectButtonClicked(),
                             &ZYNVidAttributeFilterBox::CancelButtonClickedCB);
    AddAnalyseNotificationCB(_window, ZYNVidFraDialog::GetCloseNotification(), &ZYNVidAttributeFilterBox::OnCancelCB);
}

FilterSide::Entries ZYNVidAttributeFilterBox::GetListOfAttributes(const ZYNIInstance_var& iObject, const Side& iSide,
                                                                  bool iWithExtensions)
{
    FilterSide::Entries entries;
    if (iSide.extraNames.Size() == iSide.extraDisplayNames.Size())
        for (int position = 1; position <= iSide.extraNames.Size(); ++position)
            entries.Append({iSide.extraNames[position], iSide.extraDisplayNames[position]});

    const ZYNListValZYNAttributeInfos attributes =
        iWithExtensions ? ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iObject, ZYNMask::Edition)
                        : ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iObject, iObject->Type(),
                                                                                         ZYNMask::Edition);
    for (const ZYNAttributeInfos& attribute : attributes)
        if (!Internal::IsInternal(attribute.Name()))
            entries.Append({attribute.Name(),
                            ZYNQynObjectAttrReadServices::GetAttributeNLSNameFromObject(iObject, attribute.Name())});
    return entries;
}

ZYNStatus ZYNVidAttributeFilterBox::GetDefaultPreference(const ZYNIInstance_var& iObject, ZYNUnicodeString& ioDefault,
                                                         bool iInstanceSide) const
{
    if (!iObject)
        return E_INVALIDARG;
    if (_kind != "IdentificationAttributes")
        return S_OK;

    ZYNListValZYNUnicodeString shown = ZYNPLMAliasServices::GetAttributesForAlias(*iObject->Type());
    shown.Append("V_description");
    for (const auto& entry :
         GetListOfAttributes(iObject, iInstanceSide ? _instances : _references, /*iWithExtensions=*/true))
        if (!entry.name.IsEmpty() && !shown.Contains(entry.name))
            ioDefault += DisplayPreferences::JoinNames({entry.name});
    return S_OK;
}

ZYNStatus ZYNVidAttributeFilterBox::GetHiddenAttributes(const ZYNIInstance_var& iObject,
                                                        ZYNListValZYNString& oNames) const
{
    if (!iObject)
        return E_INVALIDARG;
    oNames.RemoveAll();
    for (const ZYNUnicodeString& name :
         DisplayPreferences::ReadHiddenNames(DisplayPreferences::PlainKeyOf(iObject), _repository))
        oNames.Append(name);
    return S_OK;
}

ZYNStatus ZYNVidAttributeFilterBox::SetExtractedFlag(bool iExtracted)
{
    if (!_window)
        return E_FAIL;
    _window->SetExtractedFlag(iExtracted);
    return S_OK;
}

std::optional<ZYNEvent> ZYNVidAttributeFilterBox::GetCloseNotification() const
{
    return _window ? std::optional(ZYNVidFraWindow::GetCloseNotification()) : std::nullopt;
}

ZYNStatus ZYNVidAttributeFilterBox::GetEventToRefresh(ZYNEvent& oEvent)
{
    oEvent = kBoxDeleted;
    return S_OK;
}

ZYNStatus ZYNVidAttributeFilterBox::Move(const ZYNVidCtlButton* iButton, bool iUp)
{
    if (!iButton)
        return E_INVALIDARG;
    const int row = iButton->GetCell().row;
    (_references.rows.HasRow(row) ? _references : _instances).rows.Move(row, iUp);
    return S_OK;
}

void ZYNVidAttributeFilterBox::OnResetOrder()
{
    _references.rows.ResetOrder();
    _instances.rows.ResetOrder();
}

void ZYNVidAttributeFilterBox::OnApplyToAll()
{
    _references.rows.CheckAll(_applyToAll->GetCheckedFlag());
    _instances.rows.CheckAll(_applyToAll->GetCheckedFlag());
}

void ZYNVidAttributeFilterBox::OnCloseCB()
{
    for (const Side* side : {&_references, &_instances})
        DisplayPreferences::WriteFilter(_repository, side->key, side->rows.GetFilter());
    OnCancelCB();
}

void ZYNVidAttributeFilterBox::OnCancelCB()
{
    WriteDialogBoxPreference();
    std::exchange(_window, nullptr)->SetVisibleFlag(false);
    RequestDelayedDestruction();
}

void ZYNVidAttributeFilterBox::OnEnd()
{
    if (_window)
        WriteDialogBoxPreference();
    GetCallbackManager().DispatchCallbacks(kBoxDeleted);
}

void ZYNVidAttributeFilterBox::ReadDialogBoxPreference()
{
    const DisplayPreferences::Window stored = DisplayPreferences::ReadWindow(_window->GetName());
    _window->SetExtractedFlag(stored.extracted);
    if (stored.size)
        _window->SetSize(stored.size->width, stored.size->height);
}

void ZYNVidAttributeFilterBox::WriteDialogBoxPreference()
{
    DisplayPreferences::WriteWindow(_window->GetName(), {_window->GetWidth(), _window->GetHeight()},
                                    _window->GetExtractedFlag());
}
