#pragma once

#include "navigator_editors/ViewingEditor.h"
#include "navigator_editors/ZYNImmQELMinorVersionFrame.h"

/// The versions of a reference, or of an instance's reference. Looking through them changes the application's
/// selection, which it gives back when the sheet is validated or closed.
class ZYNImmQELVersionProperties final : public ViewingEditor<ZYNImmQELMinorVersionFrame>
{
    ZYN_DECLARE_CLASS(ZYNImmQELVersionProperties, ZYNEditor);

    int FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted, const ZYNListValZYNBaseUnknown_var* iSelected) override;
    ZYNUnicodeString GetEditorTitle() override;
    void BuildEditorFrame(ZYNDialog* iParent) override;
    void SetEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects) override;
    ZYNStatus ValuePropertyOnOK(bool& oAnswer) override;
    void CloseEditor() override;

private:
    /// Keeps a page that has the lists which the object needs.
    void BuildVersionPage(const ZYNBaseUnknown_var& iObject);

    bool _restoreSelection = false;
};
