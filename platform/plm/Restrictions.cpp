/*
 * Answers questions about showing and editing objects from the facts held for them, asking the
 * component itself or, for bare identifiers, the store.
 */
#include "platform/plm/Restrictions.h"

#include "platform/plm/Session.h"

std::vector<bool> ZYNPLMEditabilityServices::GetEditabilityStatus(const ZYNListPtrZYNIPLMComponent& iComponents)
{
    std::vector<bool> editable;
    for (const ZYNIPLMComponent_var& component : iComponents)
        editable.push_back(component && !component->Is(ZYNPLMFact::kNotEditable));
    return editable;
}

std::vector<bool> ZYNCfgFilterableWebServices::InstancesBelongToFrozenEvolution(const ZYNListValZYNPLMID& iInstances)
{
    std::vector<bool> frozen;
    for (const ZYNPLMID& instance : iInstances) {
        const ZYNResult<ZYNDatum> fact =
            ZYNPLMSession::Get().GetStore().GetFact(instance.GetKey(), ZYNPLMFact::kFrozen);
        // One failed lookup discards the answers gathered so far, so a shorter list is never
        // mistaken for a complete one.
        if (!fact)
            return {};
        // A fact that gives no boolean counts as not frozen.
        frozen.push_back(fact.value.ToBoolean().value_or(false));
    }
    return frozen;
}

bool ZYNPLMCommandTypeServices::IsUnicornWithoutTab(const ZYNBaseUnknown_var& iObject)
{
    // An occurrence is replaced by its instance, which carries the fact.
    const auto occurrence = As<ZYNIImmOccurrenceNavigate>(iObject);
    const auto component = As<ZYNIPLMComponent>(occurrence ? occurrence->GetInstance() : iObject);
    return component && component->Is(ZYNPLMFact::kWithoutInstanceTab);
}
