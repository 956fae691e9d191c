#pragma once

#include "classic_frames/ZYNPLMAttrFrame.h"

#include "platform/dialogs/Windows.h"

/// A dialog of a command's own that edits one component, with its extensions, in Brindlemark's pages.
class EditDialog final : public ZYNDlgDialog
{
public:
    /// Shows a dialog that closes itself. Fails, and shows none, when the component cannot be read.
    static ZYNStatus Open(const ZYNIPLMComponent_var& iComponent);

private:
    EditDialog();

    void OnOK();

    ZYNPLMAttrFrame* _pages; // owned by the dialog, as every widget is by its parent
};
