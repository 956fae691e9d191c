/*
 * Answers which types have a custom dialog and which dialog a key stands for, from setup data, and
 * keeps the attribute clipboard. Create hands out one shared component until the session ends.
 * GetCustoDialog goes through BuildTable, which gets the finder, opens the referred objects, fills
 * the table and then subscribes to work context changes. Such a change drops the finder and the
 * dialogs, and the next request reads them again. The two clipboard slots are independent of all
 * this.
 */
#include "core/ZYNETypeEditAttributes.h"

#include "core/DialogContext.h"
#include "core/Switches.h"
#include "core/ZYNCustoDialogEntry.h"

#include "platform/plm/Session.h"

namespace {

constexpr const char* kFinder = "ListMyCustoDialogTypes";

struct Resource
{
    const char* name;
    const char* context;
};

// Each resource supplies the dialogs of one context. They are read in this order, so where two
// entries have the same key the later one wins.
constexpr Resource kResources[] = {
    {"CustoLayoutResources|NewFileAssoc", DialogContext::kCreate},
    {"CustoLayoutResources|EditFileAssoc", DialogContext::kWrite},
};

ZYNHandle<ZYNETypeEditAttributes> gSingleton;

ZYNList<ZYNIKweAppResourceSubItem> ListTypedItems(const ZYNISetupDataFinder& iFinder, const Resource& iResource)
{
    ZYNList<ZYNIKweAppResourceSubItem> items = iFinder.ListSubItems(iResource.name);
    items.RemoveIf([](const ZYNIKweAppResourceSubItem& iItem) { return iItem.GetPLMType().IsEmpty(); });
    return items;
}

} // namespace

ZYNStatus ZYNPLMRegisterSessionExitCallback(void (*iCleanUp)())
{
    if (!iCleanUp)
        return E_INVALIDARG;
    ZYNIPLMSessionExitManagement* const session = ZYNSession::GetPtrSession();
    if (!session)
        return E_FAIL;
    session->AddExitCallback(iCleanUp);
    return S_OK;
}

ZYNBaseUnknown* ZYNETypeEditAttributes::Create()
{
    // The copied handle adds a reference, which Detach passes to the caller, while the singleton
    // keeps its own.
    if (gSingleton)
        return ZYNHandle(gSingleton).Detach();

    // Without a session nothing would ever release it, so it is then not kept.
    ZYNHandle<ZYNETypeEditAttributes> created = Make<ZYNETypeEditAttributes>();
    if (Succeeded(ZYNPLMRegisterSessionExitCallback([] { gSingleton = nullptr; })))
        gSingleton = created;
    return created.Detach();
}

ZYNStatus ZYNETypeEditAttributes::BuildTable(ZYNListValZYNUnicodeString& oTypes)
{
    // A held finder doubles as the mark of a built table: with the switch off, the cached types
    // are then handed out without any reading.
    if (!_finder || Switch::CUSTO_LAYOUT_DYNAMIC) {
        DropFinder();
        _finder = ZYNSetupDataGlobalFunctions::GetSetupDataFinder(kFinder);
        LoadReferredObjects();
        ReadResources();
        FollowWorkContext();
    }
    oTypes = _types;
    return S_OK;
}

ZYNStatus ZYNETypeEditAttributes::GetCustoDialog(const ZYNUnicodeString& iKey, ZYNUnicodeString& oDialog)
{
    if (iKey.IsEmpty())
        return E_INVALIDARG;

    // The list itself is not used here; the call makes sure that the table is filled before the
    // lookup.
    ZYNListValZYNUnicodeString types;
    BuildTable(types);
    const auto entry = _dialogs.find(iKey);
    // An unknown key leaves oDialog as it was, while an entry with an empty text overwrites it;
    // both give E_FAIL.
    if (entry == _dialogs.end())
        return E_FAIL;
    oDialog = entry->second;
    return oDialog.IsEmpty() ? E_FAIL : S_OK;
}

ZYNStatus ZYNETypeEditAttributes::OnCurrentDisciplineChanged()
{
    Reset();
    return S_OK;
}

void ZYNETypeEditAttributes::Reset()
{
    _dialogs.clear();
    DropFinder();
}

void ZYNETypeEditAttributes::FollowWorkContext()
{
    // BuildTable comes here at each rebuild and Reset leaves the flag set, so the exchange keeps
    // the listener and the callback from being registered twice.
    if (std::exchange(_followsWorkContext, true))
        return;
    GetPosAccessService().AddDisciplineListener(*this);
    ZYNAdpConnectionServices::AddAfterSwitchSecurityContextCallback(*this, [this] { Reset(); });
}

void ZYNETypeEditAttributes::DropFinder()
{
    // The member is emptied in the same step, so a second call, such as the destructor's after a
    // Reset, removes nothing.
    if (std::exchange(_finder, nullptr))
        ZYNSetupDataGlobalFunctions::RemoveSetupDataFinder(kFinder);
}

void ZYNETypeEditAttributes::LoadReferredObjects() const
{
    ZYNListValZYNString ids;
    for (const Resource& resource : kResources)
        for (const ZYNIKweAppResourceSubItem& item : ListTypedItems(*_finder, resource))
            if (!item.GetReferredObject().IsEmpty())
                ids.Append(item.GetReferredObject());
    ZYNAdpProtectedOpener::Open(ids);
}

void ZYNETypeEditAttributes::ReadResources()
{
    ZYNListValZYNUnicodeString types;
    for (const Resource& resource : kResources) {
        for (const ZYNIKweAppResourceSubItem& item : ListTypedItems(*_finder, resource)) {
            if (!types.Contains(item.GetPLMType()))
                types.Append(item.GetPLMType());
            if (const std::optional<ZYNUnicodeString> dialog = item.GetAssociatedValue()) {
                const ZYNCustoDialogEntry entry(item.GetPLMType(), resource.context, *dialog);
                _dialogs.insert_or_assign(entry.key, entry.value);
            }
        }
    }
    // A reading that finds no type keeps the previous list, which Reset does not clear either.
    if (!types.IsEmpty())
        _types = types;
}

ZYNStatus ZYNETypeEditAttributes::SetCopiedAttributes(const ZYNIInstance_var& iCopy,
                                                      const ZYNListValZYNUnicodeString* iNames)
{
    return _otherSlot.Set(iCopy, iNames);
}

ZYNStatus ZYNETypeEditAttributes::SetCopiedInstanceAttributes(const ZYNIInstance_var& iCopy,
                                                              const ZYNListValZYNUnicodeString* iNames)
{
    return _instanceSlot.Set(iCopy, iNames);
}

ZYNStatus ZYNETypeEditAttributes::GetCopiedAttributes(ZYNIInstance_var& oCopy, ZYNListValZYNUnicodeString& oNames) const
{
    return _otherSlot.Get(oCopy, oNames);
}

ZYNStatus ZYNETypeEditAttributes::GetCopiedInstanceAttributes(ZYNIInstance_var& oCopy,
                                                              ZYNListValZYNUnicodeString& oNames) const
{
    return _instanceSlot.Get(oCopy, oNames);
}

ZYNStatus ZYNETypeEditAttributes::Slot::Set(const ZYNIInstance_var& iCopy, const ZYNListValZYNUnicodeString* iNames)
{
    copy = iCopy;
    // Null and an empty list are stored alike, so Get cannot tell them apart.
    names = iNames ? *iNames : ZYNListValZYNUnicodeString();
    return S_OK;
}

ZYNStatus ZYNETypeEditAttributes::Slot::Get(ZYNIInstance_var& oCopy, ZYNListValZYNUnicodeString& oNames) const
{
    // Before the first Set this gives an empty instance and still succeeds, so callers have to
    // test the instance, not the status.
    oCopy = copy;
    oNames = names;
    return S_OK;
}
