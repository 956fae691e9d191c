#pragma once

#include "navigator_editors/ZYNAdaptorPropertiesEditor.h"

/// The generic editor of the instance of a selected path.
class ZYNImmInstancePropertiesEditor final : public ZYNAdaptorPropertiesEditor
{
    ZYN_DECLARE_CLASS(ZYNImmInstancePropertiesEditor, ZYNEditor);

    ZYNImmInstancePropertiesEditor() : ZYNAdaptorPropertiesEditor(EditedSide::Instance) { SetTitle(GetEditorTitle()); }

    ZYNUnicodeString GetEditorTitle() override { return TitleOf(EditedSide::Instance); }
    /// Accepts, each once, the paths whose root properties name this editor and whose instance users may see.
    int FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted, const ZYNListValZYNBaseUnknown_var* iSelected) override;
};
