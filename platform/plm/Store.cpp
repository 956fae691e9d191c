#include "platform/plm/Store.h"

#include "platform/modeler/MainLoop.h"
#include "platform/plm/Sql.h"

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <set>
#include <vector>

namespace {

using Role = ZYNSqlTransaction::Role;

/// Marks a file as a store of this layout. The schema sets it.
constexpr std::int64_t kApplicationId = 0x42524D31;

// A value is one row at position 0; a list is followed by a row for each item. `content` has no type, so that
// SQLite converts nothing.
constexpr ZYNSql kSchema = R"(
    PRAGMA application_id = 0x42524D31;
    CREATE TABLE object (
        number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, type TEXT NOT NULL,
        owner TEXT NOT NULL, reference TEXT NOT NULL,
        family TEXT NOT NULL, major TEXT NOT NULL, minor TEXT NOT NULL,
        reserved_by TEXT NOT NULL, stamp INTEGER NOT NULL);
    CREATE INDEX object_by_owner ON object (owner);
    CREATE INDEX object_by_family ON object (family);
    CREATE TABLE value (
        object INTEGER NOT NULL, section INTEGER NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL,
        kind INTEGER NOT NULL, content,
        PRIMARY KEY (object, section, name, position)) WITHOUT ROWID;
    CREATE TABLE extension (object INTEGER NOT NULL, type TEXT NOT NULL, UNIQUE (object, type));
)";

// Stored files hold these numbers.
enum Section : std::int64_t { kAttributes = 0, kFacts = 1 };
enum Kind : std::int64_t { kUnset = 0, kText = 1, kBoolean = 2, kInteger = 3, kReal = 4, kTime = 5, kList = 6 };

/// What guards the writes of an object.
struct Guard
{
    std::int64_t number;
    ZYNUnicodeString reservedBy;
    ZYNPLMCEStamp stamp;
};

/// The store works, and does not do what was asked: a stale stamp, say. Any other error is the store's own failure.
class RefusalException : public ZYNErrorException
{
public:
    using ZYNErrorException::ZYNErrorException;
};

[[noreturn]] void Refuse(const char* iKey, ZYNListValZYNUnicodeString iParameters)
{
    throw RefusalException(MakePLMError(iKey, std::move(iParameters)));
}

/// Does the work in one transaction and gives its value; what it throws undoes the transaction.
template <class Work>
std::invoke_result_t<Work> InTransaction(ZYNSqlDatabase& ioDatabase, Role iRole, Work& iWork)
{
    ZYNSqlTransaction transaction(ioDatabase, iRole);
    auto value = iWork();
    transaction.Commit();
    return value;
}

/// The same, giving its value or the error that it threw.
template <class Work>
ZYNResult<std::invoke_result_t<Work>> Transact(ZYNSqlDatabase& ioDatabase, Role iRole, Work iWork)
{
    try {
        return {.value = InTransaction(ioDatabase, iRole, iWork)};
    } catch (const ZYNErrorException& exception) {
        return {.error = exception.GetError()};
    }
}

/// An error that SQLite gives when the transaction is no longer open, whoever ended it.
ZYNError_var UndoneTurn(const ZYNSqlDatabase& iDatabase)
{
    return MakePLMError(ZYNPLMErrorKey::kStoreFailed, {iDatabase.GetPath(), "the transaction was undone"});
}

/// Binds the kind, then the content.
struct DatumBinder
{
    ZYNSqlQuery& query;

    void operator()(std::monostate) const { Of(kUnset).BindNull(); }
    void operator()(const ZYNUnicodeString& iText) const { Of(kText).Bind(iText); }
    void operator()(bool iBoolean) const { Of(kBoolean).Bind(iBoolean); }
    void operator()(int iInteger) const { Of(kInteger).Bind(iInteger); }
    void operator()(double iReal) const { Of(kReal).BindReal(iReal); }
    void operator()(ZYNTime iTime) const { Of(kTime).Bind(iTime.Gettime_t()); }
    void operator()(const ZYNDatumList& iItems) const { Of(kList).Bind(iItems.Size()); }

    ZYNSqlQuery& Of(Kind iKind) const
    {
        query.Bind(iKind);
        return query;
    }
};

/// Writes a value, and a list's items after it; gives the next free position.
int InsertDatum(ZYNSqlDatabase& ioDatabase, std::int64_t iObject, Section iSection, std::string_view iName,
                const ZYNDatum& iValue, int iPosition)
{
    {
        ZYNSqlQuery insert(ioDatabase, "INSERT INTO value VALUES (?, ?, ?, ?, ?, ?)", iObject, iSection, iName,
                           iPosition++);
        std::visit(DatumBinder{insert}, iValue.GetVariant());
        insert.Next();
    }
    if (const auto* const items = iValue.GetIf<ZYNDatumList>())
        for (const ZYNDatum& item : *items)
            iPosition = InsertDatum(ioDatabase, iObject, iSection, iName, item, iPosition);
    return iPosition;
}

/// Reads the value in the current row of a query for kind and content, and a list's items from the next rows.
ZYNDatum ReadDatum(ZYNSqlQuery& ioRows)
{
    switch (ioRows.Integer(0)) {
    case kText: return ioRows.Text(1);
    case kBoolean: return ioRows.Integer(1) != 0;
    case kInteger: return static_cast<int>(ioRows.Integer(1));
    case kReal: return ioRows.Real(1);
    case kTime: return ZYNTime(ioRows.Integer(1));
    case kList: {
        ZYNDatumList items;
        for (std::int64_t left = ioRows.Integer(1); left > 0 && ioRows.Next(); --left)
            items.Append(ReadDatum(ioRows));
        return items;
    }
    default: return {};
    }
}

void WriteValues(ZYNSqlDatabase& ioDatabase, std::int64_t iObject, Section iSection, const ZYNPLMValues& iValues)
{
    for (const auto& [name, value] : iValues) {
        ioDatabase.Run("DELETE FROM value WHERE object = ? AND section = ? AND name = ?", iObject, iSection, name);
        if (value.IsSet())
            InsertDatum(ioDatabase, iObject, iSection, name, value, 0);
    }
}

/// Unset when there is no such value.
ZYNDatum ReadValue(ZYNSqlDatabase& ioDatabase, std::int64_t iObject, Section iSection, std::string_view iName)
{
    ZYNSqlQuery rows(ioDatabase,
                     "SELECT kind, content FROM value WHERE object = ? AND section = ? AND name = ? ORDER BY position",
                     iObject, iSection, iName);
    return rows.Next() ? ReadDatum(rows) : ZYNDatum();
}

/// Whether writing the values would change any that is stored.
bool Changes(ZYNSqlDatabase& ioDatabase, std::int64_t iObject, Section iSection, const ZYNPLMValues& iValues)
{
    return std::ranges::any_of(iValues, [&](const auto& iValue) {
        return ReadValue(ioDatabase, iObject, iSection, iValue.first) != iValue.second;
    });
}

ZYNPLMValues ReadValues(ZYNSqlDatabase& ioDatabase, std::int64_t iObject, Section iSection)
{
    ZYNSqlQuery rows(ioDatabase,
                     "SELECT kind, content, name FROM value WHERE object = ? AND section = ? ORDER BY name, position",
                     iObject, iSection);
    ZYNPLMValues values;
    while (rows.Next()) {
        const ZYNString name = rows.Text(2);
        values.emplace_hint(values.end(), name, ReadDatum(rows));
    }
    return values;
}

template <class... Values>
ZYNListValZYNString ReadTexts(ZYNSqlDatabase& ioDatabase, ZYNSql iSql, const Values&... iValues)
{
    ZYNListValZYNString texts;
    for (ZYNSqlQuery rows(ioDatabase, iSql, iValues...); rows.Next();)
        texts.Append(rows.Text(0));
    return texts;
}

bool Exists(ZYNSqlDatabase& ioDatabase, std::string_view iId)
{
    return ioDatabase.GetInteger("SELECT 1 FROM object WHERE id = ?", iId) != 0;
}

Guard ReadGuard(ZYNSqlDatabase& ioDatabase, std::string_view iId)
{
    ZYNSqlQuery row(ioDatabase, "SELECT number, reserved_by, stamp FROM object WHERE id = ?", iId);
    if (!row.Next())
        Refuse(ZYNPLMErrorKey::kNotRetrieved, {iId});
    return {row.Integer(0), row.Text(1), ZYNPLMCEStamp(row.Integer(2))};
}

/// The guard of an object that no other user has reserved.
Guard Admit(ZYNSqlDatabase& ioDatabase, std::string_view iId, const ZYNUnicodeString& iUser)
{
    Guard guard = ReadGuard(ioDatabase, iId);
    if (!guard.reservedBy.IsEmpty() && guard.reservedBy.ToUpper() != iUser.ToUpper())
        Refuse(ZYNPLMErrorKey::kReserved, {iId, guard.reservedBy});
    return guard;
}

ZYNString InventId(ZYNSqlDatabase& ioDatabase, const ZYNString& iType)
{
    for (std::int64_t number = ioDatabase.GetInteger("SELECT max(number) FROM object") + 1;; ++number)
        if (ZYNString id = iType + "-" + std::to_string(number); !Exists(ioDatabase, id))
            return id;
}

ZYNString InsertObject(ZYNSqlDatabase& ioDatabase, const ZYNPLMRecord& iRecord)
{
    const ZYNString id = iRecord.id.IsEmpty() ? InventId(ioDatabase, iRecord.type) : iRecord.id;
    if (Exists(ioDatabase, id))
        Refuse(ZYNPLMErrorKey::kIdTaken, {id});

    ioDatabase.Run("INSERT INTO object VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, 1)", id, iRecord.type, iRecord.owner,
                   iRecord.reference, iRecord.version.family, iRecord.version.major, iRecord.version.minor,
                   iRecord.reservedBy);
    const std::int64_t number = ioDatabase.GetInteger("SELECT last_insert_rowid()");
    for (const ZYNString& extension : iRecord.extensions)
        ioDatabase.Run("INSERT OR IGNORE INTO extension VALUES (?, ?)", number, extension);
    WriteValues(ioDatabase, number, kAttributes, iRecord.values);
    WriteValues(ioDatabase, number, kFacts, iRecord.facts);
    return id;
}

/// Whether the database is blank; refuses one that is neither blank nor a store. Asked in a transaction: its first read
/// plays back the journal of a program that was killed while it wrote, and so takes away the pages that it had spilled
/// into a blank file.
bool IsBlank(ZYNSqlDatabase& ioDatabase)
{
    const bool isStore = ioDatabase.GetInteger("PRAGMA application_id") == kApplicationId;
    const ZYNUnicodeString& path = ioDatabase.GetPath();
    std::error_code error;
    if (path.IsEmpty() || std::filesystem::file_size(path.View(), error) == 0)
        return true;
    if (!isStore)
        Refuse(ZYNPLMErrorKey::kNotAStore, {path});
    return false;
}

/// Lays out a blank database, and refuses one that is somebody else's.
std::unique_ptr<ZYNSqlDatabase> OpenDatabase(const ZYNUnicodeString& iPath)
{
    auto database = std::make_unique<ZYNSqlDatabase>(iPath);
    // Only a blank file is written: in the older journal mode, even a commit that wrote nothing waits for every
    // process that reads. A reader looks first, then a writer again: another program may lay the file out in between.
    const auto isBlank = [&] { return IsBlank(*database); };
    if (InTransaction(*database, Role::Reader, isBlank)) {
        ZYNSqlTransaction transaction(*database, Role::Writer);
        if (isBlank())
            database->RunScript(kSchema);
        transaction.Commit();
    }
    // With a write-ahead log, a process that reads neither waits for a commit nor makes one wait. The file keeps
    // the mode, so it is only set on a store, once it is known to be one. The switch from the older rollback
    // journal needs the file to itself: while another process reads or writes, the store goes on in the mode that it
    // has, and a later open switches it.
    if (!iPath.IsEmpty())
        database->TryRun("PRAGMA journal_mode = WAL");
    return database;
}

} // namespace

ZYNPLMStore::ZYNPLMStore() : _database(OpenDatabase({})) {}

ZYNPLMStore::ZYNPLMStore(std::unique_ptr<ZYNSqlDatabase> iDatabase) : _database(std::move(iDatabase)) {}

ZYNPLMStore::~ZYNPLMStore()
{
    if (!_turn)
        return;
    try {
        _turn->Commit();
    } catch (const ZYNErrorException&) {
        // Undone, with nobody left to tell.
    }
}

void ZYNPLMStore::GatherTurns()
{
    _gathersTurns = true;
}

bool ZYNPLMStore::IsInTurn(std::string_view iId) const
{
    return _turn && _action->inTurn.contains(iId);
}

void ZYNPLMStore::WhenUndone(std::function<void()> iUndo)
{
    if (_turn)
        _action->undos.push_back(std::move(iUndo));
}

template <class Work>
auto ZYNPLMStore::Change(Work iWork)
{
    using Result = ZYNResult<std::invoke_result_t<Work>>;
    if (ZYNError_var error = OpenTurn())
        return Result{.error = error};
    try {
        return Result{.value = InTransaction(*_database, Role::Writer, iWork)};
    } catch (const RefusalException& refusal) {
        return Result{.error = refusal.GetError()};
    } catch (const ZYNErrorException& exception) {
        return Result{.error = _gathersTurns ? Fail(exception.GetError()) : exception.GetError()};
    }
}

ZYNError_var ZYNPLMStore::OpenTurn()
{
    if (!_gathersTurns)
        return {};
    if (!_action) {
        _action = std::make_shared<Action>();
        ZYNMainLoop::Get().AtActionEnd([this, action = std::weak_ptr(_action)] {
            if (!action.expired())
                EndAction();
        });
    }
    if (_action->failure)
        return _action->failure;
    // After some errors SQLite undoes the whole transaction itself.
    if (_turn && !_database->IsInTransaction())
        return Fail(UndoneTurn(*_database));
    if (_turn)
        return {};
    try {
        _turn = std::make_shared<ZYNSqlTransaction>(*_database, Role::Writer);
    } catch (const ZYNErrorException& exception) {
        return Fail(exception.GetError());
    }
    ZYNMainLoop::Get().AtTurnEnd([this, turn = std::weak_ptr(_turn)] {
        if (!turn.expired())
            EndTurn();
    });
    return {};
}

void ZYNPLMStore::NoteWritten(const ZYNList<ZYNPLMChange>& iChanges)
{
    if (_turn)
        for (const ZYNPLMChange& change : iChanges)
            _action->inTurn.insert(change.id);
}

ZYNError_var ZYNPLMStore::CommitTurn()
{
    if (_holds == 0)
        EndTurn();
    if (!_action || !_action->failure)
        return {};
    TellFailure();
    return _action->failure;
}

void ZYNPLMStore::WhenKept(std::function<void()> iTell)
{
    if (_turn)
        _action->tellings.push_back(std::move(iTell));
    else
        iTell();
}

bool ZYNPLMStore::IsKept(std::string_view iId) const
{
    return _action && _action->kept.contains(iId);
}

void ZYNPLMStore::EndTurn()
{
    if (!_turn)
        return;
    try {
        _turn->Commit();
        _turn.reset();
        // The next turn starts with none: a failure forgets as kept only what it undoes.
        _action->kept.insert(_action->inTurn.begin(), _action->inTurn.end());
        _action->inTurn.clear();
        _action->undos.clear();
    } catch (const ZYNErrorException& exception) {
        Fail(exception.GetError());
        return;
    }
    // Taken first: who hears of them may write again, in a turn of its own.
    for (const std::function<void()>& tell : std::exchange(_action->tellings, {}))
        tell();
}

ZYNError_var ZYNPLMStore::Fail(const ZYNError_var& iError)
{
    // Undone as it goes, unless SQLite has undone it already.
    _turn.reset();
    if (_action->failure)
        return _action->failure;

    _action->failure = iError;
    _action->tellings.clear();
    // An object that was kept before is only partly kept now.
    for (const ZYNString& id : std::exchange(_action->inTurn, {}))
        _action->kept.erase(id);
    return iError;
}

void ZYNPLMStore::TellFailure()
{
    if (std::exchange(_action->isFailureTold, true))
        return;
    // Taken first: who hears of what they bring back may reach the store again.
    const std::vector<std::function<void()>> undos = std::exchange(_action->undos, {});
    for (const auto& undo : std::ranges::reverse_view(undos))
        undo();
}

void ZYNPLMStore::EndAction()
{
    if (_action->failure)
        TellFailure();
    _action.reset();
}

ZYNPLMHeldTurn::ZYNPLMHeldTurn(ZYNPLMStore& ioStore) : _store(ioStore)
{
    // What the turn wrote before is no part of the action that it holds, which undoes only its own writes.
    if (_store._holds == 0 && _store._turn && !_store._action->inTurn.empty())
        _refusal = _store.CommitTurn();
    if (!_refusal)
        _refusal = _store.OpenTurn();
    ++_store._holds;
}

ZYNPLMHeldTurn::~ZYNPLMHeldTurn()
{
    Release();
}

void ZYNPLMHeldTurn::Release()
{
    if (std::exchange(_isHolding, false))
        --_store._holds;
}

ZYNError_var ZYNPLMHeldTurn::Commit()
{
    Release();
    return _store.CommitTurn();
}

void ZYNPLMHeldTurn::Undo(const ZYNError_var& iWhy)
{
    if (!_store._action)
        return;
    _store.Fail(iWhy);
    _store.TellFailure();
}

ZYNResult<std::unique_ptr<ZYNPLMStore>> ZYNPLMStore::Open(const ZYNUnicodeString& iPath)
{
    if (iPath.IsEmpty())
        return {.error = MakePLMError(ZYNPLMErrorKey::kCannotOpen, {"\"\""})};
    try {
        return {.value = std::unique_ptr<ZYNPLMStore>(new ZYNPLMStore(OpenDatabase(iPath)))};
    } catch (const ZYNErrorException& exception) {
        return {.error = exception.GetError()};
    }
}

ZYNResult<ZYNListValZYNString> ZYNPLMStore::Create(const ZYNList<ZYNPLMRecord>& iRecords)
{
    return Change([&] {
        ZYNListValZYNString ids;
        for (const ZYNPLMRecord& record : iRecords)
            ids.Append(InsertObject(*_database, record));
        for (const ZYNPLMRecord& record : iRecords)
            for (const ZYNString& related : {record.owner, record.reference})
                if (!related.IsEmpty() && !Exists(*_database, related))
                    Refuse(ZYNPLMErrorKey::kNotRetrieved, {related});
        return ids;
    });
}

ZYNResult<ZYNPLMRecord> ZYNPLMStore::Read(std::string_view iId) const
{
    return Transact(*_database, Role::Reader, [&] {
        const Guard guard = ReadGuard(*_database, iId);
        ZYNSqlQuery row(*_database, "SELECT type, owner, reference, family, major, minor FROM object WHERE number = ?",
                        guard.number);
        row.Next();
        return ZYNPLMRecord{.id = iId,
                            .type = row.Text(0),
                            .extensions = ReadTexts(
                                *_database, "SELECT type FROM extension WHERE object = ? ORDER BY rowid", guard.number),
                            .values = ReadValues(*_database, guard.number, kAttributes),
                            .owner = row.Text(1),
                            .reference = row.Text(2),
                            .version = {.family = row.Text(3), .major = row.Text(4), .minor = row.Text(5)},
                            .reservedBy = guard.reservedBy,
                            .facts = ReadValues(*_database, guard.number, kFacts),
                            .stamp = guard.stamp};
    });
}

ZYNResult<ZYNListValZYNPLMCEStamp> ZYNPLMStore::Write(const ZYNList<ZYNPLMChange>& iChanges,
                                                      const ZYNUnicodeString& iUser)
{
    ZYNResult<ZYNListValZYNPLMCEStamp> result = Change([&] {
        std::vector<Guard> guards;
        std::set<std::int64_t> written;
        for (const ZYNPLMChange& change : iChanges) {
            Guard guard = Admit(*_database, change.id, iUser);
            if (guard.stamp != change.stamp)
                Refuse(ZYNPLMErrorKey::kStale, {change.id});
            // Values as they are stored change nothing, and leave the stamp: no other user's edit becomes stale.
            if (Changes(*_database, guard.number, kAttributes, change.values)) {
                WriteValues(*_database, guard.number, kAttributes, change.values);
                written.insert(guard.number);
            }
            guards.push_back(std::move(guard));
        }
        // Last and once, so that all the changes of an object are checked against the same stamp.
        for (const std::int64_t number : written)
            _database->Run("UPDATE object SET stamp = stamp + 1 WHERE number = ?", number);

        ZYNListValZYNPLMCEStamp stamps;
        for (const Guard& guard : guards)
            stamps.Append(ZYNPLMCEStamp(guard.stamp.GetCount() + (written.contains(guard.number) ? 1 : 0)));
        return stamps;
    });
    if (result)
        NoteWritten(iChanges);
    return result;
}

ZYNError_var ZYNPLMStore::SetReserved(std::string_view iId, const ZYNUnicodeString& iUser, bool iReserved)
{
    const auto reserve = [&] {
        _database->Run("UPDATE object SET reserved_by = ? WHERE number = ?", iReserved ? iUser.View() : "",
                       Admit(*_database, iId, iUser).number);
        return S_OK;
    };
    return Change(reserve).error;
}

ZYNResult<ZYNDatum> ZYNPLMStore::GetFact(std::string_view iId, std::string_view iName) const
{
    return Transact(*_database, Role::Reader,
                    [&] { return ReadValue(*_database, ReadGuard(*_database, iId).number, kFacts, iName); });
}

ZYNError_var ZYNPLMStore::SetFact(std::string_view iId, std::string_view iName, const ZYNDatum& iValue)
{
    const auto set = [&] {
        WriteValues(*_database, ReadGuard(*_database, iId).number, kFacts, {{iName, iValue}});
        return S_OK;
    };
    return Change(set).error;
}

ZYNResult<ZYNListValZYNString> ZYNPLMStore::ListObjects() const
{
    return Transact(*_database, Role::Reader,
                    [&] { return ReadTexts(*_database, "SELECT id FROM object ORDER BY number"); });
}

ZYNResult<ZYNListValZYNString> ZYNPLMStore::ListAggregated(std::string_view iOwner) const
{
    return Transact(*_database, Role::Reader, [&] {
        return ReadTexts(*_database, "SELECT id FROM object WHERE owner = ? AND owner <> '' ORDER BY number", iOwner);
    });
}

ZYNResult<ZYNListValZYNString> ZYNPLMStore::ListVersions(std::string_view iId) const
{
    return Transact(*_database, Role::Reader, [&] {
        return ReadTexts(*_database,
                         "SELECT id FROM object WHERE number = ?1 "
                         "OR family = (SELECT family FROM object WHERE number = ?1 AND family <> '') ORDER BY number",
                         ReadGuard(*_database, iId).number);
    });
}

ZYNResult<ZYNListValZYNString> ZYNPLMStore::ListHolding(std::string_view iAttribute, std::string_view iText) const
{
    return Transact(*_database, Role::Reader, [&] {
        return ReadTexts(
            *_database,
            "SELECT id FROM object WHERE number IN (SELECT object FROM value "
            "WHERE section = ? AND name = ? AND position = 0 AND kind = ? AND content = ?) ORDER BY number",
            kAttributes, iAttribute, kText, iText);
    });
}
