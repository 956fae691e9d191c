#pragma once

#include "navigator_editors/ClassicEditor.h"

/// The classic editor of a navigator object, or of the reference of an occurrence.
class ZYNQELNavPropertiesEditor final : public ClassicEditor
{
    ZYN_DECLARE_CLASS(ZYNQELNavPropertiesEditor, ZYNEditor);

    ZYNQELNavPropertiesEditor() : ClassicEditor(EditedSide::Reference) {}

    /// Leaves a path to the generic editor where that one is active.
    int FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted, const ZYNListValZYNBaseUnknown_var* iSelected) override;
    /// An editor that shows no object has nothing to object to.
    ZYNStatus CheckPropertyValues(bool& oAnswer) override;
    /// After a refusal the changes stay, and so does the sheet.
    void CommitEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects) override;

private:
    static ZYNBaseUnknown_var Accept(const ZYNBaseUnknown_var& iPath);

    ZYNIPLMComponent_var ComponentOf(const ZYNBaseUnknown_var& iObject) const override;
    void OnObjectSet(const ZYNBaseUnknown_var& iObject, ZYNImmQELPLMAttrFrame& ioFrame, ZYNStatus iStatus) override;
};
