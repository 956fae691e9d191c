/*
 * Works out why a component may not be edited and returns the reasons as one text, empty when
 * there are none. ReasonsNotToEdit first gathers the reasons of place, which add up, and turns to
 * FirstOtherReason only if that text is empty. Components that support ZYNIQELNavObjDesc skip some
 * tests in both steps and get a session test of their own. The reservation test reads the user's
 * name from the proxy, not from the component.
 */
#include "core/Accessibility.h"

#include "core/BehaviourLevel.h"
#include "core/Proxy.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/NavigatorServices.h"
#include "platform/plm/Restrictions.h"
#include "platform/plm/Services.h"
#include "platform/plm/Space.h"

namespace {

bool IsOnFrozenEvolution(const ZYNIPLMComponent_var& iComponent)
{
    // Only a component whose type is exactly kInstance can count as frozen here.
    const auto instance = As<ZYNIInstance>(iComponent);
    if (!instance || instance->Type()->Name() != ZYNPLMTypeName::kInstance)
        return false;
    // A component that answers for itself is not looked up through the web service. It is frozen
    // only if it is neither under change nor on an open evolution.
    if (const auto filterable = As<ZYNICfgFilterable>(iComponent))
        return !filterable->IsUnderChange() && !filterable->IsEvolutionOpen();

    const std::vector<bool> frozen =
        ZYNCfgFilterableWebServices::InstancesBelongToFrozenEvolution({iComponent->GetPLMID()});
    // One id was sent, so one answer is expected; any other number counts as not frozen.
    return frozen.size() == 1 && frozen.front();
}

bool IsFixedEntityRelation(const ZYNIPLMComponent_var& iComponent)
{
    return ZYNPLMLifeERObjectServices::IsItEntiteRelation(*iComponent) &&
           !ZYNQynPLMObjectOperationsServices::SupportsOperation(As<ZYNIQynObject>(iComponent),
                                                                 ZYNPLMOperation::EditAttributes);
}

bool IsPartInEntityRelation(const ZYNIPLMComponent_var& iComponent, const ZYNIType& iType)
{
    const ZYNIType_var part = ZYNQynPLMNavPublicServices::RetrieveKnowledgeType("Part");
    const ZYNIType_var bill = ZYNQynPLMNavPublicServices::RetrieveKnowledgeType("EBOM");
    // If either type cannot be retrieved, the answer is false, even for an object of the other
    // type.
    return part && bill && (iType.IsKindOf(part) || iType.IsKindOf(bill)) &&
           ZYNPLMLifeERObjectServices::IsItEntiteRelation(*iComponent);
}

bool IsLoadedInSession(const ZYNPLMID& iId)
{
    // The unlocker is a named variable so that it lasts until the search below is done.
    const ZYNPLMExtendedNavigationUnlocker unlocker;
    return bool(ZYNPLMSpaceServices::GetResolutionSpace(ZYNPLMSpaceServices::Zyn3DSpace).FindComponent(iId));
}

ZYNUnicodeString ReasonsOfPlace(const ZYNIPLMComponent_var& iComponent, bool iNotInSession)
{
    ZYNUnicodeString reasons;
    // The flag is a negative: passing false adds this reason, whatever the component is.
    if (!iNotInSession)
        reasons += Reason::kAlreadyInSession;
    if (ZYNPLMGenericServices::IsEmbeddedComponent(iComponent))
        reasons += Reason::kEmbeddedComponent;
    if (IsOnFrozenEvolution(iComponent))
        reasons += Reason::kFrozenEvolution;
    if (!As<ZYNIQELNavObjDesc>(iComponent) && IsFixedEntityRelation(iComponent))
        reasons += Reason::kIsERObject;
    return reasons;
}

ZYNUnicodeString FirstOtherReason(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& iProxy)
{
    if (As<ZYNIQELNavObjDesc>(iComponent)) {
        // At level 16 a loaded navigator object goes on to the reservation test; from level 17 it
        // stops here.
        if (HasLevel(Level::InSessionIsReadOnly) && IsLoadedInSession(iComponent->GetPLMID()))
            return Reason::kAlreadyInSession;
    } else if (!ZYNPLMEditabilityServices::GetEditabilityStatus({iComponent}).front()) {
        return Reason::kNotEditable;
    }
    // The order counts: a part in an entity relation that someone else has reserved reports
    // kLockUser, not kNotEditable.
    if (IsReservedByAnotherUser(iComponent, iProxy))
        return Reason::kLockUser;
    return IsPartInEntityRelation(iComponent, *iProxy->Type()) ? Reason::kNotEditable : "";
}

} // namespace

ZYNUnicodeString ReasonsNotToEdit(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& iProxy,
                                  bool iNotInSession)
{
    // An embedded component on a frozen evolution returns both reasons, in that order, and the
    // other tests are not run.
    const ZYNUnicodeString reasons = ReasonsOfPlace(iComponent, iNotInSession);
    return reasons.IsEmpty() ? FirstOtherReason(iComponent, iProxy) : reasons;
}

bool IsAnotherUser(const ZYNUnicodeString& iUser)
{
    return !iUser.IsEmpty() && iUser.ToUpper() != ZYNQELNavGenericServices::GetCurrentUserId().ToUpper();
}

bool IsReservedByAnotherUser(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& iProxy)
{
    // The type names the attribute that holds the reservation, so a component without a PLM type
    // counts as not reserved.
    const ZYNPLMType_var type = ZYNPLMType::GetPLMTypeFromAdpType(ZYNQELNavPLMServices::GetAdpType(iComponent));
    return type && IsAnotherUser(TextOf(iProxy, type->GetReservedByAttributeName()));
}
