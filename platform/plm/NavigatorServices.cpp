/*
 * Reads objects from the store for the navigator, gives out copies of their values to edit, and
 * writes edited values back. A read turns one record into a reader for the object and, on request,
 * one for each extension that is not technical, all under the record's stamp. The `SetPLMInfo`
 * forms gather their input into entries and meet in `WriteEntries`, which checks them, writes them
 * as one batch, commits, and only then hands out new stamps. The stamp must travel from the read
 * to the write, since it tells which state the edited values came from.
 */
#include "platform/plm/NavigatorServices.h"

#include "platform/plm/Session.h"

#include <map>

namespace {

// Names and readers are appended in pairs, so position i in one list belongs to position i in the
// other. A technical extension is skipped before either is appended.
void AddEntries(const ZYNPLMRecord& iRecord, ZYNQELNavInfo& ioInfo)
{
    for (const ZYNIType_var& extension : As<ZYNIQynObject>(ioInfo.reader)->ListExtensionTypes()) {
        if (extension->GetExtensionKind() == ZYNExtensionKind::Technical)
            continue;
        ioInfo.entryNames.Append(ZYNPLMTypeId(extension).GetQualifiedName());
        ioInfo.entryReaders.Append(Make<ZYNQELNavPLMObj>(iRecord, extension));
    }
}

ZYNQELNavInfo ReadInfo(const ZYNIPLMComponent_var& iComponent, const ZYNPLMTypeId& iType, bool iWithEntries)
{
    const ZYNString id = ZYNQELNavPLMServices::GetPLMID(iComponent).GetKey();
    const ZYNResult<ZYNPLMRecord> record = ZYNPLMSession::Get().Read(id);
    if (!record)
        return {.error = record.error};

    const ZYNQELNavPLMObj_var reader = ZYNQELNavPLMObj::From(record.value);
    // This check comes before `Take`, so an object of the wrong type is reported without touching
    // the component that was passed in.
    if (!reader->Type()->IsKindOf(iType.GetKnowledgeType()))
        return {.error = MakePLMError(ZYNPLMErrorKey::kNotRetrieved, {id})};
    // Only a navigator object takes over the fresh record. An in-session component keeps its
    // values, and the caller sees the stored ones through the reader.
    if (const auto navigated = As<ZYNQELNavPLMObj>(iComponent))
        navigated->Take(record.value);

    ZYNQELNavInfo info{.reader = reader, .stamp = record.value.stamp};
    if (iWithEntries)
        AddEntries(record.value, info);
    return info;
}

ZYNList<ZYNQELNavInfo> ReadInfos(const ZYNListPtrZYNIPLMComponent& iComponents,
                                 const ZYNListValZYNQELNavInfoAttrMask& iMasks, bool iWithEntries)
{
    ZYNList<ZYNQELNavInfo> infos;
    // Lists count from 1. With three components and two masks, the third is read against an empty
    // type identifier and comes back as an error in its own place, so the answers still line up
    // with the components.
    for (int i = 1; i <= iComponents.Size(); ++i)
        infos.Append(ReadInfo(iComponents[i], i <= iMasks.Size() ? iMasks[i].type : ZYNPLMTypeId(), iWithEntries));
    return infos;
}

/// Values on their way into one component.
struct Entry
{
    ZYNIPLMComponent_var component;
    // When empty, the entry is passed over and its stamp stays as it was.
    ZYNPLMValues values;
    // On the way in, the stamp that the values were read under; after a kept write, the new one.
    ZYNPLMCEStamp stamp;
};

// Takes the named values out of the proxy. An unknown name refuses the whole set, whereas a
// dynamic attribute is known but left out without an error.
ZYNResult<ZYNPLMValues> ValuesOf(const ZYNIInstance& iProxy, const ZYNListValZYNString& iNames)
{
    ZYNPLMValues values;
    for (const ZYNString& name : iNames) {
        const ZYNIQynParm_var value = iProxy.GetValue(name);
        if (!value)
            return {.error = MakePLMError(ZYNPLMErrorKey::kUnknownAttribute, {iProxy.Name(), name})};
        if (!iProxy.HasDynamicAttribute(name))
            values[name] = value->Content();
    }
    return {.value = std::move(values)};
}

// Prepares one change without writing it. The record is read again because the values have to be
// conformed to the object as it is stored now.
ZYNResult<ZYNPLMChange> ChangeFor(const Entry& iEntry)
{
    const ZYNResult<ZYNPLMRecord> record =
        ZYNPLMSession::Get().Read(ZYNQELNavPLMServices::GetPLMID(iEntry.component).GetKey());
    if (!record)
        return {.error = record.error};

    ZYNResult<ZYNPLMValues> values = ZYNPLMSession::Conform(record.value, iEntry.values);
    const auto inSession = As<ZYNPLMAuthoringObject>(iEntry.component);
    // A valid stamp from the caller wins, and an invalid one is replaced only by that of an
    // in-session object. The stamp of the record just read is not used: it would match the store
    // by definition and hide a change made since the caller read the values.
    const ZYNPLMCEStamp stamp = inSession && !iEntry.stamp.IsValid() ? inSession->GetStamp() : iEntry.stamp;
    // Value and error travel together, so a caller has to test the result before using the change.
    return {.value = {.id = record.value.id, .stamp = stamp, .values = std::move(values.value)}, .error = values.error};
}

/// The error, with the object named as the lists do.
ZYNError_var NameRefused(const ZYNListPtrZYNIPLMComponent& iComponents, ZYNError_var iError)
{
    // The store gives one error for the whole batch, so each object of the batch gets its turn at
    // putting its name in.
    for (const ZYNIPLMComponent_var& component : iComponents)
        if (const auto object = As<ZYNPLMObject>(component))
            iError = object->NameIn(iError);
    return iError;
}

/// Once the store keeps the write: the navigator objects read themselves again, and whoever shows them hears of it.
void AnnounceWrite(const ZYNListPtrZYNIPLMComponent& iComponents)
{
    // In-session objects are left out because `WriteEntries` has reloaded the loaded ones by then.
    // The reloads come before the notification, so that whoever reacts to it reads the new values.
    for (const ZYNIPLMComponent_var& component : iComponents)
        if (const auto object = As<ZYNPLMObject>(component); object && !As<ZYNPLMAuthoringObject>(component))
            object->Reload();
    ZYNPLMSession::Get().GetAttributeEvents().DispatchCallbacks(ZYNPLMAttributesModifiedNotif(iComponents));
}

/// Writes the entries that have values, all or none, and gives each of them its new stamp.
ZYNError_var WriteEntries(std::span<Entry> ioEntries)
{
    ZYNList<ZYNPLMChange> changes;
    ZYNListPtrZYNIPLMComponent components;
    for (const Entry& entry : ioEntries) {
        if (entry.values.empty())
            continue;
        ZYNResult<ZYNPLMChange> change = ChangeFor(entry);
        // Nothing has been written yet, so returning here leaves the earlier entries unwritten
        // too.
        if (!change) {
            const auto object = As<ZYNPLMObject>(entry.component);
            return object ? object->NameIn(change.error) : change.error;
        }
        changes.Append(std::move(change.value));
        components.Append(entry.component);
    }
    // With no values at all, the turn's transaction is not committed either.
    if (changes.IsEmpty())
        return {};

    ZYNPLMSession& session = ZYNPLMSession::Get();
    const ZYNResult<ZYNListValZYNPLMCEStamp> stamps = session.Write(changes);
    if (!stamps)
        return NameRefused(components, stamps.error);
    // Every holder keeps the stamp that its values were read under, so an in-session object may read the store again.
    for (const ZYNPLMChange& change : changes)
        if (const ZYNPLMAuthoringObject_var inSession = session.FindLoaded(change.id))
            inSession->Reload();
    // Has to be registered before the commit below. The list is captured by copy because, under a
    // held turn, the callback can run after this function has returned.
    session.GetStore().WhenKept([components] { AnnounceWrite(components); });
    // The caller keeps the new stamps. Stored at once, it learns whether they are kept before it tells the user so,
    // and no stamp of a write that the store undid is ever kept, to match another user's later commit.
    if (ZYNError_var unkept = session.GetStore().CommitTurn())
        return NameRefused(components, unkept);

    int written = 0;
    // The stamps match the changes, not the entries, so the counter moves on only for entries that
    // were written. If the second of three entries is empty, stamp 1 goes to the first entry and
    // stamp 2 to the third.
    for (Entry& entry : ioEntries)
        if (!entry.values.empty())
            entry.stamp = stamps.value[++written];
    return {};
}

} // namespace

std::optional<ZYNQELNavInfoAttrMask> ZYNQELNavToolbox::BuildQELNavMask(const ZYNPLMTypeId& iType, ZYNPLMLookUp iMode)
{
    if (!iType)
        return std::nullopt;
    return ZYNQELNavInfoAttrMask{.type = iType, .attributes = ListAttributesFor(*iType.GetKnowledgeType(), iMode)};
}

ZYNQELNavInfo ZYNQELNavGenericServices::GetPLMInfo(const ZYNIPLMComponent_var& iComponent,
                                                   const ZYNQELNavInfoAttrMask& iMask)
{
    return ReadInfo(iComponent, iMask.type, true);
}

ZYNList<ZYNQELNavInfo> ZYNQELNavGenericServices::GetPLMInfo(const ZYNListPtrZYNIPLMComponent& iComponents,
                                                            const ZYNListValZYNQELNavInfoAttrMask& iMasks)
{
    return ReadInfos(iComponents, iMasks, false);
}

ZYNList<ZYNQELNavInfo> ZYNQELNavGenericServices::GetPLMInfoWithExtensions(const ZYNListPtrZYNIPLMComponent& iComponents,
                                                                          const ZYNListValZYNQELNavInfoAttrMask& iMasks)
{
    return ReadInfos(iComponents, iMasks, true);
}

ZYNList<ZYNQELNavLockInfo> ZYNQELNavGenericServices::GetLockInfo(const ZYNListPtrZYNIPLMComponent& iComponents)
{
    ZYNList<ZYNQELNavLockInfo> locks;
    for (const ZYNIPLMComponent_var& component : iComponents) {
        const ZYNString id = ZYNQELNavPLMServices::GetPLMID(component).GetKey();
        // The reservation is derived from the user's name: an empty name means that nobody holds
        // the object.
        const ZYNUnicodeString user = ZYNPLMSession::Get().Read(id).value.reservedBy;
        locks.Append({.locked = !user.IsEmpty(), .user = user});
    }
    return locks;
}

ZYNUnicodeString ZYNQELNavGenericServices::GetCurrentUserId()
{
    return ZYNPLMSession::Get().GetUser();
}

ZYNIAdpType_var ZYNQELNavPLMServices::GetAdpType(const ZYNIPLMComponent_var& iComponent)
{
    return iComponent ? iComponent->GetAdpType() : nullptr;
}

ZYNQELNavPLMObj_var ZYNQELNavPLMServices::CreateSimpleObj(const ZYNPLMID& iId)
{
    return ZYNPLMSession::Get().Navigate(iId.GetKey()).value;
}

// Compares by identity first and then by identifier, so an in-session object is found where the
// list holds the navigator object of the same identifier.
int ZYNPLMQELNavServices::Locate(const ZYNListValZYNBaseUnknown_var& iObjects, const ZYNBaseUnknown_var& iObject)
{
    const ZYNPLMID id = ZYNComponentId(iObject).GetPLMID();
    // The identifier must not be empty, or two unrelated objects without one would count as the
    // same. Positions start at 1, which leaves 0 free for "none".
    for (int i = 1; iObject && i <= iObjects.Size(); ++i)
        if (iObject->IsEqual(iObjects[i].Get()) || (!id.IsEmpty() && id == ZYNComponentId(iObjects[i]).GetPLMID()))
            return i;
    return 0;
}

ZYNIInstance_var ZYNPLMNavPropertiesServices::ListAttributeValues(const ZYNIQELNavObjAttrRead_var& iReader,
                                                                  const ZYNQELNavInfoAttrMask& iMask)
{
    const auto source = As<ZYNIInstance>(iReader);
    if (!source)
        return {};

    const ZYNIInstance_var values = source->CreateVolatileCopy(iMask.type.GetKnowledgeType(), false);
    // The reader's own values are all read-only, so the copies get their flag from whether the
    // attribute can be written.
    for (const ZYNAttributeInfos& attribute : values->ListAttributes())
        values->GetValue(attribute.Name())->SetReadOnly(!attribute.IsWritable());
    return values;
}

std::optional<ZYNPLMListedValues>
ZYNPLMNavPropertiesServices::ListAttributeValues(const ZYNIQELNavObjAttrRead_var& iReader,
                                                 const ZYNListValZYNAttributeInfos& iAttributes)
{
    ZYNListValZYNString names;
    for (const ZYNAttributeInfos& attribute : iAttributes)
        names.Append(attribute.Name());
    // Only the names are passed on; whether a value may be edited is then decided by the reader's
    // own attributes.
    return ListAttributeValues(iReader, names);
}

std::optional<ZYNPLMListedValues>
ZYNPLMNavPropertiesServices::ListAttributeValues(const ZYNIQELNavObjAttrRead_var& iReader,
                                                 const ZYNListValZYNString& iNames)
{
    const auto source = As<ZYNIInstance>(iReader);
    if (!source)
        return std::nullopt;

    ZYNPLMListedValues listed;
    for (const ZYNString& name : iNames) {
        const std::optional<ZYNAttributeInfos> attribute = source->FindAttribute(name);
        // One missing name gives up the whole answer, so a list that is returned has a value for
        // each name, in the same order.
        if (!attribute)
            return std::nullopt;
        // A copy, so that editing it does not reach the reader.
        const ZYNIQynParm_var value = ZYNIQynParmFactory::Copy(source->GetValue(name));
        value->SetReadOnly(!attribute->IsWritable());
        listed.values.Append(value);
        listed.multiValuedFlags.Append(As<ZYNIList>(value) ? 1 : 0);
    }
    return listed;
}

ZYNError_var ZYNPLMNavPropertiesServices::SetPLMInfo(const ZYNIPLMComponent_var& iComponent,
                                                     const ZYNIInstance_var& iProxy, const ZYNListValZYNString& iNames,
                                                     ZYNPLMCEStamp& ioStamp)
{
    ZYNListValZYNPLMCEStamp stamps{ioStamp};
    ZYNError_var error = SetPLMInfo(ZYNListPtrZYNIPLMComponent{iComponent}, {iProxy}, {iNames}, stamps);
    // The list still has its one element here: the call below the wrapper either returns before
    // touching it or refills it with one stamp per entry.
    ioStamp = stamps[1];
    return error;
}

ZYNError_var ZYNPLMNavPropertiesServices::SetPLMInfo(const ZYNIPLMComponent_var& iComponent,
                                                     const ZYNListValZYNString& iNames,
                                                     const ZYNListValZYNIQynParm_var& iValues, ZYNPLMCEStamp& ioStamp)
{
    if (iNames.Size() != iValues.Size())
        return MakePLMError(ZYNPLMErrorKey::kUnmatchedLists);

    Entry entry{.component = iComponent, .stamp = ioStamp};
    // For a name given twice, the last value counts.
    for (int i = 1; i <= iNames.Size(); ++i)
        entry.values[iNames[i]] = iValues[i] ? iValues[i]->Content() : ZYNDatum();
    ZYNError_var error = WriteEntries({&entry, 1});
    // After a refused write this is the stamp that came in, so the caller loses nothing by the
    // assignment.
    ioStamp = entry.stamp;
    return error;
}

ZYNError_var ZYNPLMNavPropertiesServices::SetPLMInfo(const ZYNListPtrZYNIPLMComponent& iComponents,
                                                     const ZYNListValZYNIInstance_var& iProxies,
                                                     const ZYNList<ZYNListValZYNString>& iNames,
                                                     ZYNListValZYNPLMCEStamp& ioStamps)
{
    const int count = iComponents.Size();
    // An empty proxy is refused here because the loop below dereferences each one.
    if (iProxies.Size() != count || iNames.Size() != count || ioStamps.Size() != count || iProxies.Contains(nullptr))
        return MakePLMError(ZYNPLMErrorKey::kUnmatchedLists);

    std::vector<Entry> entries;
    for (int i = 1; i <= count; ++i) {
        ZYNResult<ZYNPLMValues> values = ValuesOf(*iProxies[i], iNames[i]);
        // All proxies are read before the first write, so an unknown attribute in the last one
        // still stops the whole batch.
        if (!values)
            return values.error;
        entries.push_back({.component = iComponents[i], .values = std::move(values.value), .stamp = ioStamps[i]});
    }

    ZYNError_var error = WriteEntries(entries);
    // Refilled in the order of the components. Entries without values, and all entries of a
    // refused write, get back the stamp they came with.
    ioStamps.RemoveAll();
    for (const Entry& entry : entries)
        ioStamps.Append(entry.stamp);
    return error;
}
