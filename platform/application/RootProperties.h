#pragma once

#include "platform/modeler/Object.h"
#include "platform/system/String.h"

/// Tells the property sheet which editors an object has.
class ZYNIRootProperties : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIRootProperties);

    /// Their class names, in the order of their pages.
    virtual ZYNListValZYNString ListEditors() = 0;
    /// Called when the sheet that showed them has closed.
    virtual void EditorsClosed() = 0;
};

using ZYNIRootProperties_var = ZYNHandle<ZYNIRootProperties>;
