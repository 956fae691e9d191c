/*
 * Builds and tears down the attribute pages inside the scrollable area, one for each shown object.
 * A rebuild first ends any running edit, then drops the old pages, then creates new ones from the
 * same proxies. A lone object fills the scrollable area directly, while a reference and its
 * instance sit in two expanders of a main grid that lasts from one rebuild to the next.
 * Accessibility callbacks on the proxies trigger the same rebuild.
 */
#include "core/ZYNPLMAttributeUtilities.h"
#include "widget_frames/DisplayPreferences.h"
#include "widget_frames/ZYNKWOPropManager.h"

#include "platform/application/EditAttributeServices.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace {

ZYNVidLayGrid* CreatePage(ZYNCommand* iFather)
{
    auto* const page = new ZYNVidLayGrid(iFather, "ImmersivePropAttributesGrid");
    page->SetCellSpacing(2);
    page->SetColumnWeight(1, 1.0);
    return page;
}

ZYNVidCtlExpander* AddExpander(ZYNVidLayGrid& ioGrid, const char* iName, int iRow)
{
    ZYNVidCtlExpander* const expander = ZYNVidCtlExpander::CreateExpander(&ioGrid, iName);
    expander->SetLayoutWhenInvisibleFlag(false);
    expander->SetBoundariesVisibleFlag(false);
    expander->SetCropProperty(ZYNVidCropProperty::End);
    ioGrid.SetConstraints(expander, {.row = iRow, .bottom = false});
    return expander;
}

// Gives an empty list for a widget that is no collection, so callers can loop without a check.
ZYNList<ZYNVidWidget*> WidgetsIn(ZYNVidWidget* iWidget)
{
    const auto collection = As<ZYNVidLayCollection>(iWidget);
    return collection ? collection->GetWidgets() : ZYNList<ZYNVidWidget*>();
}

} // namespace

/// The proxies stay, and with them the edits.
void ZYNKWOPropManager::RebuildGrid()
{
    ZYNScreen::FinishEdit();
    DropPages();
    BuildPages();
    _toolbar->ShowMode(_editionMode);
    FollowCommitButton();
}

void ZYNKWOPropManager::BuildPages()
{
    // This must precede the loop, which takes a null expander to mean that the page goes straight
    // into the scrollable area. With one object both expanders are null; with two, the reference
    // goes to row 0 and the instance to row 1.
    if (_shownObjects.size() < 2)
        DropExpanders();
    else if (!_pMainGrid)
        BuildExpanders();

    for (Shown& shown : _shownObjects) {
        ZYNVidCtlExpander* const expander = shown.isInstance ? _pExpander2 : _pExpander1;
        shown.page = CreatePage(_pScrollable);
        if (expander)
            expander->SetContentWidget(shown.page);
        else
            _pScrollable->SetScrolledWidget(shown.page);

        ZYNVidWidget* const editor = ZYNPLMEditAttributeServices::EditVidPLMObject(
            shown.page, {shown.proxy}, _editionMode ? EditMode::kEdition : EditMode::kBrowse, /*iColumnGroups=*/1,
            /*iType=*/{}, /*iWithExtensions=*/true);
        shown.page->SetConstraints(editor, {.bottom = false});
        if (expander) {
            expander->SetLabel(TitleOf(shown.object));
            // Without an editor the whole expander is hidden, label included.
            expander->SetVisibleFlag(editor != nullptr);
        }
    }
    // Values that another user has committed over are never offered for editing as current.
    if (std::ranges::any_of(_shownObjects, IsOvertaken)) {
        // Set first, so that later change notifications return early in OnObjectsChanged.
        _refreshRequired = true;
        MarkStale();
    }
}

// Each shown object must have its page when this runs.
void ZYNKWOPropManager::DropPages()
{
    for (Shown& shown : _shownObjects) {
        // The states are read while the page still holds its widgets.
        SaveExpanderStates(*shown.page);
        shown.page->GetContainer()->GetGrid().Remove(*shown.page);
        // The pointer is cleared at once, though the widget itself is destroyed later.
        std::exchange(shown.page, nullptr)->RequestDelayedDestruction();
    }
}

void ZYNKWOPropManager::BuildExpanders()
{
    _pMainGrid = new ZYNVidLayGrid(_pScrollable, "ImmersivePropAttributesMainGrid");
    _pScrollable->SetScrolledWidget(_pMainGrid);
    _pExpander1 = AddExpander(*_pMainGrid, "ImmersivePropAttributesExpander1", 0);
    _pExpander2 = AddExpander(*_pMainGrid, "ImmersivePropAttributesExpander2", 1);
    // An empty last row takes the spare height, which keeps the expanders together at the top.
    _pMainGrid->SetConstraints(new ZYNVidLayGrid(_pMainGrid, "BottomFramePropertiesAttributesGrid"), {.row = 2});
    _pMainGrid->SetRowWeight(2, 1.0);
}

void ZYNKWOPropManager::DropExpanders()
{
    if (!_pMainGrid)
        return;
    _pScrollable->SetScrolledWidget(nullptr);
    std::exchange(_pMainGrid, nullptr)->RequestDelayedDestruction();
    _pExpander1 = _pExpander2 = nullptr;
}

void ZYNKWOPropManager::SaveExpanderStates(ZYNVidLayGrid& iPage)
{
    // Expanders are looked for exactly two levels down: in the frames directly on the page.
    for (ZYNVidWidget* frame : iPage.GetWidgets())
        for (ZYNVidWidget* widget : WidgetsIn(frame))
            if (const auto* const expander = dynamic_cast<ZYNVidCtlExpander*>(widget))
                DisplayPreferences::SetExpanderCollapsed(expander->GetName() + expander->GetLabel(),
                                                         !expander->GetExpandedFlag());
}

void ZYNKWOPropManager::SubscribeAccessibility()
{
    for (const Shown& shown : _shownObjects) {
        if (!shown.proxy)
            continue;
        // A proxy without the attribute is given one, so that there is a value to listen to here
        // and in UnsubscribeAccessibility.
        if (!shown.proxy->GetValue(Internal::kAccessibility))
            ZYNPLMAttributeUtilities::AddAttribute(Internal::kAccessibility, ZYNUnicodeString(), shown.proxy);
        AddCallback(shown.proxy->GetValue(Internal::kAccessibility)->GetEvents(), ZYNIParmEvents::kValueChanged,
                    &ZYNKWOPropManager::OnAccessibilityChanged);
    }
}

// Relies on SubscribeAccessibility having run on these same proxies, as it reads the attribute
// without checking that it exists.
void ZYNKWOPropManager::UnsubscribeAccessibility()
{
    for (const Shown& shown : _shownObjects)
        if (shown.proxy)
            RemoveCallbacksOn(shown.proxy->GetValue(Internal::kAccessibility)->GetEvents(),
                              ZYNIParmEvents::kValueChanged);
}
