#pragma once

#include "widget_frames/DisplayPreferences.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Layouts.h"

#include <functional>
#include <vector>

/// The rows of the filter box for the references, or those for the instances: a check box for each entry, and beside
/// it two buttons that move whichever check box lies in their row.
class FilterSide
{
public:
    struct Entry
    {
        ZYNUnicodeString name;
        ZYNUnicodeString displayName;
    };
    using Entries = ZYNList<Entry>;
    /// Is handed each row's buttons as they are built.
    using ButtonWiring = std::function<void(ZYNVidCtlButton& ioUp, ZYNVidCtlButton& ioDown)>;

    /// `iPrefix` begins the names of its check boxes. The entry named `iPinned` always comes first.
    FilterSide(const char* iPrefix, const char* iPinned) : _prefix(iPrefix), _pinned(iPinned) {}

    /// Shows the entries from that row on, as the filter has them; those that its order does not name come last.
    void Build(ZYNVidLayGrid& ioList, int iFirstRow, const Entries& iEntries, const DisplayPreferences::Filter& iFilter,
               bool iReordering, const ButtonWiring& iWire);

    bool HasRow(int iRow) const { return iRow >= _firstRow && iRow < _firstRow + std::ssize(_order); }
    /// Swaps the check box of that row with its neighbour, if it has one on this side.
    void Move(int iRow, bool iUp);
    void ResetOrder();
    void CheckAll(bool iChecked);

    /// What the user has chosen. It has an order only once they have changed that.
    DisplayPreferences::Filter GetFilter() const;

private:
    struct Box
    {
        ZYNUnicodeString name;
        ZYNVidCtlCheckBox* checkBox;
    };

    void SortBy(const ZYNListValZYNUnicodeString& iOrder);
    void AddInReorderedList(ZYNListValZYNUnicodeString& ioOrder) const;
    void PlaceBoxes() const;
    void AddButtons(int iIndex, bool iReordering, const ButtonWiring& iWire) const;

    ZYNString _prefix;
    ZYNString _pinned;
    ZYNVidLayGrid* _list = nullptr;
    int _firstRow = 0;
    std::vector<Box> _boxes; // as they were listed
    std::vector<Box> _order; // as they lie
    bool _reordered = false;
};
