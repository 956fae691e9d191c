/*
 * Creates the four buttons of the panel's toolbar and switches their icons, tooltips and
 * visibility as the display changes. The commit button carries state in itself: its icon tells
 * whether there is something to commit, and its name whether committing is refused. Reset puts
 * both back, ShowMode reads the icon to decide on visibility, and MarkStale changes both until the
 * next Reset.
 */
#include "widget_frames/PanelToolbar.h"

#include "core/Switches.h"
#include "core/ZYNPLMProxyListener.h"

#include "platform/system/MsgCatalog.h"

namespace {

void Dress(ZYNVidCtlButton& ioButton, const char* iIcon, const char* iTooltipKey)
{
    ioButton.SetIcon(iIcon);
    ioButton.SetTooltip(PanelMessage(iTooltipKey));
}

} // namespace

// The key is completed with the catalog's name: "Commit.Tooltip" is looked up as
// "ZYNKWOPropManagerDlg.Commit.Tooltip".
ZYNUnicodeString PanelMessage(std::string_view iKey, const ZYNListValZYNUnicodeString& iParameters)
{
    const ZYNString catalog = "ZYNKWOPropManagerDlg";
    return ZYNMsgCatalog::BuildMessage(catalog, catalog + "." + iKey, iParameters);
}

PanelToolbar::PanelToolbar(ZYNCommand* iFather)
    : ZYNVidLayGrid(iFather, "ActionToolbar"),
      _pRefreshButton(AddButton("RefreshButton", 0)),
      _pFilterButton(AddButton("FilterButton", 1)),
      _pSwitchButton(AddButton("SwitchEditionButton", 2)),
      _pCommitButton(AddButton("CommitButton", 3))
{
    // The filter button is dressed here once, as its look does not change; Reset and ShowMode
    // dress the other three.
    Dress(*_pFilterButton, "I_ZYNImmFilterProperties.png", "FilterButton.Tooltip");
    _pCommitButton->SetLayoutWhenInvisibleFlag(!Switch::DontLayoutCommitButtonInBrowseMode);
    Reset(/*iWithObjects=*/false);
    ShowMode(/*iEdition=*/false);
}

ZYNVidCtlButton* PanelToolbar::AddButton(const char* iName, int iColumn)
{
    constexpr int kIconSide = 22;
    ZYNVidCtlButton* const button = ZYNVidCtlButton::CreateButton(this, iName);
    button->SetIconDimension(kIconSide, kIconSide);
    SetConstraints(button, {.column = iColumn, .left = iColumn == 0, .right = false, .top = false, .bottom = false});
    return button;
}

void PanelToolbar::Reset(bool iWithObjects)
{
    Dress(*_pRefreshButton, "I_AttributesRefresh.png", "RefreshButton.Tooltip");
    for (ZYNVidCtlButton* button : {_pRefreshButton, _pFilterButton, _pSwitchButton})
        button->SetVisibleFlag(iWithObjects);

    Dress(*_pCommitButton, kNothingToCommitIcon, "Commit.Tooltip");
    _pCommitButton->SetName(kCommitAllowed);
    // Hidden even in edition, since the icon just set says that there is nothing to commit.
    _pCommitButton->SetVisibleFlag(false);
}

void PanelToolbar::ShowMode(bool iEdition)
{
    if (iEdition)
        Dress(*_pSwitchButton, "I_BrowsePLMAttributes.png", "SwitchBrowse.Tooltip");
    else
        Dress(*_pSwitchButton, "I_EditablePLMAttributes.png", "SwitchEdition.Tooltip");
    // The icon is compared with the one that Reset sets, so another icon has to be in place before
    // this call for the button to appear.
    _pCommitButton->SetVisibleFlag(iEdition && _pCommitButton->GetIcon() != kNothingToCommitIcon);
}

void PanelToolbar::MarkStale()
{
    _pRefreshButton->SetIcon("I_AttributesRefreshMandatory.png");
    Dress(*_pCommitButton, "I_ZYNImmCommitPropertiesKO.png", "ImpossibleCommit.Tooltip");
    // The name is what IsCommitRefused tests. ShowMode leaves it alone, so switching modes does
    // not lift the refusal.
    _pCommitButton->SetName(kCommitRefused);
}

bool PanelToolbar::IsCommitRefused() const
{
    return _pCommitButton->GetName() == kCommitRefused;
}
