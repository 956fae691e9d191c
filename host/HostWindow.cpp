/*
 * Builds the main window around two lists and keeps their rows and the current editor's selection
 * in step. A click goes from a list to the selection, whose change event then updates both lists;
 * a flag marks that second half, so that rows selected by the program are not sent back as if the
 * user had picked them. Notices of changed attributes and locks from the session reload the
 * matching search results. Bars and lists are built before the callbacks are added, since the
 * handlers use the lists.
 */
#include "host/HostWindow.h"

#include "host/Messages.h"
#include "host/ObjectList.h"

#include "platform/application/Frame.h"
#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"
#include "platform/system/ScopedValue.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr QSize kWindowSize{1180, 760};
constexpr QSize kButtonIconSize{22, 22};
constexpr QMargins kHeadingMargins{8, 5, 8, 5};

QLabel* NewLabel(const ZYNUnicodeString& iText)
{
    auto* const label = new QLabel(ToQt(iText));
    // Shows a name or path that contains something like `<b>` letter for letter, where Qt would
    // otherwise guess at rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* NewHeading(const ZYNUnicodeString& iText)
{
    QLabel* const heading = NewLabel(iText);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    heading->setContentsMargins(kHeadingMargins);
    heading->setBackgroundRole(QPalette::Window);
    // Without this Qt leaves the background role above unpainted.
    heading->setAutoFillBackground(true);
    return heading;
}

// The layout makes the widgets children of ioParent, which from then on deletes them with itself.
void Stack(QWidget& ioParent, std::initializer_list<QWidget*> iWidgets)
{
    auto* const layout = new QVBoxLayout(&ioParent);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (QWidget* widget : iWidgets)
        layout->addWidget(widget);
}

} // namespace

HostWindow::HostWindow(const Workspace& iWorkspace)
    : _window(ZYNScreen::Get().GetMainWindow()), _selection(&ZYNApplicationFrame::Create().GetCurrentEditor()->GetCSO())
{
    _window.setWindowTitle(ToQt(HostMessage("Title", {iWorkspace.name})));
    _window.setWindowIcon(ZYNScreen::Get().GetIcon("I_Brindlemark"));
    _window.resize(kWindowSize);
    // Qt's own menu would hide a panel without closing it.
    _window.setContextMenuPolicy(Qt::NoContextMenu);
    BuildBars(iWorkspace);
    BuildLists(iWorkspace);

    ZYNPLMSession& session = ZYNPLMSession::Get();
    AddCallback(_selection->GetEvents(), ZYNCSO::kChanged, &HostWindow::OnSelectionChanged);
    AddCallback(session.GetAttributeEvents(), kEventOf<ZYNPLMAttributesModifiedNotif>, &HostWindow::OnObjectsChanged);
    AddCallback(session.GetLockEvents(), kEventOf<ZYNQELNavLockUnlockNotif>, &HostWindow::OnObjectsChanged);
}

HostWindow::~HostWindow()
{
    // The lists call this object, and the viewer around them lasts as long as the runtime.
    const ScopedValue silent(_showingSelection, true);
    // Deleting rows may signal a changed selection. The flag set above keeps OnRowsSelected from
    // passing that on to the editor.
    delete _lists;
}

void HostWindow::BuildBars(const Workspace& iWorkspace)
{
    _menu = _window.menuBar()->addMenu(ToCaption(HostMessage("File")));
    // AddButton inserts its items before this separator, so Quit stays last in the menu.
    _separator = _menu->addSeparator();
    _menu->addAction(ToCaption(HostMessage("Quit")), Qt::CTRL | Qt::Key_Q, &_window, &QWidget::close);

    _toolbar = _window.addToolBar(ToQt(HostMessage("Toolbar")));
    _toolbar->setObjectName("Toolbar");
    _toolbar->setMovable(false);
    _toolbar->setIconSize(kButtonIconSize);
    _toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    QLabel* const store = NewLabel(HostMessage("Store", {iWorkspace.storeFile}));
    // The label's own width is ignored, so a long path does not force the window to be wider.
    store->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _window.statusBar()->addWidget(store, /*stretch=*/1);
    _window.statusBar()->addPermanentWidget(NewLabel(HostMessage("User", {ZYNPLMSession::Get().GetUser()})));
}

void HostWindow::BuildLists(const Workspace& iWorkspace)
{
    _lists = new QSplitter(Qt::Vertical);
    _lists->setChildrenCollapsible(false);
    Stack(ZYNVizViewer::GetCurrentViewer()->GetNative(), {_lists});

    _tree = AddList("ProductTree");
    for (const ZYNIPLMNavReference_var& root : iWorkspace.productTree)
        _tree->AddProduct(root);

    _results = AddList("SearchResults");
    _results->setRootIsDecorated(false);
    for (const ZYNQELNavPLMObj_var& result : iWorkspace.searchResults)
        _results->AddResult(result);

    // Of the height of 760, the tree gets 456 and the results 304.
    _lists->setSizes({kWindowSize.height() * 3 / 5, kWindowSize.height() * 2 / 5});
    // With the focus in the tree, its first row would look selected.
    _lists->setFocus();
}

ObjectList* HostWindow::AddList(const char* iName)
{
    auto* const section = new QWidget(_lists);
    auto* const list = new ObjectList(iName, section);
    Stack(*section, {NewHeading(HostMessage(iName)), list});
    // With the list as context, the connection ends when the list is destroyed.
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, [this, list] { OnRowsSelected(*list); });
    return list;
}

void HostWindow::AddButton(ZYNCommandHeader& iHeader, std::string_view iIcon)
{
    // The action keeps a reference to the header, which therefore has to outlive the button. The
    // edit in progress is finished before the command starts.
    QAction* const action =
        _toolbar->addAction(ZYNScreen::Get().GetIcon(iIcon), ToCaption(iHeader.GetTitle()), [&iHeader] {
            ZYNScreen::FinishEdit();
            iHeader.StartCommand();
        });
    action->setToolTip(ToTooltip(iHeader.GetShortHelp()));
    _toolbar->widgetForAction(action)->setObjectName(ToQt(iHeader.GetIdentifier()));
    _menu->insertAction(_separator, action);
}

ZYNError_var HostWindow::Select(std::string_view iId)
{
    // The tree is asked first, so an object that both lists show is selected by its place in the
    // product.
    ZYNPathElement_var path = _tree->FindPath(iId);
    if (!path)
        path = _results->FindPath(iId);
    if (!path) {
        const ZYNResult<ZYNQELNavPLMObj_var> object = ZYNPLMSession::Get().Navigate(iId);
        if (!object)
            return object.error;
        path = _results->AddResult(object.value);
    }
    _selection->SetElements({path});
    return {};
}

// Rows picked in one list replace the whole selection, so the change event then clears the other
// list's rows unless they have the same path.
void HostWindow::OnRowsSelected(const ObjectList& iList)
{
    if (!_showingSelection)
        _selection->SetElements(iList.GetSelection());
}

void HostWindow::OnSelectionChanged()
{
    const ScopedValue showing(_showingSelection, true);
    _tree->SetSelection(_selection->GetElements());
    _results->SetSelection(_selection->GetElements());
}

void HostWindow::OnObjectsChanged(const ZYNPLMObjectsNotif& iNews)
{
    // The session keeps its own objects up to date; the write may have gone through another navigator object.
    for (const ZYNIPLMComponent_var& component : iNews.ListComponents())
        _results->Reload(component->GetPLMID().GetKey());
}
