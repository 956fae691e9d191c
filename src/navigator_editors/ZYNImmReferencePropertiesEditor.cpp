/*
 * Offers the generic editor for the selected paths whose root properties activate it and whose
 * reference has its properties command available.
 */
#include "navigator_editors/ZYNImmReferencePropertiesEditor.h"

#include "core/ZYNPLMFrameServices.h"
#include "navigator_editors/SelectedObjects.h"

#include "platform/plm/Collaboration.h"

namespace {

ZYNBaseUnknown_var Accept(const ZYNBaseUnknown_var& iPath)
{
    // ZYNQELNavPropertiesEditor makes the same test the other way round, so a path goes to one of
    // the two editors and not to both.
    if (!ZYNPLMFrameServices::IsReferencePropertiesGenericImplActivated(As<ZYNPathElement>(iPath).Get()))
        return {};
    const ZYNBaseUnknown_var reference = ObjectsToDisplay(iPath).reference;
    return ZYNPLMCommandBehaviourManager::IsCommandAvailable(reference, "ReferenceProperties") ? iPath : nullptr;
}

} // namespace

int ZYNImmReferencePropertiesEditor::FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted,
                                                   const ZYNListValZYNBaseUnknown_var* iSelected)
{
    ioAccepted = AcceptedAmong(iSelected, Accept);
    return ioAccepted.RemoveDuplicates();
}
