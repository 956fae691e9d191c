#pragma once

#include "navigator_editors/ViewingEditor.h"

#include "platform/application/PreviewFrame.h"

/// The preview of a reference, of an instance, or of a representation of the design.
class ZYNImmQELPreviewProperties final : public ViewingEditor<ZYNImmQELPreviewPropFrame>
{
    ZYN_DECLARE_CLASS(ZYNImmQELPreviewProperties, ZYNEditor);

    int FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted, const ZYNListValZYNBaseUnknown_var* iSelected) override;
    ZYNUnicodeString GetEditorTitle() override;
    void BuildEditorFrame(ZYNDialog* iParent) override;
    void SetEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects) override;

private:
    void BuildEmptyPage();
};
