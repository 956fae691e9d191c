#pragma once

#include "platform/plm/PathElement.h"
#include "platform/plm/Session.h"

#include <QTreeWidget>

/// Stored objects, one to a row, with the icons of their types. A row follows the values of its object.
class ObjectList final : public QTreeWidget
{
public:
    ObjectList(const char* iName, QWidget* iParent);

    /// Adds the occurrences of a reference that is in session, and of all that it aggregates.
    void AddProduct(const ZYNIPLMNavReference_var& iRoot);
    ZYNPathElement_var AddResult(const ZYNQELNavPLMObj_var& iObject);

    /// The path of the first row that shows the object of that id, be it as its instance; empty when none does.
    ZYNPathElement_var FindPath(std::string_view iId) const;
    /// Reads the navigator objects of that id again.
    void Reload(std::string_view iId);

    ZYNListPtrZYNPathElement GetSelection() const;
    /// Selects the rows of those paths, and no others.
    void SetSelection(const ZYNListPtrZYNPathElement& iPaths);

private:
    class Row;

    void AddOccurrence(QTreeWidgetItem* iAbove, ZYNListValZYNBaseUnknown_var iPath,
                       const ZYNIPLMNavOccurrence_var& iOccurrence);

    std::vector<Row*> _rows; // the tree owns them
};
