/*
 * Lays out a block of check boxes with arrow buttons in a grid it is handed, lets the rows be
 * reordered and reads the result back as a filter. Two vectors hold the same check boxes: one in
 * the order of listing, the other in the order on screen, and each sort starts again from the
 * first. The arrows stay in their rows while the check boxes change places. Build has to run
 * first, as it supplies the grid and the boxes.
 */
#include "widget_frames/FilterSide.h"

#include <algorithm>
#include <climits>

namespace {

ZYNVidLayGridConstraints AtLeftOf(int iColumn, int iRow)
{
    return {.column = iColumn, .row = iRow, .right = false, .top = false, .bottom = false};
}

struct ArrowIcons
{
    const char* icon;
    const char* overIcon; // while the pointer is over the button
};

constexpr ArrowIcons kUpIcons{"arrowfilter-up.png", "arrowfilter-up-over.png"};
constexpr ArrowIcons kDownIcons{"arrowfilter-down.png", "arrowfilter-down-over.png"};

ZYNVidCtlButton& AddArrow(ZYNVidLayGrid& ioList, const ZYNString& iName, const ArrowIcons& iIcons, int iColumn,
                          int iRow)
{
    constexpr ZYNSize kIconSize{20, 14};
    ZYNVidCtlButton* const button = ZYNVidCtlButton::CreateButton(&ioList, iName);
    button->SetIcon(iIcons.icon);
    button->SetOverIcon(iIcons.overIcon);
    button->SetIconDimension(kIconSize.width, kIconSize.height);
    button->SetBackgroundColor(ZYNVidColor::White());
    ioList.SetConstraints(button, AtLeftOf(iColumn, iRow));
    return *button;
}

} // namespace

void FilterSide::Build(ZYNVidLayGrid& ioList, int iFirstRow, const Entries& iEntries,
                       const DisplayPreferences::Filter& iFilter, bool iReordering, const ButtonWiring& iWire)
{
    _list = &ioList;
    _firstRow = iFirstRow;
    for (const Entry& entry : iEntries) {
        auto* const checkBox = new ZYNVidCtlCheckBox(_list, _prefix + entry.name);
        checkBox->SetLabel(entry.displayName);
        checkBox->SetCheckedFlag(!iFilter.hidden.Contains(entry.name));
        _boxes.push_back({entry.name, checkBox});
    }
    // AddButtons looks up the pinned entry in _order, so sorting has to come first.
    SortBy(iFilter.order);
    for (int index = 0; index < iEntries.Size(); ++index)
        AddButtons(index, iReordering, iWire);
}

// Locate counts from 1 and gives 0 for a missing name, which is turned into INT_MAX to sort last.
// Listed A, B, C, P with P pinned and the order C, A, the keys are 2, INT_MAX, 1, 0, which gives
// P, C, A, B. The sort is stable, so unnamed entries keep their listed order.
void FilterSide::SortBy(const ZYNListValZYNUnicodeString& iOrder)
{
    _order = _boxes;
    std::ranges::stable_sort(_order, {}, [&](const Box& iBox) {
        const int position = iOrder.Locate(iBox.name);
        return iBox.name == _pinned ? 0 : position != 0 ? position : INT_MAX;
    });
    PlaceBoxes();
}

void FilterSide::PlaceBoxes() const
{
    for (int row = _firstRow; const Box& box : _order)
        _list->SetConstraints(box.checkBox, AtLeftOf(0, row++));
}

void FilterSide::AddButtons(int iIndex, bool iReordering, const ButtonWiring& iWire) const
{
    const ZYNString& name = _boxes.at(iIndex).checkBox->GetName();
    constexpr int kUpColumn = 1;
    constexpr int kDownColumn = 2;
    ZYNVidCtlButton& up = AddArrow(*_list, "UP" + name, kUpIcons, kUpColumn, _firstRow + iIndex);
    ZYNVidCtlButton& down = AddArrow(*_list, "DN" + name, kDownIcons, kDownColumn, _firstRow + iIndex);
    iWire(up, down);

    // Set once, these flags still hold after moves: no arrow lifts a box over the pinned row, so
    // that row stays first. With _firstRow 5 and three boxes, index 2 asks for row 8, outside 5 to
    // 7, and gets no down arrow.
    const bool movable = iReordering && _order.at(iIndex).name != _pinned;
    up.SetVisibleFlag(movable && (iIndex == 0 || _order.at(iIndex - 1).name != _pinned));
    down.SetVisibleFlag(movable && HasRow(_firstRow + iIndex + 1));
    up.SetLayoutWhenInvisibleFlag(iReordering);
    down.SetLayoutWhenInvisibleFlag(iReordering);
}

// The row is a grid row of this side, not an index: with _firstRow 5, moving row 6 up swaps
// positions 1 and 0.
void FilterSide::Move(int iRow, bool iUp)
{
    _reordered = true;
    const int neighbour = iUp ? iRow - 1 : iRow + 1;
    if (!HasRow(neighbour))
        return;
    std::swap(_order.at(iRow - _firstRow), _order.at(neighbour - _firstRow));
    PlaceBoxes();
}

void FilterSide::ResetOrder()
{
    // The default order counts as a change too. GetFilter then returns the listed names, whereas
    // an empty order would leave the stored one in place when written.
    _reordered = true;
    SortBy({});
}

void FilterSide::CheckAll(bool iChecked)
{
    for (const Box& box : _boxes)
        box.checkBox->SetCheckedFlag(iChecked);
}

DisplayPreferences::Filter FilterSide::GetFilter() const
{
    DisplayPreferences::Filter filter;
    for (const Box& box : _boxes)
        if (!box.checkBox->GetCheckedFlag())
            filter.hidden.Append(box.name);
    if (_reordered)
        AddInReorderedList(filter.order);
    return filter;
}

void FilterSide::AddInReorderedList(ZYNListValZYNUnicodeString& ioOrder) const
{
    // The pinned entry is left out because SortBy puts it first whatever the order says.
    for (const Box& box : _order)
        if (box.name != _pinned)
            ioOrder.Append(box.name);
}
