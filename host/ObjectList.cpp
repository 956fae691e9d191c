/*
 * Shows objects as rows of a tree, either a product with its occurrences nested or a flat list of
 * results. Each row pairs the path that stands for it in a selection with the object whose values
 * it displays, and listens to that object so that a written attribute redraws the row. Beside Qt's
 * tree, `_rows` keeps the rows in the order they were added, and searching, reloading and
 * selecting all walk it. Selections go in and out as lists of paths, not as items.
 */
#include "host/ObjectList.h"

#include "host/Messages.h"

#include "platform/application/SearchResults.h"
#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"

#include <QHeaderView>

namespace {

// The order is that of the titles in the ObjectList constructor; the two have to change together.
enum Column { kName, kType, kRevision, kMaturity, kReservedBy };

constexpr int kIconSide = 20;
constexpr int kDetailWidth = 110;

/// Calls back whenever an attribute of the objects that it listens to is written.
class ChangeListener final : public ZYNIInstanceListener
{
public:
    explicit ChangeListener(std::function<void()> iOnChange) : _onChange(std::move(iOnChange)) {}

    // Which attribute changed does not matter, since the callback shows all the row's values
    // again.
    ZYNStatus AttributeChanged(const ZYNIInstance_var&, const ZYNUnicodeString&, const ZYNIValue_var&) override
    {
        _onChange();
        return S_OK;
    }

private:
    std::function<void()> _onChange;
};

ZYNUnicodeString ShowVersion(const ZYNPLMVersion& iVersion)
{
    // The dot appears only between two parts: "A" and "1" give "A.1", while "A" alone stays "A".
    return iVersion.major + (iVersion.major.IsEmpty() || iVersion.minor.IsEmpty() ? "" : ".") + iVersion.minor;
}

} // namespace

class ObjectList::Row final : public QTreeWidgetItem
{
public:
    /// In a product tree the instance is what places the object there.
    Row(QTreeWidgetItem* iAbove, ZYNListValZYNBaseUnknown_var iPath, ZYNPLMObject_var iObject,
        ZYNPLMObject_var iInstance)
        : QTreeWidgetItem(iAbove),
          _path(Make<ZYNPathElement>(std::move(iPath))),
          _object(std::move(iObject)),
          _instance(std::move(iInstance))
    {
        // One listener serves both objects, because the name column shows the alias of each.
        _object->AddListener(_listener);
        if (_instance)
            _instance->AddListener(_listener);
        ShowValues();
    }

    const ZYNPathElement_var& GetPath() const { return _path; }
    const ZYNPLMObject_var& GetObject() const { return _object; }

    // An instance's identifier finds the one place it stands for, while the object's own fits
    // every row that shows it.
    bool Shows(std::string_view iId) const
    {
        return _object->GetPLMID().GetKey() == iId || (_instance && _instance->GetPLMID().GetKey() == iId);
    }

private:
    void ShowValues()
    {
        // A part "Bolt" placed by the instance "Bolt.1" reads "Bolt (Bolt.1)". Without an instance
        // the alias stands alone.
        const ZYNUnicodeString name =
            _object->GetAlias() + (_instance ? " (" + _instance->GetAlias() + ")" : ZYNUnicodeString());
        const ZYNUnicodeString holder = ZYNShowInCell(*_object, ZYNQynPLMDefinitions::Attribute_reservedby);

        setText(kName, ToQt(name));
        setIcon(kName, ZYNScreen::Get().GetIcon(_object->Type()->GetIcon()));
        setToolTip(kName, ToTooltip(_object->GetPLMID().GetKey()));
        setText(kType, ToQt(_object->Type()->GetNLSName()));
        setText(kRevision, ToQt(ShowVersion(_object->GetVersion())));
        setText(kMaturity, ToQt(ZYNShowInCell(*_object, ZYNQynPLMDefinitions::Attribute_maturity)));
        setText(kReservedBy, ToQt(holder));
        // The empty icon removes the earlier one once the object is no longer reserved.
        setIcon(kReservedBy, holder.IsEmpty() ? QIcon() : ZYNScreen::Get().GetIcon("I_Reserved"));
    }

    ZYNPathElement_var _path;
    ZYNPLMObject_var _object;
    ZYNPLMObject_var _instance;
    ZYNIInstanceListener_var _listener = Make<ChangeListener>([this] { ShowValues(); });
};

ObjectList::ObjectList(const char* iName, QWidget* iParent) : QTreeWidget(iParent)
{
    setObjectName(iName);
    setFrameShape(NoFrame);
    setSelectionMode(ExtendedSelection);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setIconSize({kIconSide, kIconSide});

    QStringList titles;
    for (const char* key : {"Column.Name", "Column.Type", "Column.Revision", "Column.Maturity", "Column.ReservedBy"})
        titles.append(ToQt(HostMessage(key)));
    setHeaderLabels(titles);
    // The name column takes the spare width instead of the last one.
    header()->setStretchLastSection(false);
    header()->setDefaultSectionSize(kDetailWidth);
    header()->setSectionResizeMode(kName, QHeaderView::Stretch);
}

void ObjectList::AddProduct(const ZYNIPLMNavReference_var& iRoot)
{
    AddOccurrence(invisibleRootItem(), {}, Make<ZYNIPLMNavOccurrence>(iRoot));
    expandAll();
}

void ObjectList::AddOccurrence(QTreeWidgetItem* iAbove, ZYNListValZYNBaseUnknown_var iPath,
                               const ZYNIPLMNavOccurrence_var& iOccurrence)
{
    // The path arrives with the occurrences above and is completed before the row and its children
    // use it. A child of the root has the path root, child.
    iPath.Append(iOccurrence);
    Row* const row =
        _rows.emplace_back(new Row(iAbove, iPath, iOccurrence->GetReference(), iOccurrence->GetInstance()));

    // Representations come directly below their product and before its child products, and have no
    // rows below them.
    for (const ZYNIPLMNavRepOccurrence_var& representation : iOccurrence->ListRepOccurrences()) {
        ZYNListValZYNBaseUnknown_var path = iPath;
        path.Append(representation);
        _rows.push_back(new Row(row, path, representation->GetRepReference(), representation->GetRepInstance()));
    }
    for (const ZYNIPLMNavOccurrence_var& child : iOccurrence->ListChildren())
        AddOccurrence(row, iPath, child);
}

ZYNPathElement_var ObjectList::AddResult(const ZYNQELNavPLMObj_var& iObject)
{
    // An object that is in session too is edited there, so that is where its row reads it.
    const ZYNPLMObject_var loaded = ZYNPLMSession::Get().FindLoaded(iObject->GetPLMID().GetKey());
    // The path holds the object that was passed in, even when the row reads its values from the
    // loaded one.
    return _rows.emplace_back(new Row(invisibleRootItem(), {iObject}, loaded ? loaded : iObject, {}))->GetPath();
}

ZYNPathElement_var ObjectList::FindPath(std::string_view iId) const
{
    // The first match in adding order wins, so a part used twice in a product gives its upper
    // place. No match gives a null path.
    for (const Row* row : _rows)
        if (row->Shows(iId))
            return row->GetPath();
    return {};
}

void ObjectList::Reload(std::string_view iId)
{
    // Rows that read a session object fail the cast and are left alone.
    for (const Row* row : _rows)
        if (row->Shows(iId) && As<ZYNIQELNavObjDesc>(row->GetObject()))
            row->GetObject()->Reload();
}

ZYNListPtrZYNPathElement ObjectList::GetSelection() const
{
    ZYNListPtrZYNPathElement paths;
    // The paths come in the order of the rows, not in the order of the clicks.
    for (const Row* row : _rows)
        if (row->isSelected())
            paths.Append(row->GetPath());
    return paths;
}

void ObjectList::SetSelection(const ZYNListPtrZYNPathElement& iPaths)
{
    // After the user's own click the rows already match, and clearing them would disturb the
    // current row for nothing.
    if (iPaths == GetSelection())
        return;

    clearSelection();
    // `Select` without `Clear` adds each row to those before it, which is why the old selection is
    // cleared first. The last match becomes the current row, and paths that this list does not
    // have are passed over.
    for (Row* row : _rows)
        if (iPaths.Contains(row->GetPath()))
            setCurrentItem(row, kName, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
