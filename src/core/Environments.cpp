/*
 * Answers three questions about environments by asking the session, the metadata service or the
 * dictionary anew on each call, so that no result is kept between calls.
 */
#include "core/Environments.h"

#include "platform/plm/Session.h"

ZYNString CurrentEnvironmentId()
{
    const ZYNIAdpEnvironment_var current = PLMPSISessionHelpers::GetSessionHelpers().GetCurrentEnvironment();
    return current ? current->GetName() : ZYNString();
}

ZYNPLMType_var FindAuthoringType(const ZYNString& iEnvironment, const ZYNString& iTypeName,
                                 const ZYNString& iCustoTypeName)
{
    const ZYNPLMEnvironment_var environment =
        ZYNPLMComponentServices::GetMetaDataService().GetEnvironment(iEnvironment);
    return environment ? environment->GetAuthoringType(iTypeName, iCustoTypeName) : nullptr;
}

ZYNStatus HandOutEnvironment(const ZYNString& iProvider, const ZYNString& iId, ZYNIAdpEnvironment*& oEnvironment)
{
    ZYNIAdpEnvironment_var environment = ZYNAdpDictionaryServices::GetEnvironment(iProvider, iId);
    if (!environment)
        return E_FAIL;
    // Detach gives up the smart pointer's reference without releasing it, so the caller now owns
    // it.
    oEnvironment = environment.Detach();
    return S_OK;
}
