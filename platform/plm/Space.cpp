/*
 * Brings loaded objects up to a completion level and tells listeners about redraws. A completion
 * query is flattened into ids, each id is looked up in the 3D space, and the object is reloaded
 * unless it may be skipped. Redraws go through the callback manager of the space, and each
 * listener's filter is applied on delivery.
 */
#include "platform/plm/Space.h"

#include "platform/plm/Session.h"

namespace {

// An id can come up repeatedly: two occurrences of R with instances I1 and I2 give R, I1, R, I2.
ZYNListValZYNPLMID ObjectsOf(const ZYNPLMSceneCompletionQuery& iQuery)
{
    ZYNListValZYNPLMID objects = iQuery.objects;
    for (const ZYNIPLMNavOccurrence_var& occurrence : iQuery.occurrences) {
        objects.Append(occurrence->GetReference()->GetPLMID());
        if (occurrence->GetInstance())
            objects.Append(occurrence->GetInstance()->GetPLMID());
    }
    return objects;
}

} // namespace

ZYNPLMAuthoringObject_var ZYNPLMResolutionSpace::FindComponent(const ZYNPLMID& iId) const
{
    const ZYNPLMAuthoringObject_var object = ZYNPLMSession::Get().FindLoaded(iId.GetKey());
    // A partial object is found only under extended navigation; otherwise it counts as absent.
    return object && (_extendedNavigation || object->IsComplete()) ? object : nullptr;
}

std::optional<ZYNPLMCompletionLevel>
ZYNPLMComponentServicesProtected::GetCompletionLevel(const ZYNIPLMComponent_var& iComponent)
{
    const auto object = As<ZYNPLMAuthoringObject>(iComponent);
    if (!object)
        return std::nullopt;
    return object->IsComplete() ? ZYNPLMCompletionLevel::Complete : ZYNPLMCompletionLevel::Partial;
}

// The first object that is not found or does not reload ends the run, and those before it stay as
// they were brought.
ZYNStatus ZYNPLMSceneCompletionServices::SwitchAndRefresh(const ZYNPLMSceneCompletionQuery& iQuery)
{
    const ZYNPLMResolutionSpace& space = ZYNPLMSpaceServices::GetResolutionSpace(ZYNPLMSpaceServices::Zyn3DSpace);
    for (const ZYNPLMID& id : ObjectsOf(iQuery)) {
        const ZYNPLMAuthoringObject_var object = space.FindComponent(id);
        if (!object)
            return E_FAIL;
        // Relies on the order of the levels. For an upgrade to `Complete`, a complete object is
        // skipped and a partial one reloaded; under another profile both are reloaded.
        const bool hasLevel = ZYNPLMComponentServicesProtected::GetCompletionLevel(object) >= iQuery.level;
        if (hasLevel && iQuery.profile == ZYNPLMSceneCompletionQuery::kUpgrade)
            continue;
        if (object->Reload())
            return E_FAIL;
        // Marked only after the reload has succeeded.
        if (iQuery.level == ZYNPLMCompletionLevel::Complete)
            object->MarkComplete();
    }
    return S_OK;
}

void ZYNPLMResolutionSpace::AddRedrawListener(ZYNPLMComponentRedrawListener& ioListener,
                                              ZYNList<ZYNPLMCoreKind> iFilter)
{
    // The filter is kept with the subscription, and an empty one lets nothing through. The
    // component must not be empty, as its kind is asked for here.
    const auto tell = [&ioListener, filter = std::move(iFilter)](const ZYNNotification& iRedraw) {
        for (const ZYNIPLMComponent_var& component : dynamic_cast<const ZYNPLMObjectsNotif&>(iRedraw).ListComponents())
            if (filter.Contains(component->GetCoreKind()))
                ioListener.OnRedraw(component, {ZYNPLMComponentEvent::StateChanged});
    };
    ioListener.AddCallback(_redraws, kEventOf<ZYNPLMObjectsNotif>, tell);
}

void ZYNPLMResolutionSpace::Redraw(const ZYNIPLMComponent_var& iComponent) const
{
    _redraws.DispatchCallbacks(ZYNPLMObjectsNotif({iComponent}));
}
