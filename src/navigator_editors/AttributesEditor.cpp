#include "navigator_editors/AttributesEditor.h"

#include "platform/plm/Collaboration.h"
#include "platform/plm/Services.h"
#include "platform/system/MsgCatalog.h"

ZYNUnicodeString TitleOf(EditedSide iSide)
{
    return ZYNMsgCatalog::BuildMessage("ZYNQELNavEditor", iSide == EditedSide::Instance ? "TabPage.TitlePLMInstance"
                                                                                        : "TabPage.TitlePLMReference");
}

bool OffersInstanceProperties(const ZYNBaseUnknown_var& iInstance)
{
    return ZYNPLMCommandBehaviourManager::IsCommandAvailable(iInstance, "InstanceProperties");
}

bool SupportsEditing(const ZYNBaseUnknown_var& iObject)
{
    return ZYNQynPLMObjectOperationsServices::SupportsOperation(As<ZYNIQynObject>(As<ZYNIPLMComponent>(iObject)),
                                                                ZYNPLMOperation::EditAttributes);
}
