/*
 * Maps natives to their owners, deletes discarded ones in batches, and chains the tab stops in
 * reading order. A discarded native loses its owner at once but lives on in a list until the main
 * loop comes round, or dies immediately when no screen runs. The tab order is built on demand and
 * remembered for one outermost native until it is invalidated.
 */
#include "platform/screen/Natives.h"

#include "platform/modeler/MainLoop.h"
#include "platform/screen/CanvasLayout.h"

#include <algorithm>

namespace {

QList<QWidget*> ChildrenOf(const QWidget& iParent)
{
    return iParent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QList<QWidget*> ChildrenInReadingOrder(const QWidget& iParent)
{
    if (const auto* const layout = dynamic_cast<ZYNCanvasLayout*>(iParent.layout()))
        return layout->GetNatives();

    QList<QWidget*> children = ChildrenOf(iParent);
    std::ranges::stable_sort(children, {}, [](const QWidget* iChild) { return std::pair(iChild->y(), iChild->x()); });
    return children;
}

// ioPrevious runs through the whole recursion, so the last stop inside one child links to the
// first stop of the next.
void ChainTabStops(const QWidget& iParent, QWidget*& ioPrevious)
{
    for (QWidget* child : ChildrenInReadingOrder(iParent)) {
        if (child->isWindow())
            continue;
        if ((child->focusPolicy() & Qt::TabFocus) && !child->focusProxy())
            if (QWidget* const previous = std::exchange(ioPrevious, child))
                QWidget::setTabOrder(previous, child);
        ChainTabStops(*child, ioPrevious);
    }
}

} // namespace

ZYNNatives& ZYNNatives::Get()
{
    // Never destroyed, so that it also serves a handle that is released at exit.
    static auto& natives = *new ZYNNatives;
    return natives;
}

ZYNScreenWidget* ZYNNatives::GetOwner(const QWidget* iNative) const
{
    const auto found = _owners.find(iNative);
    return found == _owners.end() ? nullptr : found->second;
}

void ZYNNatives::Discard(QWidget* iWidget)
{
    if (!iWidget)
        return;

    // Must not wait for the deletion: a later native may get the same address, and emplace in
    // Register would keep the old owner.
    _owners.erase(iWidget);
    _discarded.emplace_back(iWidget);
    if (!_screenRunning)
        DeleteDiscarded();
    else if (_discarded.size() == 1)
        ZYNMainLoop::Get().Post([this] { DeleteDiscarded(); });
}

void ZYNNatives::SetScreenRunning(bool iRunning)
{
    _screenRunning = iRunning;
    DeleteDiscarded();
}

void ZYNNatives::DeleteDiscarded()
{
    // The list is taken out first, since a destructor may discard more. A widget that died with
    // its parent earlier in the batch leaves a null pointer here.
    for (const QPointer<QWidget>& widget : std::exchange(_discarded, {})) {
        if (widget)
            SpareOwnedNatives(*widget);
        delete widget.data();
    }
}

void ZYNNatives::SpareOwnedNatives(const QWidget& iDoomed) const
{
    // Qt deletes children with their parent, so owned ones are detached first, taking their own
    // children along.
    for (QWidget* child : ChildrenOf(iDoomed)) {
        if (GetOwner(child))
            child->setParent(nullptr, child->windowFlags());
        else
            SpareOwnedNatives(*child);
    }
}

void ZYNNatives::UpdateTabOrder(QWidget& iWidget)
{
    QWidget* outermost = nullptr;
    for (QWidget* widget = &iWidget; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (GetOwner(widget))
            outermost = widget;
    // _ordered is a QPointer and turns null when its widget is deleted, so a new widget at that
    // address is not mistaken for it.
    if (!outermost || outermost == _ordered)
        return;

    QWidget* previous = nullptr;
    ChainTabStops(*outermost, previous);
    _ordered = outermost;
}
