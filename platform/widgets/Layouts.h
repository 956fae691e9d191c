#pragma once

#include "platform/widgets/Widget.h"

/// Column, row, column span, row span, and whether the widget holds on to the left, right, top and bottom of its
/// place: `{.column = 1, .row = 3, .top = false, .bottom = false}` stretches it across and centres it in the row.
using ZYNVidLayGridConstraints = ZYNGridCell;

/// A widget that only lays out others. It costs no Qt widget.
class ZYNVidLayCollection : public ZYNVidWidget
{
    ZYN_DECLARE_CLASS(ZYNVidLayCollection, ZYNVidWidget);

    /// The widgets placed in it, invisible ones included, row by row and from left to right.
    ZYNList<ZYNVidWidget*> GetWidgets();
    /// Takes the widget off the screen; it stays a child. Null is ignored.
    void RemoveWidget(ZYNVidWidget* iWidget);

protected:
    using ZYNVidWidget::ZYNVidWidget;
};

/// Rows and columns, by the rules of `ZYNScreenGrid`.
class ZYNVidLayGrid : public ZYNVidLayCollection
{
    ZYN_DECLARE_CLASS(ZYNVidLayGrid, ZYNVidLayCollection);

    ZYNVidLayGrid(ZYNCommand* iFather, ZYNString iName) : ZYNVidLayCollection(iFather, std::move(iName)) {}

    /// Moves the widget to that place, and makes it a child of this grid. Null is ignored.
    void SetConstraints(ZYNVidWidget* iWidget, const ZYNVidLayGridConstraints& iConstraints);

    void SetColumnWeight(int iColumn, double iWeight) { GetGrid().SetColumnWeight(iColumn, iWeight); }
    void SetRowWeight(int iRow, double iWeight) { GetGrid().SetRowWeight(iRow, iWeight); }
    /// The room on each side of a cell that faces another.
    void SetCellSpacing(int iPixels) { GetGrid().SetSpacing(2 * iPixels, 2 * iPixels); }

    /// One more than the last row in use.
    int GetRowCount() { return GetGrid().GetRowCount(); }
};

/// Empty room, as large as its minimum size.
class ZYNVidLaySpacer final : public ZYNVidWidget
{
    ZYN_DECLARE_CLASS(ZYNVidLaySpacer, ZYNVidWidget);

    explicit ZYNVidLaySpacer(ZYNCommand* iFather) : ZYNVidWidget(iFather, {}) {}
};
