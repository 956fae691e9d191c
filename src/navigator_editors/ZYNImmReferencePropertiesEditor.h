#pragma once

#include "navigator_editors/ZYNAdaptorPropertiesEditor.h"

/// The generic editor of the reference of a selected path.
class ZYNImmReferencePropertiesEditor final : public ZYNAdaptorPropertiesEditor
{
    ZYN_DECLARE_CLASS(ZYNImmReferencePropertiesEditor, ZYNEditor);

    ZYNImmReferencePropertiesEditor() : ZYNAdaptorPropertiesEditor(EditedSide::Reference)
    {
        SetTitle(GetEditorTitle());
    }

    ZYNUnicodeString GetEditorTitle() override { return TitleOf(EditedSide::Reference); }
    /// Accepts, each once, the paths whose root properties name this editor and whose reference users may see.
    int FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted, const ZYNListValZYNBaseUnknown_var* iSelected) override;
};
