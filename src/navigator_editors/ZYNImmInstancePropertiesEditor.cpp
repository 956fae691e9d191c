/*
 * Narrows a selection to the paths whose instance the generic editor can show and edit, and hands
 * back the path itself, not the instance.
 */
#include "navigator_editors/ZYNImmInstancePropertiesEditor.h"

#include "core/ZYNPLMFrameServices.h"
#include "navigator_editors/SelectedObjects.h"

#include "platform/plm/Restrictions.h"

namespace {

ZYNBaseUnknown_var Accept(const ZYNBaseUnknown_var& iPath)
{
    if (!ZYNPLMFrameServices::IsInstancePropertiesGenericImplActivated(As<ZYNPathElement>(iPath).Get()))
        return {};
    const ZYNBaseUnknown_var instance = ObjectsToDisplay(iPath).instance;
    const bool hasPage =
        OffersInstanceProperties(instance) && !ZYNPLMCommandTypeServices::IsUnicornWithoutTab(instance);
    return hasPage && SupportsEditing(instance) ? iPath : nullptr;
}

} // namespace

int ZYNImmInstancePropertiesEditor::FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted,
                                                  const ZYNListValZYNBaseUnknown_var* iSelected)
{
    if (iSelected)
        ioAccepted = AcceptedAmong(iSelected, Accept);
    // Without a selection the caller's list is kept as it came and loses only its duplicates.
    return ioAccepted.RemoveDuplicates();
}
