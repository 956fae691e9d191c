#pragma once

#include "platform/dialogs/Windows.h"
#include "platform/plm/Versions.h"

/// The window that lists errors and warnings. It is hidden until its creator shows it, and destroys itself when the
/// user closes it.
class ZYNPLMManagementErrorDlg : public ZYNDlgDialog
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

/// The errors that a monitor has collected about some components.
class ZYNAdpErrorReporterDialogBox final : public ZYNPLMManagementErrorDlg
{
    ZYN_DECLARE_CLASS(ZYNAdpErrorReporterDialogBox, ZYNPLMManagementErrorDlg);

    ZYNAdpErrorReporterDialogBox(ZYNDialog* iParent, ZYNDlgStyle iStyle, const ZYNUnicodeString& iTitle,
                                 const ZYNListPtrZYNIPLMComponent& iComponents, const ZYNIAdpErrorMonitor& iMonitor);
};
