/*
 * Keeps the resource rows in one service of the runtime and hands them out through named finders.
 * A finder gets its own copy of the rows that fit the user at its first request, so rows have to
 * be defined before that. A row's value is its own text or is read from a loaded object when asked
 * for, which is why the objects referred to must be loaded first, as `Open` can do.
 */
#include "platform/plm/SetupData.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Session.h"
#include "platform/plm/WorkContext.h"

namespace {

using Items = ZYNList<ZYNIKweAppResourceSubItem>;

struct SetupData final : ZYNService
{
    SetupData() : ZYNService(ZYNLayer::PLM) {}

    Items items;
    std::map<ZYNString, ZYNISetupDataFinder_var> finders;
};

bool AppliesToUser(const ZYNResourceItemDefinition& iItem)
{
    const ZYNWorkContext& context = GetPosAccessService();
    return (iItem.discipline.IsEmpty() || iItem.discipline == context.GetDiscipline()) &&
           (iItem.securityContext.IsEmpty() || iItem.securityContext == context.GetSecurityContext());
}

template <class Predicate>
Items Select(Items iItems, Predicate iIsWanted)
{
    // Works on the copy passed by value, so the service and the finders keep their full lists.
    iItems.RemoveIf([&](const ZYNIKweAppResourceSubItem& iItem) { return !iIsWanted(iItem.GetDefinition()); });
    return iItems;
}

} // namespace

std::optional<ZYNUnicodeString> ZYNIKweAppResourceSubItem::GetAssociatedValue() const
{
    if (_definition.object.IsEmpty())
        return _definition.value;
    return ZYNQynObjectAttrReadServices::GetValueAsString(ZYNPLMSession::Get().FindLoaded(_definition.object),
                                                          _definition.value);
}

Items ZYNISetupDataFinder::ListSubItems(std::string_view iResource) const
{
    return Select(_items, [&](const ZYNResourceItemDefinition& iItem) { return iItem.resource == iResource; });
}

void ZYNSetupDataGlobalFunctions::DefineResourceItem(ZYNResourceItemDefinition iDefinition)
{
    ZYNRuntime::Get<SetupData>().items.Append(ZYNIKweAppResourceSubItem(std::move(iDefinition)));
}

ZYNISetupDataFinder_var ZYNSetupDataGlobalFunctions::GetSetupDataFinder(const ZYNString& iName)
{
    SetupData& data = ZYNRuntime::Get<SetupData>();
    // The look-up adds an empty handle for a new name, filled just below. A later change of
    // discipline or security context has no effect on this finder until it is removed and
    // requested again.
    ZYNISetupDataFinder_var& finder = data.finders[iName];
    if (!finder)
        finder = Make<ZYNISetupDataFinder>(Select(data.items, AppliesToUser));
    return finder;
}

void ZYNSetupDataGlobalFunctions::RemoveSetupDataFinder(const ZYNString& iName)
{
    if (ZYNRuntime::Exists())
        ZYNRuntime::Get<SetupData>().finders.erase(iName);
}

ZYNStatus ZYNAdpProtectedOpener::Open(const ZYNListValZYNString& iIds)
{
    ZYNStatus status = S_OK;
    for (const ZYNString& id : iIds)
        if (!ZYNPLMSession::Get().Load(id))
            status = E_FAIL;
    return status;
}
