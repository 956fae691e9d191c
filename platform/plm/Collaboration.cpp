/*
 * Counts feature use, and answers from session and store facts which action is current and which
 * commands an object allows.
 */
#include "platform/plm/Collaboration.h"

#include "platform/plm/Session.h"

void ZYNPLMCollabTracker::SendValidationActionEvent(const ZYNString& iAction, bool iSuccess)
{
    // The first event of an action creates its entry with all counts at zero.
    Usage& usage = _usage[iAction];
    ++(iSuccess ? usage.validated : usage.failed);
}

ZYNPLMID ZYNAdpChangeLogGetter::GetPLMIDOfTheCurrentAction()
{
    return {ZYNPLMSession::Get().GetFact(ZYNSessionFact::kCurrentAction).ToText(), {}};
}

bool ZYNPLMCommandBehaviourManager::IsCommandAvailable(const ZYNBaseUnknown_var& iObject, std::string_view iCommand)
{
    const ZYNIPLMComponent_var component = As<ZYNIPLMComponent>(iObject);
    if (!component)
        return false;
    ZYNToken unavailable(component->GetFact(ZYNPLMFact::kUnavailableCommands).ToText());
    // Whole names are compared, so an unavailable "EditLinks" does not block "Edit".
    return !unavailable.GetRemainingTokens(", ").Contains(iCommand);
}

ZYNListValZYNUnicodeString ZYNPLMAliasServices::GetAttributesForAlias(const ZYNIType& iType)
{
    ZYNListValZYNUnicodeString names;
    for (const ZYNAttributeInfos& attribute : iType.ListIdentifierAttributes())
        names.Append(attribute.Name());
    return names;
}
