#include "core/Usage.h"

#include "core/InternalAttributes.h"
#include "core/ZYNPLMAttributeUtilities.h"

#include "platform/plm/Collaboration.h"
#include "platform/plm/NavigatorServices.h"

void NoteEndsOfInstance(const ZYNBaseUnknown_var& iInstance, const ZYNIInstance_var& ioProxy)
{
    const auto relation = As<ZYNIImmInstanceNavigate>(iInstance);
    if (!relation || ZYNAdpChangeLogGetter::GetPLMIDOfTheCurrentAction().IsEmpty())
        return;

    const auto note = [&](const char* iAttribute, const ZYNBaseUnknown_var& iEnd) {
        if (const ZYNIQELNavObjDesc_var end = As<ZYNIQELNavObjDesc>(iEnd))
            ZYNPLMAttributeUtilities::AddAttribute(iAttribute, ZYNQELNavPLMServices::PLMIDMarshalling(end->GetPLMID()),
                                                   ioProxy);
    };
    note(Internal::kPLMIDFrom, relation->GetSource());
    note(Internal::kPLMIDTo, relation->GetTarget());
}
