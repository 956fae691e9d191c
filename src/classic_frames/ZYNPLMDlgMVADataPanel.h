#pragma once

#include "core/editing/EditedAttribute.h"

#include "platform/dialogs/Windows.h"

#include <vector>

class ZYNDlgCheckButton;

/// The dialog in which the user adds, removes, edits and orders the values of a multi-valued attribute. It shows
/// itself with the focus on the first value, works on copies, writes them on OK only, and then destroys itself, as
/// it does on Cancel. An OK that leaves every value as it was writes nothing.
class ZYNPLMDlgMVADataPanel final : public ZYNDlgDialog
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgMVADataPanel, ZYNDlgDialog);
    ZYN_DECLARE_RESOURCE(ZYNPLMDlgMVADataPanel, ZYNDlgDialog);

    ZYNPLMDlgMVADataPanel(ZYNIInstance_var iObject, const ZYNUnicodeString& iAttribute);

    /// What the button of either toolkit's editor does: opens a dialog that keeps the internal-write flag of the
    /// editor's row up until it is destroyed. It knows nothing else of the editor, which it may outlive.
    /// Null without an object.
    static ZYNPLMDlgMVADataPanel* OpenFor(const EditedAttribute& iAttribute);

    /// What the user knows the value of that name by: the list's name and the number that its row shows, as
    /// "Hole diameters #2". Empty for a value that has no row on the screen.
    ZYNUnicodeString TitleOfValue(const ZYNUnicodeString& iValueName) const;

private:
    enum class Direction { Up = 1, Down = 2 };

    /// A removed row stays, hidden and without a value.
    struct Row
    {
        ZYNUnicodeString name;
        ZYNIQynParm_var value;
        ZYNDlgCheckButton* check;
        ZYNDlgFrame* editor;
    };

    /// A value is limited as each of the list's values is.
    ZYNAttributeInfos DescribeValue(int iNumber, const ZYNIType_var& iType) const;
    ZYNStatus CreateVolatileObject();
    void BuildDlg();
    void BuildButtons();
    void BuildRow(const ZYNAttributeInfos& iValue);
    void UpdateRows();
    static void Remove(const Row& iRow);
    /// Positions in `_rows`, from the top down.
    std::vector<int> GetSelectedRows() const;
    void MoveSelectedRows(Direction iDirection);
    /// What OK writes: the values of the rows that are left, but blank ones.
    ZYNDatumList CollectValues() const;
    /// Whether the rows on the screen hold the list's values as they are, blank ones included.
    bool HoldStoredValues() const;

    void OnAddCB();
    void OnRemoveCB();
    void OnRemoveAllCB();
    void OnUpCB() { MoveSelectedRows(Direction::Up); }
    void OnDownCB() { MoveSelectedRows(Direction::Down); }
    void OnOKCB();
    void OnCloseCB() { RequestDelayedDestruction(); }
    /// Says why the values were not written. The dialog stays open, with the values.
    void Refuse(const char* iKey);

    ZYNIInstance_var _object;
    ZYNUnicodeString _attributeName;
    ZYNIList_var _list;
    bool _openedOnLiveProxy;
    int _maxLength; // of each value

    ZYNIInstance_var _volatileObject; // with an attribute for each value
    ZYNListValZYNAttributeInfos _descriptions;

    ZYNDlgFrame* _attrFrame = nullptr;
    std::vector<Row> _rows;
    InternalWriteFlag::Raised _internalWrite;
};
