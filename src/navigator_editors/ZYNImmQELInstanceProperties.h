#pragma once

#include "navigator_editors/ClassicEditor.h"

/// The classic editor of an instance. It has no check of its own: its commit shows what is wrong and leaves that
/// unwritten, but does not keep the sheet open.
class ZYNImmQELInstanceProperties final : public ClassicEditor
{
    ZYN_DECLARE_CLASS(ZYNImmQELInstanceProperties, ZYNEditor);

    ZYNImmQELInstanceProperties() : ClassicEditor(EditedSide::Instance) {}

    /// Leaves a path to the generic editor where that one is active.
    int FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted, const ZYNListValZYNBaseUnknown_var* iSelected) override;
    void CommitEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects) override;

private:
    static ZYNBaseUnknown_var Accept(const ZYNBaseUnknown_var& iPath);

    ZYNIPLMComponent_var ComponentOf(const ZYNBaseUnknown_var& iObject) const override;
    void OnObjectSet(const ZYNBaseUnknown_var& iObject, ZYNImmQELPLMAttrFrame& ioFrame, ZYNStatus iStatus) override;
};
