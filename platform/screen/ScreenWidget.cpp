/*
 * Keeps the state of a widget (shown, enabled, tooltip, sizes) and carries it over to Qt natives.
 * A widget with a native applies the state there; one without passes changes down its grid, and
 * the natives below combine the states of their containers up to the nearest canvas. Layout takes
 * two passes: Measure collects needs from natives and grids, then Arrange hands out areas and
 * shows the natives. Focus and a begun edit are given up before a widget is hidden, disabled or
 * dismantled.
 */
#include "platform/screen/ScreenWidget.h"

#include "platform/screen/CanvasLayout.h"
#include "platform/screen/Conversions.h"
#include "platform/screen/Fields.h"
#include "platform/screen/Natives.h"
#include "platform/screen/Screen.h"

#include <QApplication>

namespace {

bool TakesTypedText(const QWidget& iNative)
{
    const auto* const combo = qobject_cast<const QComboBox*>(&iNative);
    const bool isField = qobject_cast<const QLineEdit*>(&iNative) || qobject_cast<const QPlainTextEdit*>(&iNative) ||
                         qobject_cast<const QAbstractSpinBox*>(&iNative) || (combo && combo->isEditable());
    // A type without a readOnly property yields an invalid value, which counts as false, so an
    // editable combo box passes.
    return isField && !iNative.property("readOnly").toBool();
}

} // namespace

ZYNScreenWidget::ZYNScreenWidget(ZYNCommand* iFather, ZYNString iName) : ZYNCommand(iFather, std::move(iName))
{
    // Starts Qt if need be, before a derived constructor creates a native: a QWidget needs the
    // application object.
    ZYNScreen::Get();
}

ZYNScreenWidget::~ZYNScreenWidget()
{
    // Not yet dismantled only when a derived constructor has thrown.
    if (!IsDestroyed())
        ZYNScreenWidget::Dismantle();
    // The layout works on this widget's grid, which dies now, while the canvas may live on until
    // the main loop deletes it.
    if (_canvas)
        delete _canvas->layout();
    ZYNNatives::Get().Discard(_native);
}

void ZYNScreenWidget::SetName(const ZYNString& iName)
{
    ZYNCommand::SetName(iName);
    if (_native)
        _native->setObjectName(ToQt(iName));
}

void ZYNScreenWidget::SetShown(bool iShown)
{
    // A standalone widget goes on even without a change, so ShowStandalone runs on each call.
    if (_shown == iShown && !_standalone)
        return;
    if (!iShown)
        LetGoOfFocus();

    _shown = iShown;
    if (_standalone && !IsDestroyed())
        ShowStandalone(iShown);
    // Update only ever hides a native. Showing it is left to Arrange, hence the new layout.
    if (_container) {
        Update();
        _container->InvalidateLayout();
    }
}

void ZYNScreenWidget::ShowStandalone(bool iShown)
{
    _native->setVisible(iShown);
}

void ZYNScreenWidget::SetKeepsRoomWhileHidden(bool iKeepsRoom)
{
    _keepsRoom = iKeepsRoom;
    if (_container)
        _container->InvalidateLayout();
}

void ZYNScreenWidget::SetEnabled(bool iEnabled)
{
    if (_enabled == iEnabled)
        return;
    if (!iEnabled)
        LetGoOfFocus();
    _enabled = iEnabled;
    Update();
}

void ZYNScreenWidget::SetTooltip(const ZYNUnicodeString& iText)
{
    if (std::exchange(_tooltip, iText) != iText)
        Update();
}

void ZYNScreenWidget::SetMinimumSize(int iWidth, int iHeight)
{
    _minimumSize = {std::max(iWidth, 0), std::max(iHeight, 0)};
    if (_standalone)
        _native->setMinimumSize(_minimumSize.width, _minimumSize.height);
    InvalidateLayout();
}

// Zero or less leaves that axis to what is measured: (200, 0) asks for a width of 200 and the
// natural height.
void ZYNScreenWidget::SetPreferredSize(int iWidth, int iHeight)
{
    _preferredSize = {iWidth, iHeight};
    InvalidateLayout();
}

ZYNSize ZYNScreenWidget::GetSize()
{
    if (_standalone)
        return {_native->width(), _native->height()};
    // Until an area has been handed out the size is 0 by 0, and what the widget asks for is
    // measured instead.
    if (_size != ZYNSize())
        return _size;
    Measure();
    return {_needs[0].preferred, _needs[1].preferred};
}

ZYNScreenGrid& ZYNScreenWidget::GetGrid()
{
    if (!_grid)
        _grid = std::make_unique<ZYNScreenGrid>(*this);
    return *_grid;
}

ZYNScreenWidget* ZYNScreenWidget::FromNative(const QWidget* iNative)
{
    return ZYNNatives::Get().GetOwner(iNative);
}

/// Where the widget will most likely be placed, which saves giving its native another parent then.
QWidget* ZYNScreenWidget::GuessCanvas() const
{
    // Climbs by the container where there is one, else by the father in the tree of commands, and
    // gives up at a father that is no screen widget.
    const auto* widget = this;
    while (widget && !widget->_canvas)
        widget = widget->_container ? widget->_container : dynamic_cast<const ZYNScreenWidget*>(widget->GetFather());
    return widget ? widget->_canvas : nullptr;
}

void ZYNScreenWidget::AdoptNative(QWidget* iNative, bool iStandalone)
{
    _native = iNative;
    _standalone = iStandalone;
    ZYNNatives::Get().Register(_native, this);
    _native->setObjectName(ToQt(GetName()));
    // An explicit hide keeps Qt from showing the native along with its parent; Arrange shows it
    // once it has a place.
    if (!_standalone)
        _native->hide();
    UpdateNative();
}

void ZYNScreenWidget::SetCanvas(QWidget& ioCanvas)
{
    _canvas = &ioCanvas;
    new ZYNCanvasLayout(ioCanvas, GetGrid());
    // Widgets placed earlier may have had no canvas; now their natives move to this one. GetGrid
    // above has made sure that _grid exists.
    for (ZYNScreenWidget* widget : _grid->_widgets)
        widget->Update();
}

void ZYNScreenWidget::NotifyAction(ZYNEvent iEvent)
{
    // The handlers run by the next two calls may release the last other handle to this widget. The
    // edit is finished first so that listeners find the field's new value.
    const ZYNCommand_var alive = this;
    ZYNScreen::FinishEdit();
    Notify(iEvent);
}

bool ZYNScreenWidget::OfferContextMenu()
{
    // Asks the innermost widget first, then its containers, until one accepts. The handle keeps
    // the widget alive while its handler runs, as its container is read afterwards.
    for (ZYNHandle widget = this; widget; widget = widget->_container)
        if (!widget->IsDestroyed() && widget->OnContextMenu())
            return true;
    return false;
}

void ZYNScreenWidget::Dismantle()
{
    // Has to precede the emptying of the grid: Holds finds this widget through the containers of
    // those inside it.
    LetGoOfFocus();
    if (_container)
        _container->_grid->Remove(*this);
    if (_standalone)
        _native->hide();
    if (!_grid)
        return;

    // The contained widgets are not destroyed, only left without a container, which makes Update
    // hide their natives. The list is emptied beforehand so that nothing called from the loop
    // meets it half cleared.
    for (ZYNScreenWidget* widget : std::exchange(_grid->_widgets, {})) {
        widget->_container = nullptr;
        if (!widget->IsDestroyed())
            widget->Update();
    }
}

/// Comes before the widget is hidden or disabled. Qt would finish the edit in the middle of that change, and pass
/// the focus through each field that is about to go.
void ZYNScreenWidget::LetGoOfFocus()
{
    if (Holds(dynamic_cast<QWidget*>(ZYNField::GetEdited())))
        ZYNScreen::FinishEdit();
    // Asked for only after the edit is finished, since handlers of that edit may have moved the
    // focus.
    if (QWidget* const focused = QApplication::focusWidget(); Holds(focused))
        focused->clearFocus();
}

bool ZYNScreenWidget::TakeFocus(FocusTarget iTarget)
{
    // A widget without a native of its own reaches the window through the canvas that it lies on.
    QWidget* const canvas = _native ? _native : GuessCanvas();
    if (!canvas)
        return false;

    // A field is shown once its grid is laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget& window = *canvas->window();
    ZYNNatives::Get().UpdateTabOrder(window);
    // isVisibleTo ignores whether the window itself is shown, so a field can be chosen before its
    // dialog opens.
    const auto takes = [&](const QWidget& iNative) {
        return iNative.isEnabled() && iNative.isVisibleTo(&window) && (iNative.focusPolicy() & Qt::TabFocus) &&
               (iTarget == FocusTarget::AnyField || TakesTypedText(iNative));
    };
    // The focus chain is a ring, so coming back to the window means that nothing fits. Holds comes
    // last because it climbs parents and containers.
    for (QWidget* next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain())
        if (takes(*next) && Holds(next)) {
            next->setFocus(Qt::OtherFocusReason);
            return true;
        }
    return false;
}

bool ZYNScreenWidget::Holds(const QWidget* iNative) const
{
    // The outer loop is for natives without an owner, such as the line edit inside a spin box; the
    // inner one is for containers that have no native. A window ends the climb, so a dialog does
    // not count as part of its parent.
    for (const QWidget* native = iNative; native; native = native->isWindow() ? nullptr : native->parentWidget())
        for (const ZYNScreenWidget* widget = FromNative(native); widget; widget = widget->_container)
            if (widget == this)
                return true;
    return false;
}

/// Passes the widget's state on to the natives that follow it.
void ZYNScreenWidget::Update()
{
    if (_native)
        UpdateNative();
    else if (_grid)
        for (ZYNScreenWidget* widget : _grid->_widgets)
            widget->Update();
}

void ZYNScreenWidget::UpdateNative()
{
    bool shown = _shown;
    bool enabled = _enabled;
    const ZYNUnicodeString* tooltip = &_tooltip;
    const ZYNScreenWidget* container = _container;
    // One hidden or disabled container is enough to hide or disable the native, and the nearest
    // tooltip that is not empty wins. The climb ends at the canvas, because Qt itself hides and
    // disables children with their parent.
    for (; container && !container->_canvas; container = container->_container) {
        shown &= container->_shown;
        enabled &= container->_enabled;
        if (tooltip->IsEmpty())
            tooltip = &container->_tooltip;
    }

    if (container && _native->parentWidget() != container->_canvas) {
        _native->setParent(container->_canvas);
        // Changing the parent makes the native invisible, but the canvas would bring it up when
        // next shown; the explicit hide leaves that to Arrange.
        _native->hide();
    }
    // The exchange yields the former state, so this hides only on the change from shown to hidden.
    // Without a canvas the native counts as hidden.
    if (std::exchange(_nativeShown, shown && container) && !_nativeShown)
        _native->hide();
    // WA_ForceDisabled tells whether this native itself was disabled; isEnabled would also be
    // false under a disabled parent. Equal values mean that the two disagree.
    if (_native->testAttribute(Qt::WA_ForceDisabled) == enabled)
        _native->setEnabled(enabled);
    if (*tooltip != _nativeTooltip) {
        _nativeTooltip = *tooltip;
        // A label adds to it a text that it cannot show whole.
        if (auto* const label = dynamic_cast<ZYNLabelField*>(_native))
            label->SetHelp(ToQt(_nativeTooltip));
        else
            _native->setToolTip(ToTooltip(_nativeTooltip));
    }
}

void ZYNScreenWidget::InvalidateLayout()
{
    // Goes on past the nearest canvas, since a change of needs inside may alter what the outer
    // layouts have to give.
    for (const ZYNScreenWidget* widget = this; widget; widget = widget->_container)
        if (widget->_canvas)
            widget->_canvas->layout()->invalidate();
}

void ZYNScreenWidget::Measure()
{
    _needs = _native ? MeasureNative() : _grid ? _grid->Measure() : ZYNScreenGrid::Needs();

    // A preferred size that was set replaces the measured one but never falls below the minimum.
    // Measured at 40 and 80, a set minimum of 100 gives 100 and 100; a set preference of 60 alone
    // gives 40 and 60.
    const auto adjust = [](ZYNScreenGrid::Need& ioNeed, int iMinimum, int iPreferred) {
        ioNeed.minimum = std::max(ioNeed.minimum, iMinimum);
        ioNeed.preferred = std::max(iPreferred > 0 ? iPreferred : ioNeed.preferred, ioNeed.minimum);
    };
    adjust(_needs[0], _minimumSize.width, _preferredSize.width);
    adjust(_needs[1], _minimumSize.height, _preferredSize.height);
}

ZYNScreenGrid::Needs ZYNScreenWidget::MeasureNative() const
{
    const QSizePolicy policy = _native->sizePolicy();
    const QSize preferred = _native->sizeHint().expandedTo(_native->minimumSize()).boundedTo(_native->maximumSize());
    const QSize minimum = _native->minimumSizeHint().expandedTo(_native->minimumSize()).boundedTo(preferred);
    Qt::Orientations expands = policy.expandingDirections();
    if (_native->layout())
        expands |= _native->layout()->expandingDirections();

    // Without ShrinkFlag the preferred size is also the minimum. For a hint of 80 and a minimum
    // hint of 30, Fixed gives 80, 80 and fixed, while Preferred gives 30, 80 and stretchable.
    const auto needOf = [](int iPolicy, int iMinimum, int iPreferred, bool iExpands) {
        return ZYNScreenGrid::Need{.minimum = iPolicy & QSizePolicy::ShrinkFlag ? iMinimum : iPreferred,
                                   .preferred = iPreferred,
                                   .expands = iExpands,
                                   .fixed = !(iPolicy & QSizePolicy::GrowFlag)};
    };
    return {needOf(policy.horizontalPolicy(), minimum.width(), preferred.width(), expands.testFlag(Qt::Horizontal)),
            needOf(policy.verticalPolicy(), minimum.height(), preferred.height(), expands.testFlag(Qt::Vertical))};
}

void ZYNScreenWidget::Arrange(const ZYNScreenGrid::Area& iArea)
{
    const auto& [across, down] = iArea;
    _size = {across.length, down.length};
    if (_native) {
        // The geometry is set before the native is shown, so that it appears in its place.
        // isHidden, unlike isVisible, does not depend on whether the parents are shown yet.
        _native->setGeometry(across.start, down.start, across.length, down.length);
        if (_native->isHidden())
            _native->setVisible(true);
    } else if (_grid) {
        // The area is passed on unchanged: without a native there is no new origin, so positions
        // stay relative to the canvas.
        _grid->Arrange(iArea);
    }
}
