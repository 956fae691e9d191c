/*
 * Starts the host with command-line arguments on real store files, then checks the text of its
 * refusals, the rows it shows and the objects its store holds. Small builders produce the JSON of
 * the data files, and a second SQLite connection on a thread of its own plays a competing host.
 * Most tests share one pattern: a start that must throw, a look at the store to see that it was
 * left alone, and a start under better conditions that must succeed. What a start finds depends on
 * which file exists and who holds it, so the order of starts, stops and scopes matters.
 */
#include "tests/host/HostFixture.h"

#include "platform/system/Files.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <thread>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

/// A data file with a reference type, an instance type and the reference "a", then those members.
std::string WithObjects(const std::string& iObjects, const std::string& iMore = {})
{
    // Both arguments are pasted in as raw JSON, so a non-empty one must begin with its own comma:
    // iObjects continues the array after "a", iMore continues the top-level object after that
    // array. An object passed in iObjects is therefore number 1, which is why the faults expected
    // for it read "objects[1]".
    return R"({"types": [{"name": "Box", "parent": "QELReference", "attributes": [{"name": "Width", "type": "Length"}]},
                         {"name": "Use", "parent": "QELInstance"}],
               "objects": [{"id": "a", "type": "Box"})" +
           iObjects + "]" + iMore + "}";
}

// Puts a single attribute into a single type, so a fault in it is reported under
// "types[0].attributes[0]".
std::string WithAttribute(const std::string& iAttribute)
{
    return R"({"types": [{"name": "Box", "parent": "QELReference", "attributes": [)" + iAttribute + "]}]}";
}

// Matches a callable that throws std::runtime_error with iMessage anywhere in its text. HasSubstr
// keeps a copy of the text, so the matcher may outlive iMessage.
auto RefusedWith(const ZYNUnicodeString& iMessage)
{
    return ThrowsMessage<std::runtime_error>(HasSubstr(iMessage.CStr()));
}

/// Another host that starts at the same time as this one, on the same new store. It holds the store's write lock with
/// the objects of another store written, commits them once this host has read the store empty and waits for the lock,
/// and holds the lock again at once, until it ends.
class ForestallingHost
{
public:
    // The store iStore must exist and be laid out already: the rows are inserted into its tables,
    // and nothing here creates them.
    ForestallingHost(const ZYNUnicodeString& iStore, const ZYNUnicodeString& iObjectsFrom);
    ~ForestallingHost();

    // The thread holds the address of this object and the destructor closes the connection, so
    // there can be only one owner, and it cannot move.
    ForestallingHost(const ForestallingHost&) = delete;
    ForestallingHost& operator=(const ForestallingHost&) = delete;

private:
    void Run(const char* iSql) const;

    // Used by the constructor until the thread starts, then by the thread alone until the
    // destructor has joined it.
    sqlite3* _connection = nullptr;
    std::thread _committer;
};

ForestallingHost::ForestallingHost(const ZYNUnicodeString& iStore, const ZYNUnicodeString& iObjectsFrom)
{
    // Far longer than this host waits for the lock.
    constexpr int kPatienceInMilliseconds = 60'000;
    EXPECT_EQ(sqlite3_open(iStore.CStr(), &_connection), SQLITE_OK);
    // The wait also serves the thread's second BEGIN IMMEDIATE: between its COMMIT and that
    // statement, the waiting host may get the lock first.
    sqlite3_busy_timeout(_connection, kPatienceInMilliseconds);
    // %Q puts the path in quotes and doubles the quotes inside it. The text belongs to SQLite's
    // allocator, hence sqlite3_free.
    char* const attach = sqlite3_mprintf("ATTACH %Q AS objects", iObjectsFrom.CStr());
    Run(attach);
    sqlite3_free(attach);
    // BEGIN IMMEDIATE takes the write lock at once rather than at the first insert. Until the
    // commit, other connections do not see the rows, so the host under test still reads an empty
    // store. SELECT * requires the same columns in the same order in both stores.
    Run("BEGIN IMMEDIATE; INSERT INTO object SELECT * FROM objects.object; "
        "INSERT INTO value SELECT * FROM objects.value; INSERT INTO extension SELECT * FROM objects.extension");

    // The thread starts only once the lock is held, so the other host cannot slip in before. The
    // path is captured by value because the thread outlives the constructor's arguments, and made
    // canonical because the links in /proc/self/fd show resolved paths.
    _committer = std::thread([this, store = std::filesystem::canonical(iStore.View())] {
        using namespace std::chrono_literals;
        // Once this host has opened the store, it reads it at once and waits for the lock far longer than this.
        const auto isOpenTwice = [&] {
            // Counts this process's descriptors on the store file. This connection accounts for
            // one, so a second one means that the host under test has opened it. SQLite's
            // companion files have other names and do not count.
            return std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/fd"), [&](const auto& iFile) {
                       std::error_code gone;
                       // A descriptor may be closed between listing and reading it. With the error
                       // code, that yields an empty path, which matches nothing, instead of an
                       // exception that would end the process from this thread.
                       return std::filesystem::read_symlink(iFile.path(), gone) == store;
                   }) >= 2;
        };
        // The limit keeps the destructor's join from waiting forever when the host fails before it
        // opens the store.
        for (auto giveUp = std::chrono::steady_clock::now() + 60s;
             !isOpenTwice() && std::chrono::steady_clock::now() < giveUp;)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(1s);
        Run("COMMIT; BEGIN IMMEDIATE");
    });
}

ForestallingHost::~ForestallingHost()
{
    // The join comes first: the thread still uses the connection, and destroying a joinable
    // std::thread terminates the process.
    _committer.join();
    // Closing rolls back the transaction that the thread left open, which releases the lock.
    sqlite3_close(_connection);
}

void ForestallingHost::Run(const char* iSql) const
{
    // Runs all statements of iSql in order and stops at the first that fails; the connection then
    // supplies the message.
    EXPECT_EQ(sqlite3_exec(_connection, iSql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(_connection);
}

} // namespace

TEST_F(HostTest, AFaultyDataFileIsNamedWithItsPlaceAndNoStoreIsMade)
{
    const std::pair<std::string, const char*> faults[] = {
        {"", "parse error at line 1, column 1"},
        {"{\n  \"types\": [}", "parse error at line 2, column 13"},
        {"[]", "expected an object"},
        {R"({"tipes": []})", "tipes: unknown key"},
        {R"({"types": [{"name": "Box", "parent": "Crate"}]})", R"(types[0].parent: unknown type "Crate")"},
        {R"({"types": [{"name": "Box"}]})", "types[0].parent: is missing"},
        {R"({"types": [{"name": "Mass", "parent": "QELReference"}]})", "types[0]: Mass: the type is defined already"},
        {WithAttribute(R"({"name": "W", "type": "Width"})"), R"(types[0].attributes[0].type: unknown type "Width")"},
        {WithAttribute(R"({"name": "W", "maxLength": -1})"), "types[0].attributes[0].maxLength: expected a whole"},
        {WithAttribute(R"({"name": "W", "shownIn": ["edit"]})"), "types[0].attributes[0].shownIn[0]: expected one of"},
        {WithObjects(R"(, {"id": "b", "type": "Crate"})"), R"(objects[1].type: unknown type "Crate")"},
        {WithObjects(R"(, {"id": "b", "type": "Real"})"), R"(objects[1].type: "Real" derives from no core type)"},
        {WithObjects(R"(, {"id": "a", "type": "Box"})"), R"(objects[1].id: another object has the id "a")"},
        {WithObjects(R"(, {"id": "b", "type": "Use", "parent": "z", "of": "a"})"),
         R"(objects[1].parent: unknown object "z")"},
        {WithObjects(R"(, {"id": "b", "type": "Use", "parent": "a", "of": "b"})"),
         R"(objects[1].of: "b" is no reference)"},
        {WithObjects(R"(, {"id": "b", "type": "Box", "extensions": ["Use"]})"),
         "objects[1].extensions[0]: \"Use\" is no extension"},
        {WithObjects(R"(, {"id": "b", "type": "Box", "values": {"Depth": 1}})"),
         "objects[1].values.Depth: the object has no such"},
        {WithObjects(R"(, {"id": "b", "type": "Box", "values": {"Width": "3 kg"}})"),
         "objects[1].values.Width: \"3 kg\" is no value"},
        {WithObjects(R"(, {"id": "b", "type": "Box", "values": {"Width": " 0.5"}})"),
         R"(objects[1].values.Width: " 0.5" has no unit)"},
        {WithAttribute(R"({"name": "W", "type": "Length", "default": "40"})"),
         R"(types[0].attributes[0].default: "40" has no unit)"},
        {WithAttribute(R"({"name": "W", "type": "Length", "list": true, "default": ["4 mm", "5"]})"),
         R"(types[0].attributes[0].default[1]: "5" has no unit)"},
        {WithAttribute(R"({"name": "W", "type": "Length", "authorizedValues": ["1 mm", "2"]})"),
         R"(types[0].attributes[0].authorizedValues[1]: "2" has no unit)"},
        {WithAttribute(R"({"name": "W", "type": "Length", "labels": {"1 mm": "fine", "2": "coarse"}})"),
         R"(types[0].attributes[0].labels.2: "2" has no unit)"},
        {WithObjects("", R"(, "searchResults": ["a", "z"])"), R"(searchResults[1]: unknown object "z")"},
    };
    // One path serves all the faults, so the check at the end covers every refused start at once.
    const ZYNUnicodeString store = Home().Path() + "/store.db";
    for (const auto& [content, fault] : faults) {
        const ZYNUnicodeString data = Home().Write("data.json", content);
        EXPECT_THAT([&] { Start({"--data", data, "--store", store}); }, RefusedWith(data + ": " + fault));
    }
    EXPECT_THAT([&] { Start({"--data", "gone.json", "--store", store}); },
                RefusedWith("gone.json: the file does not exist"));
    EXPECT_FALSE(std::filesystem::exists(store.View()));
}

TEST_F(HostTest, AnUnknownOptionOrIdLeavesTheStoreUntouched)
{
    const ZYNUnicodeString store = Home().Path() + "/store.db";
    // "--stor" is the beginning of a known option, and abbreviations are refused like any other
    // unknown name.
    EXPECT_THAT([&] { Start({"--store", store, "--stor", "x"}); }, RefusedWith(R"(unknown option "--stor")"));
    // The option that follows is not taken as the user's name.
    EXPECT_THAT([&] { Start({"--user", "--store", store}); }, RefusedWith("--user needs its NAME"));
    EXPECT_THAT([&] { Start({"--store", store, "plates.json"}); }, RefusedWith(R"(unexpected argument "plates.json")"));
    EXPECT_THAT([&] { Start({"--store", store, "--select", "anvil"}); }, RefusedWith(R"(unknown object "anvil")"));
    EXPECT_FALSE(std::filesystem::exists(store.View()));

    Start({"--store=" + store});
    World::Create({.id = "anvil", .type = "Part", .values = {{"Name", "Anvil"}}});
    // The host must have let go of the store before its bytes are read for the comparison.
    Stop();
    const std::optional<std::string> before = ZYNReadFile(ZYNFilePath(store));
    EXPECT_THAT([&] { Start({"--store", store, "--select", "tongs"}); }, RefusedWith(R"(unknown object "tongs")"));
    EXPECT_TRUE(ZYNReadFile(ZYNFilePath(store)) == before);

    // The same selection was refused above, before the store held an anvil.
    Start({"--store", store, "--select", "anvil"});
    EXPECT_THAT(SelectedIn("SearchResults"), ElementsAre("Anvil"));
}

TEST_F(HostTest, AStoreThatDoesNotFitIsRefusedByName)
{
    const ZYNUnicodeString letter = Home().Write("letter.txt", std::string(200, 'x'));
    EXPECT_THAT([&] { Start({"--store", letter}); }, RefusedWith(letter));

    const ZYNUnicodeString store = Home().Path() + "/store.db";
    const ZYNUnicodeString data = Home().Write("boxes.json", WithObjects("", R"(, "productTree": ["a"])"));
    Start({"--data", data, "--store", store});
    // The store now holds a "Box", a type that boxes.json defines, and this start does not name
    // that data file.
    EXPECT_THAT([&] { Start({"--store", store}); }, RefusedWith(store));
}

TEST_F(HostTest, AMagnitudeIsATextWithItsUnitOrANumberInBaseUnits)
{
    const std::string types = R"({"types": [{"name": "Box", "parent": "QELReference", "attributes": [
        {"name": "Width", "type": "Length", "unit": "mm", "default": 0.04},
        {"name": "Holes", "type": "Length", "list": true}]}],)";
    const std::string objects = R"("objects": [
        {"id": "a", "type": "Box", "values": {"Width": 0.5, "Holes": ["9 mm", 0.005]}},
        {"id": "b", "type": "Box", "values": {"Width": "0.5 m", "Holes": "4 mm"}}],
        "searchResults": ["a", "b"]})";
    Start({"--data", Home().Write("boxes.json", types + objects)});

    // A bare number is in base units even where the attribute's unit is mm: 0.5 stays 0.5 and does
    // not become 0.0005. The text "0.5 m" gives the same value.
    EXPECT_EQ(World::Stored("a", "Width"), ZYNDatum(0.5));
    // A list may mix both forms: "9 mm" is converted to 0.009, and 0.005 is kept as it is.
    EXPECT_EQ(World::Stored("a", "Holes"), ZYNDatum(ZYNDatumList{0.009, 0.005}));
    EXPECT_EQ(World::Stored("b", "Width"), ZYNDatum(0.5));
    // A single value for a list attribute becomes a list of one: "4 mm" gives {0.004}.
    EXPECT_EQ(World::Stored("b", "Holes"), ZYNDatum(ZYNDatumList{0.004}));
    EXPECT_EQ(World::TypeNamed("Box")->FindAttribute("Width")->GetDefaultValue(), ZYNDatum(0.04));
}

TEST_F(HostTest, EachDataFileHasADefaultStoreOfItsOwn)
{
    // Starting without a data file first shows that the next start does not pick up the default
    // store of this one.
    Start();
    const std::string box = R"(, {"id": "b", "type": "Box", "values": {"Width": "9 mm"}, "facts": {"Embedded": true}})";
    Start({"--data", Home().Write("boxes.json", WithObjects(box, R"(, "searchResults": ["b"])"))});

    EXPECT_THAT(RowsOf("SearchResults"), ElementsAre("b | Box"));
    EXPECT_EQ(World::Stored("b", "Width"), ZYNDatum(0.009));
    EXPECT_TRUE(World::Navigate("b")->Is(ZYNPLMFact::kEmbedded));
    EXPECT_TRUE(std::filesystem::exists((Home().Path() + "/data/Brindlemark/boxes.db").View()));
}

TEST_F(HostTest, AStartWhoseObjectsTheStoreCannotKeepSaysSoAndALaterStartStoresThem)
{
    // Laid out and empty, as a host leaves it that could not fill it.
    const ZYNUnicodeString store = Home().Path() + "/store.db";
    ASSERT_TRUE(ZYNPLMStore::Open(store));
    UseOlderJournal(store);
    // Opens the store anew at each call, so no connection of the test stays behind to disturb the
    // next start.
    const auto storedIds = [&] { return ZYNPLMStore::Open(store).Require()->ListObjects().Require(); };

    // Another program reads the store: in the older journal mode, where a commit waits for it, then, once an open
    // that had the store to itself switched it to the log, on a full disk.
    for (const bool diskIsFull : {false, true}) {
        {
            // The reader opens the store before the disk fills up, and the scope ends both before
            // the ids are listed.
            const StoreReader reader(store);
            std::optional<FullDisk> full;
            if (diskIsFull)
                full.emplace();
            EXPECT_THAT([&] { Start({"--store", store}); },
                        RefusedWith("the objects of hand-winch.json cannot be stored now, and a later start stores "
                                    "them: The store " +
                                    store + (diskIsFull ? " failed" : " is in use by another program")))
                << diskIsFull;
        }
        EXPECT_TRUE(storedIds().IsEmpty()) << diskIsFull;
    }

    Start({"--store", store});
    EXPECT_THAT(RowsOf("ProductTree"), Contains(StartsWith("Hand winch")));
    EXPECT_TRUE(storedIds().Contains("winch"));
}

/// The objects of the data file are as good as stored where another host stored them first, whatever kept this one from
/// storing them.
TEST_F(HostTest, AStartThatAnotherHostForestalledShowsWhatThatHostStored)
{
    const ZYNUnicodeString stored = Home().Path() + "/stored.db";
    Start({"--store", stored});
    Stop();
    const ZYNUnicodeString store = Home().Path() + "/store.db";
    ASSERT_TRUE(ZYNPLMStore::Open(store));

    {
        // Must outlive the start: it holds the lock again after its commit, so the host under test
        // gets no chance to write and can only show the other's objects.
        const ForestallingHost other(store, stored);
        ASSERT_NO_THROW(Start({"--store", store}));
    }
    EXPECT_THAT(RowsOf("ProductTree"), Contains(StartsWith("Hand winch")));
    // Equal lists show that the start neither added an object nor lost one.
    EXPECT_EQ(ZYNPLMStore::Open(store).Require()->ListObjects().Require(),
              ZYNPLMStore::Open(stored).Require()->ListObjects().Require());
}

/// A first start on a disk too full to lay the store out, or to read it once laid out, says why once, and that a later
/// start stores the objects, which it does.
TEST_F(HostTest, AFirstStartThatCannotLayTheStoreOutSaysSoOnceAndALaterStartFillsIt)
{
    struct Disk
    {
        const char* name;
        // A shared_ptr<void> can hold either kind of full disk and still destroys it as its real
        // type, which ends the shortage.
        std::shared_ptr<void> (*fill)();
        const char* failure;
    };
    const Disk disks[] = {
        {"no file can grow", [] { return std::shared_ptr<void>(std::make_shared<FullDisk>()); },
         " failed: disk I/O error."},
        {"no room for the log's index",
         [] { return std::shared_ptr<void>(std::make_shared<FullDiskForTheLogIndex>()); },
         " cannot be written: database or disk is full."},
    };
    for (const Disk& disk : disks) {
        SCOPED_TRACE(disk.name);
        // A store for each disk, so that the second round is a first start too.
        const ZYNUnicodeString store = Home().Path() + "/" + disk.name + ".db";
        {
            const std::shared_ptr<void> full = disk.fill();
            // StrEq compares the whole message, so a reason given twice would fail here, where a
            // substring match would let it pass.
            EXPECT_THAT([&] { Start({"--store", store}); },
                        ThrowsMessage<std::runtime_error>(StrEq(
                            ("the objects of hand-winch.json cannot be stored now, and a later start stores them: "
                             "The store " +
                             store + disk.failure)
                                .CStr())));
        }
        Start({"--store", store});
        EXPECT_THAT(RowsOf("ProductTree"), Contains(StartsWith("Hand winch")));
    }
}
