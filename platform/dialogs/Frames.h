#pragma once

#include "platform/dialogs/Dialog.h"

class QGroupBox;
class QScrollArea;
class QTabWidget;
class ZYNDlgTabPage;

/// A widget that arranges its children in a grid. Tabulations are the lines of that same grid: row n lies between
/// the horizontal tabulations n and n + 1, column n between the vertical ones.
class ZYNDlgLayout : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgLayout, ZYNDialog);

    /// Spare room goes to the resizable columns and rows in which something has a use for it, so a row of labels
    /// and one-line fields never grows.
    void SetGridColumnResizable(int iColumn, bool iResizable = true);
    void SetGridRowResizable(int iRow, bool iResizable = true);

    /// Stretches a child between two horizontal tabulations.
    void AttachRows(ZYNDialog* iChild, int iTop, int iBottom, ZYNDlgAttachment iEnd = ZYNDlgAttachment::Fixed);
    /// Stretches a child between two vertical tabulations.
    void AttachColumns(ZYNDialog* iChild, int iLeft, int iRight, ZYNDlgAttachment iEnd = ZYNDlgAttachment::Elastic);
    /// Has a child fill this widget.
    void Attach4Sides(ZYNDialog* iChild);
    /// Puts a child after the others, as if it had never been placed.
    void ResetAttachment(ZYNDialog* iChild);

protected:
    ZYNDlgLayout(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle, Seat iSeat = Seat::InGrid);

    /// Has the grid drawn in that scroll area.
    void ScrollIn(QScrollArea& ioScrollArea);

private:
    bool IsParentOf(const ZYNDialog* iChild) const { return iChild && iChild->GetFather() == this; }

    int _looseChildren = 0;
};

/// A group of widgets. Without a border it is a bare layout, which costs no Qt widget.
class ZYNDlgFrame : public ZYNDlgLayout
{
    ZYN_DECLARE_CLASS(ZYNDlgFrame, ZYNDlgLayout);

    ZYNDlgFrame(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

    /// The height counts only in a container; elsewhere a frame is as high as its content or its parent make it.
    void SetRectDimensions(const DRECT& iRectangle) override;

protected:
    void ShowCaption() override;

private:
    class Heading;

    QGroupBox* _box = nullptr;
    Heading* _heading = nullptr; // the title of a frame without a border
};

/// Scrolls what does not fit in it. In another container or a tab page it leaves the scrolling to that one.
class ZYNDlgContainer : public ZYNDlgLayout
{
    ZYN_DECLARE_CLASS(ZYNDlgContainer, ZYNDlgLayout);

    ZYNDlgContainer(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);
};

/// Shows one of its pages at a time. Its other children stay off the screen. Pages count from 0, hidden ones included.
class ZYNDlgTabContainer : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgTabContainer, ZYNDialog);

    /// The user chose another page.
    static constexpr ZYNEvent kPageSelected{"DlgPageSelected"};

    ZYNDlgTabContainer(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

    int GetPageCount() const { return static_cast<int>(_pages.size()); }
    /// Null when there is no such page.
    ZYNDlgTabPage* GetTabPage(int iIndex) const;
    ZYNDlgTabPage* FindTabPage(std::string_view iName) const;

    /// Reorders the pages: the list gives the present index of the page that is to come first, second and so on.
    /// Anything but a permutation of all of them is refused.
    bool SwitchPages(const ZYNRawCollint& iOrder);

    /// The first page that is not hidden, until one is chosen; -1 without any.
    int GetSelectedPage() const;
    void SetSelectedPage(int iIndex);

private:
    friend class ZYNDlgTabPage;

    void AddPage(ZYNDlgTabPage& ioPage);
    void RemovePage(ZYNDlgTabPage& ioPage);
    void ShowSelectedPage();
    void UpdateTabOf(const ZYNDlgTabPage& iPage);
    void OnTabChanged();

    QTabWidget& _tabs;
    std::vector<ZYNDlgTabPage*> _pages;
    ZYNDlgTabPage* _chosen = nullptr;
    bool _updating = false;
};

/// A page of a tab container, which scrolls what does not fit in it. Its title, icon and short help are its tab's.
class ZYNDlgTabPage : public ZYNDlgLayout
{
    ZYN_DECLARE_CLASS(ZYNDlgTabPage, ZYNDlgLayout);

    ZYNDlgTabPage(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

protected:
    void ShowCaption() override;
    void ShowHelp() override;
    void ShowStandalone(bool iShown) override;
    void OnReparented() override;
    void Dismantle() override;

private:
    friend class ZYNDlgTabContainer;

    void MoveTo(ZYNDlgTabContainer* iTabContainer);

    ZYNDlgTabContainer* _tabContainer = nullptr;
};
