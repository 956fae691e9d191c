/*
 * Arranges the children of a layout in its grid and gives frames their border, title and
 * scrolling. `AttachRows` and `AttachColumns` each set one axis of a child's cell and keep the
 * other, so they work in either order. Children without a place wait in rows far below any that is
 * asked for, until one of these calls brings them in. A frame shows its title on a group box, or
 * without a border in a heading placed above row 0.
 */
#include "platform/dialogs/Frames.h"

#include "platform/dialogs/ScrollArea.h"
#include "platform/screen/Conversions.h"
#include "platform/screen/Fields.h"

#include <QGroupBox>

namespace {

constexpr int kGap = 6;
constexpr int kWideGap = 10;
constexpr int kRowGap = 4;
constexpr int kPadding = 6;

/// Where the children that were not placed begin, beyond every position that is asked for. The grid is sparse.
constexpr int kFirstLoosePosition = 1 << 24;
// Lies above row 0, so the heading never takes a row that children are placed in from 0 on.
constexpr int kHeadingRow = -1;

bool IsLoose(int iPosition)
{
    return iPosition >= kFirstLoosePosition;
}

/// The child's cell, or the first of the grid when it was not placed yet.
ZYNGridCell AttachedCellOf(const ZYNDialog& iChild)
{
    const ZYNGridCell& cell = iChild.GetCell();
    return IsLoose(cell.row) || IsLoose(cell.column) ? ZYNGridCell() : cell;
}

} // namespace

ZYNDlgLayout::ZYNDlgLayout(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle, Seat iSeat)
    : ZYNDialog(iFather, std::move(iName), iStyle, iSeat)
{
    GetGrid().SetSpacing(kGap, kRowGap);
    GetGrid().GrowOnlyWhereUseful();
}

void ZYNDlgLayout::ScrollIn(QScrollArea& ioScrollArea)
{
    // Children are drawn on the area's inner widget, so the area must already have one.
    SetCanvas(*ioScrollArea.widget());
}

void ZYNDlgLayout::SetGridColumnResizable(int iColumn, bool iResizable)
{
    GetGrid().SetColumnWeight(iColumn, iResizable ? 1 : 0);
}

void ZYNDlgLayout::SetGridRowResizable(int iRow, bool iResizable)
{
    GetGrid().SetRowWeight(iRow, iResizable ? 1 : 0);
}

void ZYNDlgLayout::AttachRows(ZYNDialog* iChild, int iTop, int iBottom, ZYNDlgAttachment iEnd)
{
    if (!IsParentOf(iChild))
        return;

    // Keeps the columns that an earlier `AttachColumns` gave. A loose child starts from a fresh
    // cell instead, or it would keep a span meant to cross the whole grid.
    ZYNGridCell cell = AttachedCellOf(*iChild);
    cell.row = iTop;
    // Tabulations 2 and 5 give row 2 with a span of 3; equal or reversed ones still give a span of
    // 1.
    cell.rowSpan = std::max(iBottom - iTop, 1);
    cell.top = cell.bottom = true;
    iChild->MoveInGrid(cell);
    // Only the first row of the span becomes resizable. `Fixed` does not take that away from a
    // row, as another child may have asked for it.
    if (iEnd == ZYNDlgAttachment::Elastic)
        SetGridRowResizable(iTop);
}

void ZYNDlgLayout::AttachColumns(ZYNDialog* iChild, int iLeft, int iRight, ZYNDlgAttachment iEnd)
{
    if (!IsParentOf(iChild))
        return;

    // Without the fresh cell for loose children, one attached by its columns alone would stay in
    // its row far below the others.
    ZYNGridCell cell = AttachedCellOf(*iChild);
    cell.column = iLeft;
    cell.columnSpan = std::max(iRight - iLeft, 1);
    cell.left = cell.right = true;
    iChild->MoveInGrid(cell);
    if (iEnd == ZYNDlgAttachment::Elastic)
        SetGridColumnResizable(iLeft);
}

void ZYNDlgLayout::Attach4Sides(ZYNDialog* iChild)
{
    AttachRows(iChild, 0, 1, ZYNDlgAttachment::Elastic);
    AttachColumns(iChild, 0, 1, ZYNDlgAttachment::Elastic);
}

void ZYNDlgLayout::ResetAttachment(ZYNDialog* iChild)
{
    if (!IsParentOf(iChild))
        return;

    // The counter only grows, so each call takes a new row below the earlier loose ones: the third
    // gets 16777216 + 2. Resetting a child that is already loose moves it to the end.
    iChild->MoveInGrid({.row = kFirstLoosePosition + _looseChildren++, .columnSpan = kFirstLoosePosition});
}

/// No classic widget, so that it does not count among the frame's children.
class ZYNDlgFrame::Heading final : public ZYNScreenWidget
{
public:
    explicit Heading(ZYNDlgFrame& ioFrame) : ZYNScreenWidget(&ioFrame, "Heading"), label(CreateNative<ZYNLabelField>())
    {
        QFont bold = label.font();
        bold.setBold(true);
        label.setFont(bold);
        ioFrame.GetGrid().Place(*this, {.row = kHeadingRow, .columnSpan = kFirstLoosePosition});
    }

    ZYNLabelField& label;
};

ZYNDlgFrame::ZYNDlgFrame(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDlgLayout(iParent, std::move(iName), iStyle)
{
    if (!HasStyle(ZYNDlgStyle::NoBorder) && !HasStyle(ZYNDlgStyle::Compact)) {
        _box = &CreateNative<QGroupBox>();
        // The children have to be drawn inside the box, not beside it.
        SetCanvas(*_box);
    }
    if (_box || HasStyle(ZYNDlgStyle::Padded))
        GetGrid().SetMargins(kPadding, kPadding);
    if (HasStyle(ZYNDlgStyle::WideGaps))
        GetGrid().SetSpacing(kWideGap, kRowGap);
    // The base constructors cannot reach this override, and it needs `_box` to be decided first.
    ZYNDlgFrame::ShowCaption();
}

void ZYNDlgFrame::SetRectDimensions(const DRECT& iRectangle)
{
    // Only the direct father counts: a frame within a frame of a container gets no height of its
    // own.
    const bool scrolled = dynamic_cast<ZYNDlgContainer*>(GetFather()) != nullptr;
    SetPreferredSize(iRectangle.width, scrolled ? iRectangle.height : 0);
}

void ZYNDlgFrame::ShowCaption()
{
    if (HasStyle(ZYNDlgStyle::NoTitle) || HasStyle(ZYNDlgStyle::Compact))
        return;

    const ZYNUnicodeString title = GetTitle();
    if (_box) {
        _box->setTitle(ToCaption(title));
        return;
    }
    // Created at the first title that is not empty; when the title is emptied later, the heading
    // is hidden and kept for reuse.
    if (!_heading && !title.IsEmpty())
        _heading = new Heading(*this);
    if (_heading) {
        _heading->label.SetText(ToQt(title));
        _heading->SetShown(!title.IsEmpty());
    }
}

ZYNDlgContainer::ZYNDlgContainer(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDlgLayout(iParent, std::move(iName), iStyle)
{
    // The scroll area is the container's own native widget, while its children go to the widget
    // inside it.
    ScrollIn(CreateNative<ZYNDlgScrollArea>());
}
