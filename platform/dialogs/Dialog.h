#pragma once

#include "platform/dialogs/Style.h"
#include "platform/screen/ScreenWidget.h"

#include <optional>

class ZYNDlgDialog;
class ZYNDlgLayout;

/// A widget of the classic toolkit, owned by its parent: `new ZYNDlgLabel(frame, "Name")`. It lies under its
/// parent's other children until it is placed. Without a parent, or under one that is no `ZYNDlgLayout`, it works
/// off the screen.
///
/// Subscribe with `AddAnalyseNotificationCB(button, ZYNDlgPushButton::kActivated, &MyFrame::OnButton)`. Setting a
/// widget from code announces nothing unless the call asks for it.
class ZYNDialog : public ZYNScreenWidget
{
    ZYN_DECLARE_CLASS(ZYNDialog, ZYNScreenWidget);

    ZYNDlgStyle GetStyle() const { return _style; }
    bool HasStyle(ZYNDlgStyle iStyle) const { return Has(_style, iStyle); }

    /// The father, when that is a classic widget.
    ZYNDialog* GetParent() const;
    /// The dialog that the widget lies in, if any.
    ZYNDlgDialog* GetFatherWindow() const;
    /// The children that are classic widgets, in the order in which they came.
    std::vector<ZYNDialog*> GetChildWidgets() const;
    int GetChildCount() const;
    /// Counted from 0; null when there is no such child.
    ZYNDialog* GetChild(int iIndex) const;
    /// The first child of that name; null when there is none.
    ZYNDialog* FindChild(std::string_view iName) const;
    /// Null unless there is exactly one child.
    ZYNDialog* GetOnlyChild() const;

    /// Moves the widget under the other children of a new parent, or off the screen with null. It is refused
    /// where `SetFather` is.
    bool Reparent(ZYNDialog* iParent);
    /// Takes the widget out of its parent at once, and has it destroyed once back in the main loop.
    void Discard();

    /// Places the widget in its parent's grid. It does nothing to a window or a tab page.
    void SetGridConstraints(int iRow, int iColumn, int iRowSpan, int iColumnSpan, ZYNDlgJustify iJustify);
    /// The same for a single cell.
    void PlaceAt(int iRow, int iColumn, ZYNDlgJustify iJustify = ZYNDlgJustify::Fill);

    /// Asks for a size. The position counts for a window alone.
    virtual void SetRectDimensions(const DRECT& iRectangle);
    virtual DRECT GetRectDimensions();

    /// The widget's own flags, whatever its ancestors' are.
    ZYNDlgVisibility GetVisibility() const { return IsShown() ? ZYNDlgVisibility::Shown : ZYNDlgVisibility::Hidden; }
    void SetVisibility(ZYNDlgVisibility iVisibility) { SetShown(iVisibility == ZYNDlgVisibility::Shown); }
    virtual void SetSensitivity(ZYNDlgSensitivity iSensitivity);

    /// Until one is set, the resource "Title" (see `FindResource`); a label, a button or a menu item that has none
    /// shows its name.
    ZYNUnicodeString GetTitle() const;
    void SetTitle(const ZYNUnicodeString& iTitle);

    /// A label or a push button shows its icon in place of its title, a tab page beside it.
    const ZYNString& GetIconName() const { return _iconName; }
    void SetIconName(const ZYNString& iIconName);

    /// The tooltip.
    const ZYNUnicodeString& GetShortHelp() const { return _shortHelp; }
    void SetShortHelp(const ZYNUnicodeString& iHelp);
    /// Ends the tooltip of the widget and of all that lies in it.
    void SetLongHelp(const ZYNUnicodeString& iHelp);
    /// A mark that whoever builds a widget leaves for whoever receives it.
    const ZYNString& GetLongHelpIconName() const { return _longHelpIconName; }
    void SetLongHelpIconName(const ZYNString& iIconName) { _longHelpIconName = iIconName; }

protected:
    /// Whether a widget lies in its parent's grid. Windows, tab pages and menus do not.
    enum class Seat { InGrid, Apart };

    ZYNDialog(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle, Seat iSeat = Seat::InGrid);

    /// A text from the catalogs of `GetResourceFilename`: "Title" in a dialog's own, else "Frame.Label.Title" or
    /// "Label.Title" in those of the nearest ancestor that has it, where Frame.Label is the path down from there.
    ZYNUnicodeString FindResource(std::string_view iProperty) const;

    virtual bool IsTitledByName() const { return false; }
    /// Puts the title and the icon on the screen.
    virtual void ShowCaption() {}
    virtual void ShowHelp();
    /// The short help, then the nearest long help.
    ZYNUnicodeString ComposeHelp() const;
    virtual void OnReparented() {}

    bool OnContextMenu() override;

private:
    friend class ZYNDlgLayout;

    void JoinParent();
    void MoveInGrid(const ZYNGridCell& iCell);
    void ShowHelpOfBranch();

    ZYNDlgStyle _style;
    Seat _seat;
    std::optional<ZYNUnicodeString> _title;
    ZYNString _iconName;
    ZYNUnicodeString _shortHelp;
    ZYNUnicodeString _longHelp;
    ZYNString _longHelpIconName;
};

using ZYNDialog_var = ZYNHandle<ZYNDialog>;
using ZYNListPtrZYNDialog = ZYNList<ZYNDialog_var>;
