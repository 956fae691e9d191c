#include "core/editing/AfterEdit.h"

#include "core/Proxy.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/knowledge/AttributeServices.h"

void PropagateEdit(const ZYNIInstance_var& iProxy, bool iCreation, const ZYNUnicodeString& iAttribute)
{
    ZYNPLMFrameServices::Propagate(iProxy, /*iValuation=*/true, iCreation ? EditMode::kCreation : EditMode::kEdition,
                                   iAttribute, /*iType=*/{});
}

void CheckAndDisplayErrors(const ZYNIInstance_var& iProxy)
{
    RunEvent(iProxy, Event::CheckAttributesModification);
    RunEvent(iProxy, Event::DisplayAttributesErrors);
}

void UnlinkFromSource(const ZYNIInstance_var& iProxy)
{
    const ZYNIValue_var link = ZYNQynObjectAttrReadServices::GetValue(iProxy, Internal::kCopyFrom);
    if (!link)
        return;
    ZYNPLMAttributeUtilities::RemoveAttribute(Internal::kCopyTo, link->AsInstance());
    ZYNPLMAttributeUtilities::RemoveAttribute(Internal::kCopyFrom, iProxy);
}

void InitializeCoupledProxy(const ZYNIInstance_var& iProxy)
{
    InitializeFrom(iProxy, ZYNQynObjectAttrReadServices::GetValueAsInstance(iProxy, Internal::kCopyTo));
}
