#pragma once

#include "platform/modeler/Object.h"
#include "platform/system/Status.h"

class ZYNDialog;

/// A property page of Panoro, which creates it as a late type, gives it a container and then an object.
class ZYNIPanoroPropertyTabPage : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIPanoroPropertyTabPage);

    /// What the page builds belongs to the container, whose owner empties it.
    virtual ZYNStatus SetContainer(ZYNDialog* iContainer) = 0;
    /// `S_FALSE` when there is nothing new to show.
    virtual ZYNStatus SetObject(const ZYNBaseUnknown_var& iObject) = 0;
};
