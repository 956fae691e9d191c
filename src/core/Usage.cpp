/*
 * Records on a proxy which two objects a relation connects, while a change action is current.
 * NoteEndsOfInstance finds the ends and passes their identifiers to NoteEnds, which writes them.
 */
#include "core/Usage.h"

#include "core/InternalAttributes.h"
#include "core/ZYNPLMAttributeUtilities.h"

#include "platform/plm/Collaboration.h"
#include "platform/plm/NavigatorServices.h"

ZYNPLMID NavigatorIdOf(const ZYNBaseUnknown_var& iObject)
{
    const ZYNIQELNavObjDesc_var description = As<ZYNIQELNavObjDesc>(iObject);
    return description ? description->GetPLMID() : ZYNPLMID();
}

void NoteEnds(const ZYNPLMID& iFrom, const ZYNPLMID& iTo, const ZYNIInstance_var& ioProxy)
{
    // Without a current action the proxy stays untouched.
    if (ZYNAdpChangeLogGetter::GetPLMIDOfTheCurrentAction().IsEmpty())
        return;

    const auto note = [&](const char* iAttribute, const ZYNPLMID& iEnd) {
        // Each end is checked by itself, so one that is no navigator object, and so has an empty
        // identifier, does not keep the other from being written.
        if (!iEnd.IsEmpty())
            ZYNPLMAttributeUtilities::AddAttribute(iAttribute, ZYNQELNavPLMServices::PLMIDMarshalling(iEnd), ioProxy);
    };
    note(Internal::kPLMIDFrom, iFrom);
    note(Internal::kPLMIDTo, iTo);
}

void NoteEndsOfInstance(const ZYNBaseUnknown_var& iInstance, const ZYNIInstance_var& ioProxy)
{
    if (const auto relation = As<ZYNIImmInstanceNavigate>(iInstance))
        NoteEnds(NavigatorIdOf(relation->GetSource()), NavigatorIdOf(relation->GetTarget()), ioProxy);
}
