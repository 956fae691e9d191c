#include "platform/dialogs/ScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QTabWidget>

namespace {

constexpr QSize kLargestHint(900, 560);
constexpr int kSmallestHeight = 60;

} // namespace

ZYNDlgScrollArea::ZYNDlgScrollArea(QWidget* iParent) : QScrollArea(iParent)
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(new QWidget);
    // What lies behind shows through, as it does through any frame.
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

QSize ZYNDlgScrollArea::sizeHint() const
{
    QSize size = widget()->sizeHint().expandedTo({0, 0});
    if (IsScrolledByAnother())
        return size;

    if (size.height() > kLargestHint.height())
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    return size.boundedTo(kLargestHint);
}

QSize ZYNDlgScrollArea::minimumSizeHint() const
{
    if (IsScrolledByAnother())
        return widget()->minimumSizeHint().expandedTo({0, 0});
    return sizeHint().boundedTo({QScrollArea::minimumSizeHint().width(), kSmallestHeight});
}

bool ZYNDlgScrollArea::IsScrolledByAnother() const
{
    for (const QWidget* outer = parentWidget(); outer && !outer->isWindow(); outer = outer->parentWidget()) {
        if (dynamic_cast<const QTabWidget*>(outer))
            return false;
        if (dynamic_cast<const ZYNDlgScrollArea*>(outer))
            return true;
    }
    return false;
}

void ZYNDlgScrollArea::FollowContent()
{
    const QLayout* const content = widget()->layout();
    const bool expands = !IsScrolledByAnother() || (content && content->expandingDirections().testFlag(Qt::Vertical));
    setSizePolicy(QSizePolicy::Expanding, expands ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    updateGeometry();
}

bool ZYNDlgScrollArea::event(QEvent* ioEvent)
{
    const QEvent::Type type = ioEvent->type();
    if (type == QEvent::LayoutRequest || type == QEvent::Polish || type == QEvent::Show)
        FollowContent();
    return QScrollArea::event(ioEvent);
}
