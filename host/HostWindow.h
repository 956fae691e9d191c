#pragma once

#include "host/Workspace.h"

#include "platform/application/CommandHeader.h"
#include "platform/application/Selection.h"

class ObjectList;
class QAction;
class QMainWindow;
class QMenu;
class QSplitter;
class QToolBar;

/// Fills the main window of a new application frame: a toolbar, the product tree "ProductTree" and the list
/// "SearchResults". The rows that are selected in them are the current editor's selection.
class HostWindow final : public ZYNEventSubscriber
{
public:
    explicit HostWindow(const Workspace& iWorkspace);
    ~HostWindow() override;

    QMainWindow& GetNative() const { return _window; }

    /// Adds a toolbar button, named by the header's identifier, and a menu item that start the header's command.
    void AddButton(ZYNCommandHeader& iHeader, std::string_view iIcon);

    /// Selects the object, in the product tree if it is there. One that neither list shows, such as a new one,
    /// joins the search results. Gives the error when the store cannot read it.
    [[nodiscard]] ZYNError_var Select(std::string_view iId);

private:
    void BuildBars(const Workspace& iWorkspace);
    void BuildLists(const Workspace& iWorkspace);
    ObjectList* AddList(const char* iName);

    void OnRowsSelected(const ObjectList& iList);
    void OnSelectionChanged();
    void OnObjectsChanged(const ZYNPLMObjectsNotif& iNews);

    QMainWindow& _window;
    ZYNHandle<ZYNCSO> _selection;
    QMenu* _menu = nullptr;
    QAction* _separator = nullptr;
    QToolBar* _toolbar = nullptr;
    QSplitter* _lists = nullptr;
    ObjectList* _tree = nullptr;
    ObjectList* _results = nullptr;
    bool _showingSelection = false;
};
