#pragma once

#include "platform/modeler/MainLoop.h"
#include "platform/modeler/Record.h"
#include "platform/plm/BusinessLogic.h"
#include "platform/plm/Session.h"

#include <gtest/gtest.h>

/// A runtime with an in-memory store, the user "alice", and these types:
///
///     TestPart (a reference, "Test part")
///         Name         text, mandatory, identifier, at most `kNameLength` (40) characters
///         Notes        multi-line text
///         Approved     Boolean, false by default
///         Count        integer, 1 by default
///         Ratio        real
///         Length       length
///         TotalLength  length, read-only
///         Released     date
///         Finish       enumeration TestFinish: "raw", "painted", "polished", shown as "Raw", "Painted", "Polished"
///         Tags         list of texts
///         Material     text, authorized values "steel" and "brass"
///         Supplier     text, help values "Acme" and "Borg"
///         Serial       text, read-only
///     TestInstance (an instance)                       Label (identifier), Position (integer)
///     TestCoating (an extension)                       Colour (mandatory), Layers (integer)
///     TestShape (a representation)                     Title (identifier), Facets (integer)
///     TestShapeInstance (a representation instance)    Label (identifier)
///
/// The rules of TestPart:
///     initialisation   Serial becomes the operation's name and "-001"; Notes come from "CoupledRef", if it is given
///     propagation      TotalLength = Count * Length, once both are set
///     valuation        a Count below 0 is an error (kNegativeCount); a Ratio above 1 a warning (kHighRatio)
///     finalisation     Approved without Released is an error of Released (kNotReleased)
///
/// An operation that is refused throws, which fails the test. Derive a test's fixture from `WorldTest`.
class World
{
public:
    static constexpr const char* kUser = "alice";
    static constexpr const char* kOtherUser = "bob";
    static constexpr const char* kNegativeCount = "The count cannot be negative.";
    static constexpr const char* kHighRatio = "The ratio is unusually high.";
    static constexpr const char* kNotReleased = "An approved part needs a release date.";
    /// The most characters that the Name of a TestPart takes.
    static constexpr int kNameLength = 40;

    explicit World(ZYNRuntime::Settings iSettings = {});

    static ZYNPLMSession& Session() { return ZYNPLMSession::Get(); }
    /// Back to the main loop: delayed destructions happen, and the store commits the turn.
    static void RunPending() { ZYNMainLoop::Get().RunPending(); }
    /// Replays a session that was recorded at that behaviour level.
    static void ReplayLevel(int iLevel) { ZYNRecord::StartReplay({{"PLMFrame_RecordLevel", iLevel}}); }

    // Types.

    /// `Define({.name = "Bolt", .attributes = {{.name = "Pitch", .type = "Real"}}})`. Without a parent it is a
    /// reference, unless it is an extension.
    static ZYNIType_var Define(ZYNTypeDefinition iDefinition);
    static ZYNIType_var TypeNamed(std::string_view iName);
    /// `Logic("Bolt").valuation = [](ZYNPLMRuleRun& ioRun) { ioRun.AddError("Pitch", "Too fine."); };`
    static ZYNPLMLogic& Logic(const ZYNString& iType) { return PLMBusinessLogicManager::Get().GetLogic(iType); }

    // Objects. Each creation gives the id.

    /// `Create({.id = "bolt", .type = "Bolt", .values = {{"Pitch", 1.5}}})`
    static ZYNString Create(const ZYNPLMRecord& iRecord);
    /// A TestPart without errors: its Name is its id and its Finish "raw", unless the values say otherwise, and its
    /// TotalLength follows from them. Showing it modifies nothing.
    static ZYNString CreatePart(const ZYNString& iId, ZYNPLMValues iValues = {}, ZYNListValZYNString iExtensions = {});
    /// A TestInstance of one reference in another; its Label is its id.
    static ZYNString CreateInstance(const ZYNString& iId, const ZYNString& iOwner, const ZYNString& iReference);
    /// A once-instantiable TestShape whose Title is its id, and its instance "<id>.1" in the owner.
    static ZYNString CreateShape(const ZYNString& iId, const ZYNString& iOwner);
    static void SetFact(std::string_view iId, std::string_view iFact, const ZYNDatum& iValue = true);

    /// A new navigator object.
    static ZYNQELNavPLMObj_var Navigate(std::string_view iId);
    /// The in-session object, loaded with all that it aggregates and instantiates.
    static ZYNPLMAuthoringObject_var Load(std::string_view iId);
    /// The root occurrence of a reference, or an occurrence of an instance; either is loaded.
    static ZYNIPLMNavOccurrence_var Occurrence(std::string_view iId);

    // The store.

    static ZYNPLMRecord Record(std::string_view iId);
    static ZYNDatum Stored(std::string_view iId, std::string_view iAttribute);
    /// Goes on with a new store in a file of that folder, which other connections may open too; gives its path.
    static ZYNUnicodeString OpenStoreIn(const ZYNUnicodeString& iFolder);

    // Another user, in another process: nothing here is told.

    static void WriteAsOther(std::string_view iId, ZYNPLMValues iValues);
    /// The same through a connection of its own to the store in that file, as another process has.
    static void WriteAsOtherIn(const ZYNUnicodeString& iPath, std::string_view iId, ZYNPLMValues iValues);
    static void ReserveAsOther(std::string_view iId, bool iReserved = true);

private:
    ZYNRuntime _runtime;
};

class WorldTest : public testing::Test, public World
{};

struct sqlite3;

/// Another process that keeps reading the store's file while it lives. It makes no commit here wait, unless the store
/// is still in the older mode, with a rollback journal.
class StoreReader
{
public:
    explicit StoreReader(const ZYNUnicodeString& iPath);
    ~StoreReader();

    StoreReader(const StoreReader&) = delete;
    StoreReader& operator=(const StoreReader&) = delete;

private:
    sqlite3* _connection = nullptr;
};

/// Takes the store in that file back to the older mode, with a rollback journal, as an earlier version left it.
void UseOlderJournal(const ZYNUnicodeString& iPath);

/// Another process that holds the store's write lock while it lives: a write here waits for it, then gives up. Where
/// the store is in the older mode, one that is about to commit keeps reads away too.
class StoreWriter
{
public:
    enum class Lock { Writes, Everything };

    explicit StoreWriter(const ZYNUnicodeString& iPath, Lock iLock = Lock::Writes);
    ~StoreWriter();

    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

private:
    sqlite3* _connection = nullptr;
};

/// While it lives, no file of this process can grow: the store cannot keep a commit, as on a full disk.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::uint64_t _limit;
};

/// While it lives, the disk has room left for a store's file but none for the index of its log, which SQLite grows a
/// page at a time with writes of one byte: those fail as on a full disk, with ENOSPC.
class FullDiskForTheLogIndex
{
public:
    FullDiskForTheLogIndex();
    ~FullDiskForTheLogIndex();

    FullDiskForTheLogIndex(const FullDiskForTheLogIndex&) = delete;
    FullDiskForTheLogIndex& operator=(const FullDiskForTheLogIndex&) = delete;
};

/// While it lives, the store undoes the whole transaction of a write of that object by itself, as SQLite does
/// after some errors of a full disk or of the device.
class SelfUndoingStore
{
public:
    SelfUndoingStore(const ZYNUnicodeString& iPath, std::string_view iId);
    ~SelfUndoingStore();

    SelfUndoingStore(const SelfUndoingStore&) = delete;
    SelfUndoingStore& operator=(const SelfUndoingStore&) = delete;

private:
    sqlite3* _connection = nullptr;
};
