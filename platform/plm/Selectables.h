#pragma once

#include "platform/plm/Navigator.h"

// What the application's other views put into a selected path, and how each leads to PLM objects.
// An operation that leads nowhere gives an empty handle.

/// A publication: what lies below it in a path is what it publishes, and belongs to another object.
class PLMIPublication : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(PLMIPublication);
};

/// What a search has found in the session.
class ZYNIOmbComponentObject : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIOmbComponentObject);

    virtual ZYNIPLMComponent_var GetComponent() = 0;
};

/// A line of the search results: an object of the session, or a navigator object.
class ZYNISearchObject : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNISearchObject);

    virtual ZYNHandle<ZYNIOmbComponentObject> GetComponentObject() = 0;
    virtual ZYNIQELNavObjDesc_var GetObjectDescription() = 0;
};

/// An instance of a product structure that is no object of this session's own classes.
class ZYNIPrdObject : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIPrdObject);

    virtual ZYNBaseUnknown_var GetReferenceObject() = 0;
};

/// A node of a view that presents a reference, and perhaps an instance of it.
class ZYNIImmQELPLMObjectUI : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIImmQELPLMObjectUI);

    virtual ZYNBaseUnknown_var GetReferenceObject() = 0;
    virtual ZYNBaseUnknown_var GetInstanceObject() = 0;
};
