#pragma once

#include "platform/dialogs/Dialog.h"

class QTreeWidget;

/// Lines to look at and select, in one column or several, with the style `MultipleSelection`. Lines and columns
/// count from 0.
class ZYNDlgList : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgList, ZYNDialog);

    /// The user changed the selection.
    static constexpr ZYNEvent kSelected{"DlgListSelected"};

    /// At first it has one column, without a title.
    ZYNDlgList(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

    ZYNListValZYNUnicodeString GetColumnTitles() const { return _columnTitles; }
    void SetColumnTitles(const ZYNListValZYNUnicodeString& iTitles);

    int GetLineCount() const;
    /// Appends a line, with a text for each column and an icon before the first.
    void AddLine(const ZYNListValZYNUnicodeString& iTexts, const ZYNString& iIconName = {});
    void ClearLines();
    /// Empty when there is no such line or column.
    ZYNUnicodeString GetText(int iLine, int iColumn = 0) const;

    /// In ascending order.
    ZYNRawCollint GetSelectedLines() const;
    void SetSelectedLines(const ZYNRawCollint& iLines, ZYNDlgAnnounce iAnnounce = ZYNDlgAnnounce::No);

private:
    void Select(const ZYNRawCollint& iLines);

    QTreeWidget& _list;
    ZYNListValZYNUnicodeString _columnTitles;
    bool _changing = false;
};
