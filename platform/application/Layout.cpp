/*
 * Manages the document windows, whose viewers are pages of one stacked widget in the middle of the
 * main window. Opening or activating a window, and closing the current one, pass through
 * `SetCurrentWindow`, which ends the running edit, switches the page and then tells the listeners.
 * The stack is the parent of the viewers' widgets although the viewers own them, so each widget is
 * detached before its window goes.
 */
#include "platform/application/Layout.h"

#include "platform/application/Frame.h"
#include "platform/screen/Screen.h"

#include <QMainWindow>
#include <QStackedWidget>

ZYNVizViewer* ZYNVizViewer::GetCurrentViewer()
{
    ZYNApplicationFrame* const frame = ZYNApplicationFrame::GetFrame();
    ZYNDocumentWindow* const window = frame ? frame->GetCurrentLayout().GetCurrentWindow() : nullptr;
    return window ? &window->GetViewer() : nullptr;
}

ZYNVizViewer::ZYNVizViewer() : _native(std::make_unique<QWidget>())
{
    _native->setObjectName("Viewer");
    _native->setBackgroundRole(QPalette::Base);
    _native->setAutoFillBackground(true);
}

ZYNVizViewer::~ZYNVizViewer() = default;

ZYNColor ZYNVizViewer::GetBackgroundColor() const
{
    const QColor color = _native->palette().color(QPalette::Base);
    constexpr double kFull = 255; // from the whole channels: Qt's own fractions are floats, a little off
    // A channel of 51 gives 51 / 255 = 0.2.
    return {color.red() / kFull, color.green() / kFull, color.blue() / kFull};
}

void ZYNVizViewer::SetBackgroundColor(const ZYNColor& iColor)
{
    // Starts from the widget's own palette, so that its other roles keep their colours.
    QPalette palette = _native->palette();
    palette.setColor(QPalette::Base, QColor::fromRgbF(static_cast<float>(iColor.red), static_cast<float>(iColor.green),
                                                      static_cast<float>(iColor.blue)));
    _native->setPalette(palette);
}

ZYNSize ZYNVizViewer::GetSize() const
{
    return {_native->width(), _native->height()};
}

ZYNWindowLayout::ZYNWindowLayout()
{
    QMainWindow& mainWindow = ZYNScreen::Get().GetMainWindow();
    _stack = new QStackedWidget(&mainWindow);
    mainWindow.setCentralWidget(_stack);
}

ZYNWindowLayout::~ZYNWindowLayout()
{
    for (const ZYNHandle<ZYNDocumentWindow>& window : _windows)
        Release(*window);
}

ZYNDocumentWindow& ZYNWindowLayout::OpenWindow()
{
    const auto window = Make<ZYNDocumentWindow>();
    _windows.Append(window);
    // The stack has to hold the widget before it can make it the current one.
    _stack->addWidget(&window->GetViewer().GetNative());
    ActivateWindow(*window);
    return *window;
}

void ZYNWindowLayout::CloseWindow(ZYNDocumentWindow& iWindow)
{
    // Keeps the window alive until the end, as the list may have had the last handle to it.
    const ZYNHandle<ZYNDocumentWindow> closing = &iWindow;
    _windows.RemoveValue(closing);
    // The closing window has already left the list, which counts from 1, so the last entry is the
    // newest of the others: with A, B and C open, closing C brings up B.
    if (closing == _current)
        SetCurrentWindow(_windows.IsEmpty() ? nullptr : _windows[_windows.Size()].Get());
    Release(iWindow);
    _events.DispatchCallbacks(kWindowDeleted);
}

void ZYNWindowLayout::SetCurrentWindow(ZYNDocumentWindow* iWindow)
{
    if (iWindow == _current)
        return;

    ZYNScreen::FinishEdit();
    _current = iWindow;
    ZYNVizViewer* const viewer = iWindow ? &iWindow->GetViewer() : nullptr;
    if (viewer)
        _stack->setCurrentWidget(&viewer->GetNative());
    // Sent once `_current` and the page have changed, so that a listener who asks for the current
    // window gets the new one.
    _events.DispatchCallbacks(ZYNViewerActivatedNotif(viewer));
}

void ZYNWindowLayout::Release(ZYNDocumentWindow& iWindow)
{
    // The viewer owns its widget, which the stack must not take down with it.
    iWindow.GetViewer().GetNative().setParent(nullptr);
}
