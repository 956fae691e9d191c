#include "widget_frames/ZYNKWORedrawListener.h"

#include "core/Proxy.h"
#include "core/ZYNPLMAttributeUtilities.h"

#include "platform/plm/Restrictions.h"

ZYNStatus ZYNKWORedrawListener::SetReference(const ZYNIPLMComponent_var& iObject, const ZYNIInstance_var& iProxy)
{
    _pReferenceObject = iObject;
    _referenceProxy = iProxy;
    return S_OK;
}

ZYNStatus ZYNKWORedrawListener::SetInstance(const ZYNIPLMComponent_var& iObject, const ZYNIInstance_var& iProxy)
{
    _pInstanceObject = iObject;
    _instanceProxy = iProxy;
    return S_OK;
}

ZYNStatus ZYNKWORedrawListener::OnRedraw(const ZYNIPLMComponent_var& iComponent,
                                         const ZYNList<ZYNPLMComponentEvent>& iEvents)
{
    const bool isReference = IsSameComponent(_pReferenceObject, iComponent);
    if (!isReference && !IsSameComponent(_pInstanceObject, iComponent))
        return E_FAIL;
    if (!iEvents.Contains(ZYNPLMComponentEvent::StateChanged))
        return S_OK;

    const ZYNIInstance_var proxy = isReference ? _referenceProxy : _instanceProxy;
    ZYNUnicodeString reasons = TextOf(proxy, Internal::kAccessibility).ReplaceAll(Reason::kNotEditable, "");
    if (!ZYNPLMEditabilityServices::GetEditabilityStatus({iComponent}).front())
        reasons += Reason::kNotEditable;
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kAccessibility, reasons, proxy);
    return S_OK;
}

bool ZYNKWORedrawListener::IsSameComponent(const ZYNIPLMComponent_var& iOne, const ZYNIPLMComponent_var& iOther)
{
    return iOne && iOther && iOne->GetPLMID() == iOther->GetPLMID();
}
