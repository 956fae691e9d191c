#pragma once

#include "platform/application/Layout.h"
#include "platform/dialogs/Windows.h"

class ZYNIParameterEditorFactory;

/// The desktop application around the commands: its main window, its documents and their selection.
///
/// Closing the main window first closes the dialogs and panels, so that they can ask about unsaved edits. While one
/// of them stays open, or opens another to tell of a failure, the main window stays too.
class ZYNApplicationFrame
{
public:
    /// Null until `Create` is called, and again once the runtime has taken the frame down.
    static ZYNApplicationFrame* GetFrame();
    /// The runtime's frame, built by the first call with one document window. The main window is still hidden.
    static ZYNApplicationFrame& Create();

    ~ZYNApplicationFrame();

    /// The parent of classic dialogs. The application document is the main window.
    ZYNDlgDocument* GetMainWindow() const { return _mainWindow.Get(); }
    ZYNDlgDocument* GetApplicationDocument() const { return GetMainWindow(); }

    ZYNWindowLayout& GetCurrentLayout() { return _layout; }
    /// That of the current window; null when no window is open.
    ZYNDocumentEditor* GetCurrentEditor() const;

    ZYNIParameterEditorFactory GetParameterEditorFactory() const;

    /// Whether the main window is closing its dialogs and panels, any of which may keep it open.
    bool IsClosing() const;

    /// Published by `GetFacetEventManager` when the application has rebuilt what the viewer shows.
    static constexpr ZYNEvent kUpdateRefinementFacet{"UpdateRefinementFacet"};
    ZYNCallbackManager& GetFacetEventManager() { return _facetEvents; }

private:
    class CloseGuard;

    ZYNApplicationFrame();

    ZYNHandle<ZYNDlgDocument> _mainWindow;
    ZYNWindowLayout _layout;
    ZYNCallbackManager _facetEvents;
    std::unique_ptr<CloseGuard> _closeGuard;
};

/// The frame's main window, as a parent for dialogs and boxes; null when there is no frame.
ZYNDlgDocument* ZYNGetMainWindow();
/// The current editor's selection; null when there is no frame or no editor.
ZYNCSO* ZYNGetCurrentSelection();
