#pragma once

#include "platform/dialogs/Windows.h"
#include "platform/modeler/Error.h"

/// The window that lists errors and warnings. It is hidden until its creator shows it, and destroys itself when the
/// user closes it.
class ZYNPLMManagementErrorDlg final : public ZYNDlgDialog
{
    ZYN_DECLARE_CLASS(ZYNPLMManagementErrorDlg, ZYNDlgDialog);
    ZYN_DECLARE_RESOURCE(ZYNPLMManagementErrorDlg, ZYNDlgDialog);

    struct Row
    {
        ZYNUnicodeString object;
        ZYNUnicodeString message;
        ZYNUnicodeString diagnostic;
        bool warning = false;
    };

    /// The parent may be null. It has an OK button, whatever the style adds.
    ZYNPLMManagementErrorDlg(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

    /// Adds a row with the error's message and diagnostic as they are now, under the name of its object.
    void AddError(const ZYNUnicodeString& iObject, const ZYNError& iError);
    void AddError(const ZYNError& iError) { AddError({}, iError); }

    const ZYNList<Row>& GetRows() const { return _rows; }

private:
    class RowList;

    ZYNList<Row> _rows;
    RowList* _list;
};
