/*
 * Resolves a selected path into the reference and the instance to display, by way of the frame
 * services.
 */
#include "navigator_editors/SelectedObjects.h"

#include "core/ZYNPLMFrameServices.h"

DisplayedObjects ObjectsToDisplay(const ZYNBaseUnknown_var& iSelected)
{
    DisplayedObjects objects;
    ZYNPLMFrameServices::GetObjectToDisplay(As<ZYNPathElement>(iSelected).Get(), InOut(objects.reference),
                                            InOut(objects.instance));
    return objects;
}
