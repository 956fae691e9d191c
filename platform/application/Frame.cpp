/*
 * Keeps the application's one frame in a runtime service and decides whether the main window may
 * close. `Create` builds the frame on its first call, the service's `Stop` destroys it, and the
 * free functions at the end answer null while there is none. An event filter catches each close of
 * the main window, closes the open dialogs and docks one by one, and lets the event through only
 * if none is left.
 */
#include "platform/application/Frame.h"

#include "platform/application/ParameterEditor.h"
#include "platform/modeler/MainLoop.h"
#include "platform/screen/Screen.h"
#include "platform/system/ScopedValue.h"

#include <QDialog>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>

namespace {

class FrameHolder final : public ZYNService
{
public:
    FrameHolder() : ZYNService(ZYNLayer::Application) {}

    void Stop() override { frame.reset(); }

    std::unique_ptr<ZYNApplicationFrame> frame;
};

/// The dialogs and panels on the screen. The newest come first, and so does one that lies over another.
std::vector<QPointer<QWidget>> ListOpenWindows(const QMainWindow& iMainWindow)
{
    std::vector<QPointer<QWidget>> windows;
    // Each find goes to the front, which reverses the order in which Qt lists the children.
    for (QWidget* widget : iMainWindow.findChildren<QWidget*>())
        if (widget->isVisible() && (qobject_cast<QDialog*>(widget) || qobject_cast<QDockWidget*>(widget)))
            windows.emplace(windows.begin(), widget);
    return windows;
}

/// Whether none is left open.
bool CloseOpenWindows(const QMainWindow& iMainWindow)
{
    ZYNScreen::FinishEdit();
    for (const QPointer<QWidget>& window : ListOpenWindows(iMainWindow)) {
        // Closing an earlier window may have hidden this one or destroyed it, in which case the
        // `QPointer` is null.
        if (window && window->isVisible())
            window->close();
        ZYNMainLoop::Get().RunPending();
    }
    // Listed anew, since a window may have refused to close or opened another one meanwhile.
    return ListOpenWindows(iMainWindow).empty();
}

} // namespace

class ZYNApplicationFrame::CloseGuard final : public QObject
{
public:
    explicit CloseGuard(QMainWindow& ioMainWindow) : _mainWindow(ioMainWindow) { _mainWindow.installEventFilter(this); }

    bool IsClosing() const { return _closing; }

private:
    bool eventFilter(QObject*, QEvent* ioEvent) override
    {
        if (ioEvent->type() != QEvent::Close)
            return false;
        // Set before the first window closes, so that code which runs during the closing already
        // sees `IsClosing` as true.
        const ScopedValue closing(_closing, true);
        const bool refused = !CloseOpenWindows(_mainWindow);
        if (refused)
            ioEvent->ignore();
        // True keeps the event from the main window, and the ignored event tells Qt that the close
        // was refused.
        return refused;
    }

    QMainWindow& _mainWindow;
    bool _closing = false;
};

ZYNApplicationFrame* ZYNApplicationFrame::GetFrame()
{
    return ZYNRuntime::Exists() ? ZYNRuntime::Get<FrameHolder>().frame.get() : nullptr;
}

ZYNApplicationFrame& ZYNApplicationFrame::Create()
{
    std::unique_ptr<ZYNApplicationFrame>& frame = ZYNRuntime::Get<FrameHolder>().frame;
    if (!frame)
        frame.reset(new ZYNApplicationFrame);
    return *frame;
}

ZYNApplicationFrame::ZYNApplicationFrame()
    : _mainWindow(new ZYNDlgDocument("MainWindow")),
      _closeGuard(std::make_unique<CloseGuard>(ZYNScreen::Get().GetMainWindow()))
{
    _layout.OpenWindow();
}

// Defined here, where `CloseGuard` is complete, as `unique_ptr` needs that to delete the guard.
ZYNApplicationFrame::~ZYNApplicationFrame() = default;

bool ZYNApplicationFrame::IsClosing() const
{
    return _closeGuard->IsClosing();
}

ZYNDocumentEditor* ZYNApplicationFrame::GetCurrentEditor() const
{
    ZYNDocumentWindow* const window = _layout.GetCurrentWindow();
    return window ? &window->GetEditor() : nullptr;
}

ZYNIParameterEditorFactory ZYNApplicationFrame::GetParameterEditorFactory() const
{
    return {};
}

ZYNDlgDocument* ZYNGetMainWindow()
{
    const ZYNApplicationFrame* const frame = ZYNApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
}

ZYNCSO* ZYNGetCurrentSelection()
{
    const ZYNApplicationFrame* const frame = ZYNApplicationFrame::GetFrame();
    const ZYNDocumentEditor* const editor = frame ? frame->GetCurrentEditor() : nullptr;
    return editor ? &editor->GetCSO() : nullptr;
}
