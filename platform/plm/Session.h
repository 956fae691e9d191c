#pragma once

#include "platform/plm/Authoring.h"
#include "platform/plm/Navigator.h"

#include <functional>

/// The news of something that happened to stored objects.
class ZYNPLMObjectsNotif : public ZYNNotification
{
    ZYN_DECLARE_CLASS(ZYNPLMObjectsNotif, ZYNNotification);

    explicit ZYNPLMObjectsNotif(ZYNListPtrZYNIPLMComponent iComponents) : _components(std::move(iComponents)) {}

    /// Compare them by identifier: several components may stand for one object.
    const ZYNListPtrZYNIPLMComponent& ListComponents() const { return _components; }

private:
    ZYNListPtrZYNIPLMComponent _components;
};

/// They were reserved or released.
class ZYNQELNavLockUnlockNotif : public ZYNPLMObjectsNotif
{
    ZYN_DECLARE_CLASS(ZYNQELNavLockUnlockNotif, ZYNPLMObjectsNotif);

    using ZYNPLMObjectsNotif::ZYNPLMObjectsNotif;
};

/// Their attributes were written with `ZYNPLMNavPropertiesServices::SetPLMInfo`, by any command of this process, and
/// the store has kept them; or, for an in-session object, a write of it was refused as stale: another user has
/// committed it since it was read by whoever wrote.
class ZYNPLMAttributesModifiedNotif : public ZYNPLMObjectsNotif
{
    ZYN_DECLARE_CLASS(ZYNPLMAttributesModifiedNotif, ZYNPLMObjectsNotif);

    using ZYNPLMObjectsNotif::ZYNPLMObjectsNotif;
};

/// What one write of this process changed of an object, once the store has kept it.
struct ZYNPLMKeptWrite
{
    ZYNString id;
    /// The stamp that it went under, and the one that it gave.
    ZYNPLMCEStamp read;
    ZYNPLMCEStamp stamp;
    ZYNPLMValues values;
};

/// Writes of this process that the store has kept, in the order in which they were made. Whoever holds values of
/// such an object under the stamp that a write went under, a proxy or a frame, takes the new stamp and the values
/// written, but for those that it has edited itself: one user is never stale against their own other view. A holder
/// under another stamp has values that another user's commit overtook, and stays as it is: the store refuses its write.
class ZYNPLMCommittedNotif : public ZYNNotification
{
    ZYN_DECLARE_CLASS(ZYNPLMCommittedNotif, ZYNNotification);

    explicit ZYNPLMCommittedNotif(std::vector<ZYNPLMKeptWrite> iWrites) : _writes(std::move(iWrites)) {}

    const std::vector<ZYNPLMKeptWrite>& ListWrites() const { return _writes; }

private:
    std::vector<ZYNPLMKeptWrite> _writes;
};

/// The application has become modal, or is so no longer.
class ZYNPLMModalNotif : public ZYNNotification
{
    ZYN_DECLARE_CLASS(ZYNPLMModalNotif, ZYNNotification);

    explicit ZYNPLMModalNotif(bool iModal) : _modal(iModal) {}

    bool getModal() const { return _modal; }

private:
    bool _modal;
};

class ZYNIPLMSessionExitManagement
{
public:
    /// The function is called once, when the session ends; the latest first.
    virtual void AddExitCallback(std::function<void()> iCleanUp) = 0;

protected:
    virtual ~ZYNIPLMSessionExitManagement() = default;
};

/// One user's work on a store. It starts on an empty store in memory.
class ZYNPLMSession final : public ZYNService, public ZYNIPLMSessionExitManagement
{
public:
    /// The provider that a session is connected to at first.
    static constexpr const char* kDefaultProvider = "PQ7";

    ZYNPLMSession();
    static ZYNPLMSession& Get();
    /// Null when there is no runtime.
    static ZYNPLMSession* GetPtrSession() { return ZYNRuntime::Exists() ? &Get() : nullptr; }

    ZYNPLMStore& GetStore() { return *_store; }
    /// Goes on with the store in that file, and nothing loaded. After an error the session is as it was.
    [[nodiscard]] ZYNError_var OpenStore(const ZYNUnicodeString& iPath);

    const ZYNUnicodeString& GetUser() const { return _user; }
    void SetUser(ZYNUnicodeString iUser) { _user = std::move(iUser); }
    /// Empty when the session is connected to none.
    const ZYNString& GetProvider() const { return _provider; }
    void SetProvider(ZYNString iProvider) { _provider = std::move(iProvider); }
    /// The id of the current environment.
    const ZYNString& GetEnvironment() const { return _environment; }
    void SetEnvironment(ZYNString iId) { _environment = std::move(iId); }

    /// One of `ZYNSessionFact`.
    ZYNDatum GetFact(std::string_view iName) const;
    bool Is(std::string_view iFact) const { return GetFact(iFact).ToBoolean().value_or(false); }
    void SetFact(const ZYNString& iName, ZYNDatum iValue) { _facts[iName] = std::move(iValue); }

    // Creating. Each value is stored as its attribute holds it; an unknown type, attribute or related object, or a
    // value that does not fit, is refused.

    /// All the objects or none; gives their ids.
    ZYNResult<ZYNListValZYNString> CreateAll(const ZYNList<ZYNPLMRecord>& iRecords);
    ZYNResult<ZYNString> Create(const ZYNPLMRecord& iRecord);
    /// The record of a new object with the types and values of a proxy; its dynamic attributes are left out.
    static ZYNPLMRecord Describe(const ZYNIInstance& iProxy);

    /// The values as the attributes of the object hold them; refused in the same way.
    static ZYNResult<ZYNPLMValues> Conform(const ZYNPLMRecord& iObject, const ZYNPLMValues& iValues);

    /// Writes the changes as the current user (see `ZYNPLMStore::Write`). An in-session object gets back what it held
    /// before the turn should the store not keep it, as the store's rows do. What changed is sent as a
    /// `ZYNPLMCommittedNotif` once the store keeps it.
    ZYNResult<ZYNListValZYNPLMCEStamp> Write(const ZYNList<ZYNPLMChange>& iChanges);

    /// The stored record. Fails too when the dictionary does not have its type.
    ZYNResult<ZYNPLMRecord> Read(std::string_view iId) const;
    /// A new navigator object.
    ZYNResult<ZYNQELNavPLMObj_var> Navigate(std::string_view iId) const;

    /// The in-session object, which is there once. Loading it loads what it aggregates and instantiates.
    ZYNResult<ZYNPLMAuthoringObject_var> Load(std::string_view iId);
    /// Empty when the object is not loaded.
    ZYNPLMAuthoringObject_var FindLoaded(std::string_view iId) const;

    /// Reserves the object for the current user or releases it, and sends `ZYNQELNavLockUnlockNotif`.
    [[nodiscard]] ZYNError_var SetReserved(std::string_view iId, bool iReserved);

    // Event managers: `AddCallback(session.GetLockEvents(), kEventOf<ZYNQELNavLockUnlockNotif>, &Self::OnLock);`

    ZYNCallbackManager& GetLockEvents() { return _lockEvents; }
    ZYNCallbackManager& GetAttributeEvents() { return _attributeEvents; }
    ZYNCallbackManager& GetModalEvents() { return _modalEvents; }
    /// `ZYNPLMCommittedNotif`.
    ZYNCallbackManager& GetCommitEvents() { return _commitEvents; }

    void AddExitCallback(std::function<void()> iCleanUp) override { _exitCallbacks.push_back(std::move(iCleanUp)); }
    /// Runs the exit callbacks and unloads everything. The next session begins at once, on the same store.
    void End();
    void Stop() override { End(); }

private:
    /// The loaded objects among those, with what they hold, that the open turn has not written yet.
    using Held = std::vector<std::pair<ZYNPLMAuthoringObject_var, ZYNPLMRecord>>;
    Held HoldUnwritten(const ZYNListValZYNString& iIds) const;
    /// After a write that the open turn holds: should the store not keep the turn, each object takes back its record.
    void BringBackIfUndone(Held iHeld);
    /// After a write that the open turn holds: once the store keeps it, those that changed are announced.
    void TellWhenKept(const ZYNList<ZYNPLMChange>& iChanges, const ZYNListValZYNPLMCEStamp& iStamps);
    /// After a write refused as stale: another user has committed the object since some holder read it.
    void TellIfOvertaken(const ZYNError& iRefusal);
    void Unload();

    std::unique_ptr<ZYNPLMStore> _store;
    ZYNUnicodeString _user;
    ZYNString _provider = kDefaultProvider;
    ZYNString _environment = ZYNIPLMCompMetaDataService::kDefaultEnvironment;
    ZYNPLMValues _facts;
    std::map<ZYNString, ZYNPLMAuthoringObject_var, std::less<>> _loaded;
    std::vector<std::function<void()>> _exitCallbacks;
    ZYNCallbackManager _lockEvents;
    ZYNCallbackManager _attributeEvents;
    ZYNCallbackManager _modalEvents;
    ZYNCallbackManager _commitEvents;
};

using ZYNSession = ZYNPLMSession;

class ZYNTosOsmComponent
{
public:
    /// Whether the object is loaded in the session.
    static bool IsUsed(const ZYNPLMID& iId) { return bool(ZYNPLMSession::Get().FindLoaded(iId.GetKey())); }
};

class PLMPSISessionHelpers
{
public:
    static PLMPSISessionHelpers GetSessionHelpers() { return {}; }
    /// Empty when the session names an environment that the dictionary does not have.
    static ZYNIAdpEnvironment_var GetCurrentEnvironment();
};

class ZYNPsiProviderConnectionServices
{
public:
    static std::optional<ZYNString> GetConnectedProvider();
};

class ZYNAdpDictionaryServices
{
public:
    /// Empty unless the session is connected to that provider and it has that environment.
    static ZYNIAdpEnvironment_var GetEnvironment(std::string_view iProvider, std::string_view iId);
};

class ZYNAdpConnectionServices
{
public:
    static bool IsConnected(std::string_view iProvider);
    /// The subscription ends with the subscriber, or by its `RemoveCallback`. See `ZYNWorkContext`.
    static ZYNCallbackId AddAfterSwitchSecurityContextCallback(ZYNEventSubscriber& ioSubscriber,
                                                               std::function<void()> iCallback);
};
