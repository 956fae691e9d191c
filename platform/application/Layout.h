#pragma once

#include "platform/application/Selection.h"
#include "platform/screen/Grid.h"

class QStackedWidget;
class QWidget;

/// Each component runs from 0 to 1.
struct ZYNColor
{
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// The area in which a window shows its document.
class ZYNVizViewer final : public ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNVizViewer, ZYNBaseUnknown);

    /// That of the frame's current window; null without a frame or a window.
    static ZYNVizViewer* GetCurrentViewer();

    ZYNVizViewer();
    ~ZYNVizViewer() override;

    ZYNColor GetBackgroundColor() const;
    void SetBackgroundColor(const ZYNColor& iColor);
    /// In pixels.
    ZYNSize GetSize() const;

    /// Empty until the application fills it.
    QWidget& GetNative() const { return *_native; }

private:
    std::unique_ptr<QWidget> _native;
};

/// The user's work on one document.
class ZYNDocumentEditor
{
public:
    ZYNCSO& GetCSO() const { return *_selection; }

private:
    ZYNHandle<ZYNCSO> _selection = Make<ZYNCSO>();
};

/// A document in the main window.
class ZYNDocumentWindow final : public ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNDocumentWindow, ZYNBaseUnknown);

    ZYNVizViewer& GetViewer() const { return *_viewer; }
    ZYNDocumentEditor& GetEditor() { return _editor; }

private:
    ZYNHandle<ZYNVizViewer> _viewer = Make<ZYNVizViewer>();
    ZYNDocumentEditor _editor;
};

/// Another window, or none, has become the current one.
class ZYNViewerActivatedNotif : public ZYNNotification
{
    ZYN_DECLARE_CLASS(ZYNViewerActivatedNotif, ZYNNotification);

    explicit ZYNViewerActivatedNotif(ZYNVizViewer* iViewer) : _viewer(iViewer) {}

    /// Null when no window is left.
    ZYNVizViewer* GetViewer() const { return _viewer.Get(); }

private:
    ZYNHandle<ZYNVizViewer> _viewer;
};

/// The document windows, of which the current one fills the middle of the main window.
class ZYNWindowLayout
{
public:
    ZYNWindowLayout();
    ~ZYNWindowLayout();

    static constexpr ZYNEvent kViewerActivated = kEventOf<ZYNViewerActivatedNotif>;
    /// A window was closed. If it was the current one, `kViewerActivated` has come before.
    static constexpr ZYNEvent kWindowDeleted{"WindowDeleted"};
    ZYNCallbackManager& GetEvents() { return _events; }

    /// Null when none is open.
    ZYNDocumentWindow* GetCurrentWindow() const { return _current; }

    /// A new window, which becomes the current one.
    ZYNDocumentWindow& OpenWindow();
    void ActivateWindow(ZYNDocumentWindow& iWindow) { SetCurrentWindow(&iWindow); }
    /// The newest of the others takes its place.
    void CloseWindow(ZYNDocumentWindow& iWindow);

private:
    void SetCurrentWindow(ZYNDocumentWindow* iWindow);
    void Release(ZYNDocumentWindow& iWindow);

    QStackedWidget* _stack;
    ZYNList<ZYNHandle<ZYNDocumentWindow>> _windows;
    ZYNDocumentWindow* _current = nullptr;
    ZYNCallbackManager _events;
};
