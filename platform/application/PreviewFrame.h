#pragma once

#include "platform/dialogs/Controls.h"
#include "platform/dialogs/Frames.h"
#include "platform/system/Status.h"

/// Pictures an object. The store holds no geometry, so the picture is its type's icon, over its name and type.
class ZYNImmQELPreviewPropFrame final : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNImmQELPreviewPropFrame, ZYNDlgFrame);

    ZYNImmQELPreviewPropFrame(ZYNDialog* iParent, int iWidth, int iHeight);

    /// Fails, and shows nothing, for what is no stored object.
    ZYNStatus SetPLMObj(const ZYNBaseUnknown_var& iObject);

private:
    class Picture;

    Picture* _picture;
    ZYNDlgLabel* _caption;
};
