/*
 * Measures and arranges a grid for Qt. The needs are measured once and kept until invalidate drops
 * them; the size hints are read from them. While the grid is measured or arranged, _busy is set,
 * so that what Qt calls in the meantime neither drops the needs nor arranges again.
 */
#include "platform/screen/CanvasLayout.h"

#include "platform/screen/ScreenWidget.h"
#include "platform/system/ScopedValue.h"

#include <QWidget>

namespace {

// A widget without a native is gone through at once, so what lies in it takes its place in the
// order.
void CollectNatives(const ZYNScreenGrid& iGrid, QList<QWidget*>& ioNatives)
{
    for (ZYNScreenWidget* widget : iGrid.GetWidgets()) {
        if (widget->GetNative())
            ioNatives.append(widget->GetNative());
        else
            CollectNatives(widget->GetGrid(), ioNatives);
    }
}

} // namespace

ZYNCanvasLayout::ZYNCanvasLayout(QWidget& ioCanvas, ZYNScreenGrid& ioGrid) : QLayout(&ioCanvas), _grid(ioGrid)
{
    setContentsMargins(0, 0, 0, 0);
}

QList<QWidget*> ZYNCanvasLayout::GetNatives() const
{
    QList<QWidget*> natives;
    CollectNatives(_grid, natives);
    return natives;
}

const ZYNScreenGrid::Needs& ZYNCanvasLayout::GetNeeds() const
{
    if (!_needs) {
        const ScopedValue busy(_busy, true);
        _needs = _grid.Measure();
    }
    return *_needs;
}

QSize ZYNCanvasLayout::sizeHint() const
{
    const auto& [width, height] = GetNeeds();
    return {width.preferred, height.preferred};
}

QSize ZYNCanvasLayout::minimumSize() const
{
    const auto& [width, height] = GetNeeds();
    return {width.minimum, height.minimum};
}

Qt::Orientations ZYNCanvasLayout::expandingDirections() const
{
    const auto& [width, height] = GetNeeds();
    return Qt::Orientations().setFlag(Qt::Horizontal, width.expands).setFlag(Qt::Vertical, height.expands);
}

void ZYNCanvasLayout::setGeometry(const QRect& iRectangle)
{
    if (_busy || (_needs && iRectangle == geometry()))
        return;

    QLayout::setGeometry(iRectangle);
    // Were the needs left unset, the test above could not tell a repeated rectangle, and each call
    // would arrange again.
    GetNeeds();
    const ScopedValue busy(_busy, true);
    _grid.Arrange({{{iRectangle.x(), iRectangle.width()}, {iRectangle.y(), iRectangle.height()}}});
}

void ZYNCanvasLayout::invalidate()
{
    // Qt also calls this for each native that is polished or shown on the way.
    if (_busy)
        return;
    _needs.reset();
    QLayout::invalidate();
}
