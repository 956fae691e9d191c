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

/// What the sheet's editors ask of a navigator object before they accept it.
class ZYNIQELProperty : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIQELProperty);

    virtual bool IsProtectedRepresentation() = 0;
};

/// The application's own choice of editors for an object, in place of the usual ones.
class ZYNIImmQELEditPropertiesDesc : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIImmQELEditPropertiesDesc);

    /// Appends their class names.
    virtual void ListEditors(ZYNListValZYNString& ioEditors) = 0;
};
