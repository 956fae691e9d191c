/*
 * Keeps one user's loaded objects in step with a store that gathers writes into turns and may keep
 * or undo them. A change copies the records of the loaded objects it touches, goes to the store,
 * and then leaves callbacks there: one puts the copies back if the turn is undone, another
 * announces a write once it is kept. New records pass the type check and `Conform` before the
 * store sees them, and what is read back must still have a known type. The small classes at the
 * end answer from the provider and environment that the session holds.
 */
#include "platform/plm/Session.h"

#include "platform/system/Files.h"

#include <algorithm>

namespace {

// Null means that the type is known. `Read` puts only the object's own type through this, so a
// stored object stays readable when one of its extensions is gone from the dictionary.
ZYNError_var CheckType(const ZYNPLMRecord& iObject, const ZYNString& iType)
{
    return ZYNPLMTypeId::Named(iType) ? nullptr : MakePLMError(ZYNPLMErrorKey::kUnknownType, {iObject.id, iType});
}

// For new records, where an unknown extension is refused too. The first unknown type is the one
// reported, extensions before the object's own.
ZYNError_var CheckTypes(const ZYNPLMRecord& iObject)
{
    for (const ZYNString& extension : iObject.extensions)
        if (ZYNError_var error = CheckType(iObject, extension))
            return error;
    return CheckType(iObject, iObject.type);
}

/// Its own type first. One that the dictionary no longer has is passed over; its values stay in the store.
ZYNListValZYNIType_var TypesOf(const ZYNPLMRecord& iObject)
{
    const ZYNTypeDictionary& dictionary = ZYNGlobalFunctions::GetTypeDictionary();
    ZYNListValZYNIType_var types{dictionary.FindType(iObject.type)};
    for (const ZYNString& extension : iObject.extensions)
        types.Append(dictionary.FindType(extension));
    // An unknown type leaves an empty handle in the list, and `FindAttribute` calls through each
    // handle without a test.
    types.RemoveIf([](const ZYNIType_var& iType) { return !iType; });
    return types;
}

// The first type that has the name wins. With the list from `TypesOf`, an attribute of the
// object's own type hides one of the same name in an extension.
std::optional<ZYNAttributeInfos> FindAttribute(const ZYNListValZYNIType_var& iTypes, std::string_view iName)
{
    for (const ZYNIType_var& type : iTypes)
        if (std::optional<ZYNAttributeInfos> attribute = type->FindAttribute(iName))
            return attribute;
    return std::nullopt;
}

} // namespace

ZYNPLMSession::ZYNPLMSession()
    : ZYNService(ZYNLayer::PLM), _store(std::make_unique<ZYNPLMStore>()), _user(ZYNGetEnv("USER").value_or("user"))
{
    ZYNPLMComponentServices::GetMetaDataService();
    _store->GatherTurns();
}

ZYNPLMSession& ZYNPLMSession::Get()
{
    return ZYNRuntime::Get<ZYNPLMSession>();
}

ZYNError_var ZYNPLMSession::OpenStore(const ZYNUnicodeString& iPath)
{
    // The new store is opened beside the old one, so a failure leaves both the current store and
    // the loaded objects untouched. Only a success unloads, and it does so before the swap.
    ZYNResult<std::unique_ptr<ZYNPLMStore>> store = ZYNPLMStore::Open(iPath);
    if (store) {
        Unload();
        _store = std::move(store.value);
        _store->GatherTurns();
    }
    return store.error;
}

// Has to run before the store is given the change, since an object already in the turn is passed
// over: its record from before the turn was taken at its first write, and a copy made now would
// hold values from the middle of the turn. Ids that are not loaded or come twice add nothing: {A,
// A, B} with only A loaded gives one entry.
ZYNPLMSession::Held ZYNPLMSession::HoldUnwritten(const ZYNListValZYNString& iIds) const
{
    Held held;
    for (const ZYNString& id : iIds) {
        const ZYNPLMAuthoringObject_var object = FindLoaded(id);
        const auto isHeld = [&](const auto& iHeld) { return iHeld.first == object; };
        if (object && !_store->IsInTurn(id) && std::ranges::none_of(held, isHeld))
            held.emplace_back(object, object->GetRecord());
    }
    return held;
}

void ZYNPLMSession::BringBackIfUndone(Held iHeld)
{
    // The callback holds the object weakly, so waiting for the turn does not keep an unloaded
    // object alive, and one that is gone by then is skipped.
    for (auto& [object, record] : iHeld)
        _store->WhenUndone([object = ZYNWeakHandle<ZYNPLMAuthoringObject>(object.Get()), record = std::move(record)] {
            if (object)
                object->Take(record);
        });
}

ZYNResult<ZYNListValZYNPLMCEStamp> ZYNPLMSession::Write(const ZYNList<ZYNPLMChange>& iChanges)
{
    ZYNListValZYNString ids;
    for (const ZYNPLMChange& change : iChanges)
        ids.Append(change.id);
    // The copies are dropped if the store refuses the write, as no callback is registered then.
    Held held = HoldUnwritten(ids);
    ZYNResult<ZYNListValZYNPLMCEStamp> stamps = _store->Write(iChanges, _user);
    if (stamps) {
        BringBackIfUndone(std::move(held));
        TellWhenKept(iChanges, stamps.value);
    } else {
        TellIfOvertaken(*stamps.error);
    }
    return stamps;
}

void ZYNPLMSession::TellIfOvertaken(const ZYNError& iRefusal)
{
    // Lists count from 1 here, so `[1]` below is the first parameter, taken as the id of the stale
    // object. Without parameters there is nothing to look up.
    if (iRefusal.GetKey() != ZYNPLMErrorKey::kStale || iRefusal.GetNLSParameters().IsEmpty())
        return;
    // What holds values of it under an older stamp no longer shows what is stored, and whoever shows them learns so.
    if (const ZYNPLMAuthoringObject_var object = FindLoaded(ZYNString(iRefusal.GetNLSParameters()[1])))
        _attributeEvents.DispatchCallbacks(ZYNPLMAttributesModifiedNotif({object}));
}

void ZYNPLMSession::TellWhenKept(const ZYNList<ZYNPLMChange>& iChanges, const ZYNListValZYNPLMCEStamp& iStamps)
{
    std::vector<ZYNPLMKeptWrite> writes;
    // Changes and stamps run in parallel, one stamp for each change. A stamp equal to the one that
    // the change went under means that nothing changed, and such a change is not announced.
    for (int position = 1; position <= iChanges.Size(); ++position) {
        const ZYNPLMChange& change = iChanges[position];
        if (iStamps[position] == change.stamp)
            continue;
        // Several changes of one object go under one stamp, and give one.
        const auto isSame = [&](const ZYNPLMKeptWrite& iWrite) { return iWrite.id == change.id; };
        // Later values win. Two changes of A under stamp s1 that give s2, first {name: x}, then
        // {name: y, mass: 2}, become one entry from s1 to s2 with {name: y, mass: 2}.
        if (const auto same = std::ranges::find_if(writes, isSame); same != writes.end())
            for (const auto& [name, value] : change.values)
                same->values.insert_or_assign(name, value);
        else
            writes.push_back({change.id, change.stamp, iStamps[position], change.values});
    }
    // The writes are moved into the notification, so this callback is good for one call.
    if (!writes.empty())
        _store->WhenKept([this, writes = std::move(writes)]() mutable {
            _commitEvents.DispatchCallbacks(ZYNPLMCommittedNotif(std::move(writes)));
        });
}

// A fact that was never set gives an empty datum, which `Is` reads as false.
ZYNDatum ZYNPLMSession::GetFact(std::string_view iName) const
{
    const auto found = _facts.find(iName);
    return found == _facts.end() ? ZYNDatum() : found->second;
}

ZYNResult<ZYNListValZYNString> ZYNPLMSession::CreateAll(const ZYNList<ZYNPLMRecord>& iRecords)
{
    ZYNList<ZYNPLMRecord> conforming;
    for (ZYNPLMRecord record : iRecords) {
        // `Conform` passes over unknown types, so they must be caught first. Otherwise a misspelt
        // extension would go unnoticed, or show up as an unknown attribute.
        if (ZYNError_var error = CheckTypes(record))
            return {.error = error};
        ZYNResult<ZYNPLMValues> values = Conform(record, record.values);
        if (!values)
            return {.error = values.error};
        record.values = std::move(values.value);
        conforming.Append(std::move(record));
    }
    ZYNResult<ZYNListValZYNString> ids = _store->Create(conforming);
    // One that is loaded once it was created is not there after all.
    if (ids)
        _store->WhenUndone([this, created = ids.value] {
            for (const ZYNString& id : created)
                _loaded.erase(id);
        });
    return ids;
}

ZYNResult<ZYNString> ZYNPLMSession::Create(const ZYNPLMRecord& iRecord)
{
    const ZYNResult<ZYNListValZYNString> ids = CreateAll({iRecord});
    return {.value = ids ? ids.value[1] : ZYNString(), .error = ids.error};
}

ZYNPLMRecord ZYNPLMSession::Describe(const ZYNIInstance& iProxy)
{
    ZYNPLMRecord record{.type = iProxy.Type()->Name()};
    for (const ZYNIType_var& extension : iProxy.ListExtensionTypes())
        record.extensions.Append(extension->Name());
    // Attributes that cannot be stored are left out because `Conform` would refuse the whole
    // record for one of them.
    for (const ZYNAttributeInfos& attribute : iProxy.ListAttributes())
        if (const ZYNString& name = attribute.Name(); IsStorable(attribute) && !iProxy.HasDynamicAttribute(name))
            record.values[name] = iProxy.GetValue(name)->Content();
    return record;
}

// Stops at the first value that fails. What it gives back is the converted content, not the value
// that came in.
ZYNResult<ZYNPLMValues> ZYNPLMSession::Conform(const ZYNPLMRecord& iObject, const ZYNPLMValues& iValues)
{
    const ZYNListValZYNIType_var types = TypesOf(iObject);
    // A new record has no id yet, so its errors name the type instead.
    const ZYNString object = iObject.id.IsEmpty() ? iObject.type : iObject.id;

    ZYNPLMValues conforming;
    for (const auto& [name, value] : iValues) {
        const std::optional<ZYNAttributeInfos> attribute = FindAttribute(types, name);
        if (!attribute)
            return {.error = MakePLMError(ZYNPLMErrorKey::kUnknownAttribute, {object, name})};
        if (!IsStorable(*attribute))
            return {.error = MakePLMError(ZYNPLMErrorKey::kNotStorable, {object, attribute->GetNLSName()})};
        const std::optional<ZYNDatum> content = attribute->Type()->Convert(value);
        if (!content)
            return {.error =
                        MakePLMError(ZYNPLMErrorKey::kUnfitValue, {object, attribute->GetNLSName(), value.ToText()})};
        // The input is walked in key order, so each name belongs at the end.
        conforming.emplace_hint(conforming.end(), name, *content);
    }
    return {.value = std::move(conforming)};
}

ZYNResult<ZYNPLMRecord> ZYNPLMSession::Read(std::string_view iId) const
{
    ZYNResult<ZYNPLMRecord> record = _store->Read(iId);
    if (record)
        record.error = CheckType(record.value, record.value.type);
    return record;
}

ZYNResult<ZYNQELNavPLMObj_var> ZYNPLMSession::Navigate(std::string_view iId) const
{
    const ZYNResult<ZYNPLMRecord> record = Read(iId);
    return {.value = record ? ZYNQELNavPLMObj::From(record.value) : nullptr, .error = record.error};
}

// Goes depth first through the aggregated objects and the reference. The look-up at the top gives
// the one shared object and also ends the recursion where objects lead back to each other.
ZYNResult<ZYNPLMAuthoringObject_var> ZYNPLMSession::Load(std::string_view iId)
{
    if (ZYNPLMAuthoringObject_var loaded = FindLoaded(iId))
        return {.value = loaded};

    const ZYNResult<ZYNPLMRecord> record = Read(iId);
    if (!record)
        return {.error = record.error};
    ZYNResult<ZYNListValZYNString> related = _store->ListAggregated(iId);
    if (!related)
        return {.error = related.error};
    if (!record.value.reference.IsEmpty())
        related.value.Append(record.value.reference);

    // It is there before what it leads to, which may lead back to it.
    const ZYNPLMAuthoringObject_var object = _loaded[iId] = ZYNPLMAuthoringObject::From(record.value);
    for (const ZYNString& id : related.value) {
        // Each level takes out its own object as the error passes up. If A leads to B and B to C,
        // and C cannot be read, B is taken out and then A.
        if (ZYNError_var error = Load(id).error) {
            _loaded.erase(record.value.id);
            return {.error = error};
        }
    }
    return {.value = object};
}

ZYNPLMAuthoringObject_var ZYNPLMSession::FindLoaded(std::string_view iId) const
{
    const auto found = _loaded.find(iId);
    return found == _loaded.end() ? nullptr : found->second;
}

// Works on the loaded object if there is one, else on a fresh navigator object. The stored record
// is read in both cases, and a failure to read it is returned before the store is asked to
// reserve.
ZYNError_var ZYNPLMSession::SetReserved(std::string_view iId, bool iReserved)
{
    const ZYNPLMAuthoringObject_var loaded = FindLoaded(iId);
    const ZYNResult<ZYNQELNavPLMObj_var> navigated = Navigate(iId);
    const ZYNPLMObject_var object = loaded ? ZYNPLMObject_var(loaded) : navigated.value;
    Held held = HoldUnwritten({ZYNString(iId)});
    if (ZYNError_var error = navigated ? _store->SetReserved(iId, _user, iReserved) : navigated.error)
        return object ? object->NameIn(error) : error;
    BringBackIfUndone(std::move(held));

    // Comes after `HoldUnwritten`, so the copy still has the old reservation to go back to. The
    // event below is sent at once and, unlike that of `Write`, does not wait for the store to keep
    // the turn.
    object->TakeReservation(iReserved ? _user : ZYNUnicodeString());
    _lockEvents.DispatchCallbacks(ZYNQELNavLockUnlockNotif({object}));
    return {};
}

void ZYNPLMSession::End()
{
    while (!_exitCallbacks.empty()) {
        // Taken off the list before it is called, so a callback may add another. With A and B
        // registered, and B adding C, the order is B, C, A. The objects are still loaded while
        // these run.
        const std::function<void()> cleanUp = std::move(_exitCallbacks.back());
        _exitCallbacks.pop_back();
        cleanUp();
    }
    Unload();
}

void ZYNPLMSession::Unload()
{
    // Their listeners hear of their end when the session no longer has any of them.
    const auto unloaded = std::exchange(_loaded, {});
}

ZYNIAdpEnvironment_var PLMPSISessionHelpers::GetCurrentEnvironment()
{
    return ZYNPLMComponentServices::GetMetaDataService().GetEnvironment(ZYNPLMSession::Get().GetEnvironment());
}

std::optional<ZYNString> ZYNPsiProviderConnectionServices::GetConnectedProvider()
{
    const ZYNString& provider = ZYNPLMSession::Get().GetProvider();
    return provider.IsEmpty() ? std::nullopt : std::optional(provider);
}

// Unlike `GetCurrentEnvironment`, this looks up the id it is given, not the session's own, and
// only for the connected provider.
ZYNIAdpEnvironment_var ZYNAdpDictionaryServices::GetEnvironment(std::string_view iProvider, std::string_view iId)
{
    if (!ZYNAdpConnectionServices::IsConnected(iProvider))
        return {};
    return ZYNPLMComponentServices::GetMetaDataService().GetEnvironment(iId);
}

bool ZYNAdpConnectionServices::IsConnected(std::string_view iProvider)
{
    // A session connected to none has an empty provider, which an empty argument would otherwise
    // match.
    return !iProvider.empty() && ZYNPLMSession::Get().GetProvider() == iProvider;
}
