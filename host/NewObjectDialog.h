#pragma once

#include "platform/dialogs/Windows.h"
#include "platform/modeler/Error.h"

class HostWindow;
class ZYNDlgCombo;
class ZYNDlgMetaDataFrame;
class ZYNPLMManagementErrorDlg;

/// Creates an object: the user chooses its type and fills in its attributes in Brindlemark's creation frame.
/// OK stores it and selects it in the window, and tells of a part number that had to change, or stays open and says why
/// it cannot.
class NewObjectDialog final : public ZYNDlgDialog
{
    ZYN_DECLARE_RESOURCE(NewObjectDialog, ZYNDlgDialog);

    /// The types whose objects stand on their own, and have an attribute to fill in.
    static ZYNListValZYNString ListTypes();
    /// Shows the dialog with the focus in its first field, or raises the one that is open.
    static NewObjectDialog& Open(HostWindow& ioWindow);

    /// Starts again with one of `ListTypes`, unless it is the chosen one, and gives the focus to its first field.
    void ChooseType(const ZYNString& iType);

private:
    explicit NewObjectDialog(HostWindow& ioWindow);

    void BuildTypeLine();
    /// Starts again with that type, unless it is the chosen one. Says whether it did.
    bool ShowType(const ZYNString& iType);
    void BuildFrame();
    /// Has what the user types go to the first field of the rows that can be changed.
    void FocusFirstField() const;
    bool IsInitialised() const;

    void OnTypeSelected();
    void OnOK();
    ZYNError_var Finalise();
    /// Stores the object, and gives what the user is to be told once the dialog has closed.
    ZYNError_var Create(std::optional<ZYNUnicodeString>& oNotice);
    void ShowRefusal(const ZYNError_var& iError);
    void CloseRefusal();

    HostWindow& _window;
    ZYNListValZYNString _types = ListTypes();
    ZYNString _type;
    ZYNDlgCombo* _typeCombo = nullptr;
    ZYNDialog* _frameArea = nullptr;
    ZYNDlgMetaDataFrame* _frame = nullptr;
    ZYNWeakHandle<ZYNPLMManagementErrorDlg> _refusal;
};
