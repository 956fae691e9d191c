/*
 * Builds the data model that tests work on and offers ways to disturb its storage. The World
 * constructor sets the user, defines the types and attaches the rules of TestPart; the other World
 * functions then create, read and change objects through the session, or behind its back as
 * another user. The classes further down reach below that level: they hold SQLite locks, limit
 * file sizes, replace a system call or plant triggers, and each takes its disturbance away again
 * in its destructor.
 */
#include "tests/support/World.h"

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace {

// Bridges the two ways of reporting: a null error means success, and any other is raised, so a
// failed setup step cannot pass unnoticed.
void Require(const ZYNError_var& iError)
{
    if (iError)
        iError->raise();
}

// A count of 3 and a length of 2.5 give 7.5. If either is missing or does not convert, the result
// is an unset value and not zero.
ZYNDatum TotalLength(const ZYNDatum& iCount, const ZYNDatum& iLength)
{
    const std::optional<int> count = iCount.ToInteger();
    const std::optional<double> length = iLength.ToReal();
    return count && length ? *count * *length : ZYNDatum();
}

void DefinePart()
{
    // Comes before the part, whose "Finish" attribute names this enumeration as its type.
    ZYNGlobalFunctions::GetTypeDictionary().DefineEnumeration({.name = "TestFinish",
                                                               .values = {"raw", "painted", "polished"},
                                                               .displayNames = {"Raw", "Painted", "Polished"}});
    // Has an attribute for each case of interest: mandatory, multiline, defaulted, read-only,
    // multi-valued, and with authorized or merely helpful values. No parent is given, so Define
    // supplies one.
    World::Define({.name = "TestPart",
                   .displayName = "Test part",
                   .attributes = {
                       {.name = "Name", .mandatory = true, .identifier = true, .maxLength = World::kNameLength},
                       {.name = "Notes", .multiline = true},
                       {.name = "Approved", .type = "Boolean", .defaultValue = false},
                       {.name = "Count", .type = "Integer", .defaultValue = 1},
                       {.name = "Ratio", .type = "Real"},
                       {.name = "Length", .type = "Length"},
                       {.name = "TotalLength", .type = "Length", .writable = false},
                       {.name = "Released", .type = "Date"},
                       {.name = "Finish", .type = "TestFinish"},
                       {.name = "Tags", .multiValued = true},
                       {.name = "Material", .authorizedValues = {"steel", "brass"}},
                       {.name = "Supplier", .helpValues = {"Acme", "Borg"}},
                       {.name = "Serial", .writable = false},
                   }});
}

void DefineOtherTypes()
{
    World::Define({.name = "TestInstance",
                   .parent = ZYNPLMTypeName::kInstance,
                   .attributes = {{.name = "Label", .identifier = true}, {.name = "Position", .type = "Integer"}}});
    // An extension, not a type of its own; Define therefore leaves its parent empty.
    World::Define({.name = "TestCoating",
                   .extension = ZYNExtensionKind::Applicative,
                   .attributes = {{.name = "Colour", .mandatory = true}, {.name = "Layers", .type = "Integer"}}});
    World::Define({.name = "TestShape",
                   .parent = ZYNPLMTypeName::kRepReference,
                   .attributes = {{.name = "Title", .identifier = true}, {.name = "Facets", .type = "Integer"}}});
    World::Define({.name = "TestShapeInstance",
                   .parent = ZYNPLMTypeName::kRepInstance,
                   .attributes = {{.name = "Label", .identifier = true}}});
}

void InitializePart(ZYNPLMRuleRun& ioRun)
{
    // An operation whose id reads "op" gives the serial "op-001".
    ioRun.Set("Serial", ioRun.GetText("OperationId") + "-001");
    // The notes are copied only if the operation has a coupled object that is set and has such an
    // attribute. In all other cases they stay as they are.
    if (const ZYNIQynParm_var coupled = ioRun.GetParameter("CoupledRef"); coupled && coupled->IsSet())
        if (const ZYNIQynParm_var notes = coupled->AsInstance()->GetValue("Notes"))
            ioRun.Set("Notes", notes->Content());
}

void ValuatePart(ZYNPLMRuleRun& ioRun)
{
    // An unset count is taken as 0 and passes; -1 is an error.
    if (ioRun.Get("Count").ToInteger().value_or(0) < 0)
        ioRun.AddError("Count", World::kNegativeCount);
    // Only a warning, and the limit itself is allowed: 1 passes, 1.5 does not. An unset ratio
    // counts as 0.
    if (ioRun.Get("Ratio").ToReal().value_or(0) > 1)
        ioRun.AddWarning("Ratio", World::kHighRatio);
}

// Uses the same function as CreatePart, so a total worked out by the rule agrees with the one that
// a new part is given. Clearing the count or the length clears the total too.
void PropagatePart(ZYNPLMRuleRun& ioRun)
{
    ioRun.Set("TotalLength", TotalLength(ioRun.Get("Count"), ioRun.Get("Length")));
}

void FinalizePart(ZYNPLMRuleRun& ioRun)
{
    // The two values are checked together: a part that is not approved may lack its release date.
    if (ioRun.Get("Approved") == true && !ioRun.Get("Released").IsSet())
        ioRun.AddError("Released", World::kNotReleased);
}

} // namespace

// The runtime is a member and is built before the body runs, which needs it for the session and
// the type dictionary.
World::World(ZYNRuntime::Settings iSettings) : _runtime(std::move(iSettings))
{
    Session().SetUser(kUser);
    DefinePart();
    DefineOtherTypes();
    Logic("TestPart") = {.initialization = InitializePart,
                         .valuation = ValuatePart,
                         .propagation = PropagatePart,
                         .finalization = FinalizePart};
}

ZYNIType_var World::Define(ZYNTypeDefinition iDefinition)
{
    // Only a type that is neither derived nor an extension becomes a reference: TestPart does,
    // while TestInstance keeps the parent it names and TestCoating has none.
    if (iDefinition.parent.IsEmpty() && iDefinition.extension == ZYNExtensionKind::None)
        iDefinition.parent = ZYNPLMTypeName::kReference;
    return ZYNGlobalFunctions::GetTypeDictionary().DefineType(iDefinition);
}

ZYNIType_var World::TypeNamed(std::string_view iName)
{
    return ZYNGlobalFunctions::GetTypeDictionary().FindType(iName);
}

ZYNString World::Create(const ZYNPLMRecord& iRecord)
{
    return Session().Create(iRecord).Require();
}

ZYNString World::CreatePart(const ZYNString& iId, ZYNPLMValues iValues, ZYNListValZYNString iExtensions)
{
    iValues.emplace("Name", iId);
    iValues.emplace("Finish", "raw");
    // With a count of 2 and a length of 4 this is 8; without a length it is unset.
    iValues.emplace("TotalLength", TotalLength(iValues["Count"], iValues["Length"]));
    return Create({.id = iId, .type = "TestPart", .extensions = std::move(iExtensions), .values = std::move(iValues)});
}

ZYNString World::CreateInstance(const ZYNString& iId, const ZYNString& iOwner, const ZYNString& iReference)
{
    return Create(
        {.id = iId, .type = "TestInstance", .values = {{"Label", iId}}, .owner = iOwner, .reference = iReference});
}

// Makes two objects, the shape and its instance under the owner: "S" also gives "S.1". The shape
// comes first because the instance refers to it, and its own id is the one returned.
ZYNString World::CreateShape(const ZYNString& iId, const ZYNString& iOwner)
{
    Create(
        {.id = iId, .type = "TestShape", .values = {{"Title", iId}}, .facts = {{ZYNPLMFact::kOnceInstantiable, true}}});
    const ZYNString instance = iId + ".1";
    Create({.id = instance,
            .type = "TestShapeInstance",
            .values = {{"Label", instance}},
            .owner = iOwner,
            .reference = iId});
    return iId;
}

void World::SetFact(std::string_view iId, std::string_view iFact, const ZYNDatum& iValue)
{
    Require(Session().GetStore().SetFact(iId, iFact, iValue));
}

ZYNQELNavPLMObj_var World::Navigate(std::string_view iId)
{
    return Session().Navigate(iId).Require();
}

ZYNPLMAuthoringObject_var World::Load(std::string_view iId)
{
    return Session().Load(iId).Require();
}

// Accepts the id of an instance or of a reference. An instance leads to its reference and both go
// into the occurrence; for a reference the cast to an instance gives null, and the occurrence has
// no instance.
ZYNIPLMNavOccurrence_var World::Occurrence(std::string_view iId)
{
    const ZYNPLMAuthoringObject_var object = Load(iId);
    const auto instance = As<ZYNIPLMNavInstance>(object);
    return Make<ZYNIPLMNavOccurrence>(instance ? instance->GetReference() : As<ZYNIPLMNavReference>(object), instance);
}

ZYNPLMRecord World::Record(std::string_view iId)
{
    return Session().Read(iId).Require();
}

ZYNDatum World::Stored(std::string_view iId, std::string_view iAttribute)
{
    return Record(iId).values[iAttribute];
}

void World::WriteAsOther(std::string_view iId, ZYNPLMValues iValues)
{
    // The stamp is read just before the write, so the change is based on the record as it now
    // stands in the store.
    const ZYNPLMChange change{.id = iId, .stamp = Record(iId).stamp, .values = std::move(iValues)};
    Session().GetStore().Write({change}, kOtherUser).Require();
}

// Opens the file a second time, apart from the session's store. Stamp and write both go through
// this second store, which is released on return.
void World::WriteAsOtherIn(const ZYNUnicodeString& iPath, std::string_view iId, ZYNPLMValues iValues)
{
    const std::unique_ptr<ZYNPLMStore> other = ZYNPLMStore::Open(iPath).Require();
    const ZYNPLMChange change{.id = iId, .stamp = other->Read(iId).Require().stamp, .values = std::move(iValues)};
    other->Write({change}, kOtherUser).Require();
}

ZYNUnicodeString World::OpenStoreIn(const ZYNUnicodeString& iFolder)
{
    const ZYNUnicodeString path = iFolder + "/objects.store";
    Require(Session().OpenStore(path));
    return path;
}

void World::ReserveAsOther(std::string_view iId, bool iReserved)
{
    Require(Session().GetStore().SetReserved(iId, kOtherUser, iReserved));
}

namespace {

// The caller owns the connection and has to close it. A failed open is recorded as a test failure
// but does not stop the function.
sqlite3* Connect(const ZYNUnicodeString& iPath)
{
    sqlite3* connection = nullptr;
    EXPECT_EQ(sqlite3_open(iPath.CStr(), &connection), SQLITE_OK);
    return connection;
}

// Executes all statements in the text, one after another, and drops any rows they give. An error
// fails the test with SQLite's message, and the caller goes on.
void Run(sqlite3* ioConnection, const std::string& iSql)
{
    EXPECT_EQ(sqlite3_exec(ioConnection, iSql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(ioConnection);
}

} // namespace

// Switches the file to a rollback journal. SQLite can leave write-ahead logging only while no
// other connection has the file open, so call this when the store is closed.
void UseOlderJournal(const ZYNUnicodeString& iPath)
{
    sqlite3* const connection = Connect(iPath);
    Run(connection, "PRAGMA journal_mode = DELETE");
    sqlite3_close(connection);
}

StoreReader::StoreReader(const ZYNUnicodeString& iPath) : _connection(Connect(iPath))
{
    // A plain BEGIN takes no lock yet; it is the SELECT that starts the read. The transaction
    // stays open after the rows are dropped, and so holds its view of the file.
    Run(_connection, "BEGIN; SELECT count(*) FROM object");
}

StoreReader::~StoreReader()
{
    // Closing rolls back the open transaction, which ends the read.
    sqlite3_close(_connection);
}

StoreWriter::StoreWriter(const ZYNUnicodeString& iPath, Lock iLock) : _connection(Connect(iPath))
{
    // IMMEDIATE takes the write lock at once and lets others read. EXCLUSIVE also keeps readers
    // out, except under write-ahead logging, where the two act alike.
    Run(_connection, iLock == Lock::Everything ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
}

StoreWriter::~StoreWriter()
{
    sqlite3_close(_connection);
}

// The limit holds for the whole process: while this object lives, other regular files cannot grow
// either, a log included.
FullDisk::FullDisk()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    _limit = limit.rlim_cur;
    // A write past the limit fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Past its first byte no file grows: not even a header fits.
    constexpr rlim_t kBytesThatAFileMayHave = 1;
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
    // limit again without special rights.
    limit.rlim_cur = kBytesThatAFileMayHave;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FullDisk::~FullDisk()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = _limit;
    setrlimit(RLIMIT_FSIZE, &limit);
}

namespace {

/// The system call by which SQLite writes at a position in a file, which its unix layer lets a test replace.
constexpr const char* kPositionedWrite = "pwrite64";
// The function that was in place before. WriteUnlessIndexGrows calls it, so it must be set before
// the replacement is installed.
sqlite3_syscall_ptr gPositionedWrite = nullptr;

// Tells the writes apart by their size alone: one of a single byte fails as on a full disk, while
// one of 4096 bytes goes through to the saved function.
ssize_t WriteUnlessIndexGrows(int iFile, const void* iBytes, std::size_t iSize, off_t iPosition)
{
    constexpr std::size_t kBytesThatGrowTheIndex = 1;
    if (iSize == kBytesThatGrowTheIndex) {
        errno = ENOSPC;
        return -1;
    }
    using Write = ssize_t (*)(int, const void*, std::size_t, off_t);
    return reinterpret_cast<Write>(gPositionedWrite)(iFile, iBytes, iSize, iPosition);
}

} // namespace

// Only one may live at a time. A second would save the replacement as the earlier function, and
// that would then call itself without end.
FullDiskForTheLogIndex::FullDiskForTheLogIndex()
{
    sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
    gPositionedWrite = files->xGetSystemCall(files, kPositionedWrite);
    EXPECT_NE(gPositionedWrite, nullptr) << "SQLite writes without " << kPositionedWrite;
    // A SQLite built without this call gives null. The expectation above then fails, and nothing
    // is replaced.
    if (gPositionedWrite)
        files->xSetSystemCall(files, kPositionedWrite, reinterpret_cast<sqlite3_syscall_ptr>(&WriteUnlessIndexGrows));
}

FullDiskForTheLogIndex::~FullDiskForTheLogIndex()
{
    // Null puts SQLite's own back.
    sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
    files->xSetSystemCall(files, kPositionedWrite, nullptr);
}

// Makes the store undo any transaction that inserts or updates the object of this id.
// RAISE(ROLLBACK) takes back the whole transaction and not just the statement, so changes to other
// objects in it are lost too. Triggers are part of the file's schema and so also act on the
// session's connection.
SelfUndoingStore::SelfUndoingStore(const ZYNUnicodeString& iPath, std::string_view iId) : _connection(Connect(iPath))
{
    const std::string id(iId);
    // %Q puts the id in quotes and doubles those inside it: o'ring becomes 'o''ring'. The text is
    // allocated by SQLite and has to go back through sqlite3_free.
    char* const sql = sqlite3_mprintf("CREATE TRIGGER undo_update BEFORE UPDATE ON object WHEN NEW.id = %Q "
                                      "BEGIN SELECT RAISE(ROLLBACK, 'disk I/O error'); END; "
                                      "CREATE TRIGGER undo_insert BEFORE INSERT ON object WHEN NEW.id = %Q "
                                      "BEGIN SELECT RAISE(ROLLBACK, 'disk I/O error'); END;",
                                      id.c_str(), id.c_str());
    Run(_connection, sql);
    sqlite3_free(sql);
}

SelfUndoingStore::~SelfUndoingStore()
{
    // The triggers would outlast this connection, so they are dropped before it closes.
    Run(_connection, "DROP TRIGGER undo_update; DROP TRIGGER undo_insert");
    sqlite3_close(_connection);
}
