#pragma once

#include "platform/screen/Grid.h"

#include <QLayout>

#include <optional>

/// Presents a widget's grid, with all the bare layouts nested in it, to Qt as the one layout of a canvas.
///
/// Qt lays a visible widget out again for each child that is shown in it. So natives stay hidden until this
/// layout has given them their places, and a page of any length is laid out once.
class ZYNCanvasLayout final : public QLayout
{
public:
    ZYNCanvasLayout(QWidget& ioCanvas, ZYNScreenGrid& ioGrid);

    /// The natives that lie on the canvas, row by row.
    QList<QWidget*> GetNatives() const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& iRectangle) override;
    void invalidate() override;

    // The grid holds the widgets, not Qt.
    void addItem(QLayoutItem* iItem) override { delete iItem; }
    int count() const override { return 0; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }

private:
    const ZYNScreenGrid::Needs& GetNeeds() const;

    ZYNScreenGrid& _grid;
    mutable std::optional<ZYNScreenGrid::Needs> _needs;
    mutable bool _busy = false;
};
