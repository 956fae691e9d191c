/*
 * Checks a store of objects kept in an SQLite file: exact values, stamps, reservations, relations,
 * refused files and writers that are killed. A write carries the stamp that a read gave and is
 * refused when the object has changed since, so most tests read, write and read again. Tests that
 * need the file connect to one path in a temporary folder, often anew for each step, so that the
 * data has to come from the file. The others use a store without a path. Raw SQLite calls play the
 * part of another program.
 */
#include "platform/plm/Store.h"

#include "tests/support/Environment.h"
#include "tests/support/World.h"

#include "platform/system/Files.h"
#include "platform/system/Runtime.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string MessageOf(const ZYNError_var& iError)
{
    // Without an error the text is "no error", so a check for a certain message fails readably
    // where a refusal was expected.
    return iError ? iError->GetNLSMessage().CStr() : "no error";
}

/// Runs a pragma `journal_mode` on the file as another program would; gives the mode that the file has then.
std::string JournalMode(const ZYNUnicodeString& iPath, const char* iPragma = "PRAGMA journal_mode")
{
    sqlite3* connection = nullptr;
    sqlite3_open(iPath.CStr(), &connection);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, iPragma, -1, &statement, nullptr);
    // A statement that could not be prepared stays null; stepping it is an error and not a row,
    // and the mode is then empty.
    const bool hasMode = sqlite3_step(statement) == SQLITE_ROW;
    // The text belongs to the statement, so it is copied before the statement is finalized.
    std::string mode = hasMode ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return mode;
}

/// Root may write any file, so it acts as nobody for the length of a scope.
class [[nodiscard]] Unprivileged
{
public:
    // Only the effective user changes. The real one stays root, which is what lets the destructor
    // change back. For any other user nothing changes.
    Unprivileged() { EXPECT_EQ(_user == 0 ? seteuid(kNobody) : 0, 0); }
    ~Unprivileged() { EXPECT_EQ(seteuid(_user), 0); }

private:
    static constexpr uid_t kNobody = 65534;
    // Initialised before the constructor's body runs, so it holds the user from before the change.
    uid_t _user = geteuid();
};

class StoreTest : public testing::Test
{
protected:
    std::unique_ptr<ZYNPLMStore> Connect() const
    {
        // A failed open is reported here with its message, and the caller gets null.
        auto store = ZYNPLMStore::Open(_path);
        EXPECT_TRUE(store) << MessageOf(store.error);
        return std::move(store.value);
    }

    static std::optional<std::string> Bytes(const ZYNUnicodeString& iPath) { return ZYNReadFile(ZYNFilePath(iPath)); }

    ZYNRuntime _runtime;
    TemporaryFolder _folder;
    // Built from the folder's path, so it has to be declared after the folder.
    ZYNUnicodeString _path = _folder.Path() + "/objects.store";
};

} // namespace

TEST_F(StoreTest, ValuesOfEveryKindComeBackExactly)
{
    // These are values that storage easily bends. 0.1 + 0.2 is 0.30000000000000004, which a
    // shorter text would lose; "a\0b" needs its length of 3, or it would end at the "a"; and a
    // name with a quote would break a statement it was pasted into.
    const ZYNPLMValues values = {
        {"sum", 0.1 + 0.2},
        {"tiny", 1e-25},
        {"whole real", 2.0},
        {"lowest", INT_MIN},
        {"highest", INT_MAX},
        {"no", false},
        {"late", ZYNTime(4'102'444'800)},
        {"early", ZYNTime(-1)},
        {"empty text", ""},
        {"digits", "007"},
        {"nul", ZYNUnicodeString(std::string("a\0b", 3))},
        {"'); DROP TABLE value; --", "it's \"quoted\"\n\n\r\n\U0001F529 "},
        {"empty list", ZYNDatumList()},
        {"list", ZYNDatumList{"a", "", ZYNDatum(), 1, 1.0, "a"}},
    };
    ASSERT_TRUE(Connect()->Create({{.id = "created", .values = values}, {.id = "it's written"}}));
    // The same values take two ways in: with the creation, and by a write to an object created
    // without any.
    const ZYNPLMCEStamp stamp = Connect()->Read("it's written").value.stamp;
    ASSERT_TRUE(Connect()->Write({{.id = "it's written", .stamp = stamp, .values = values}}, "alice"));

    EXPECT_EQ(Connect()->Read("created").value.values, values);
    EXPECT_EQ(Connect()->Read("it's written").value.values, values);
}

TEST_F(StoreTest, AWriteReplacesWholeValuesAndLeavesTheOthers)
{
    ZYNPLMStore store;
    ASSERT_TRUE(store.Create({{.id = "a", .values = {{"list", ZYNDatumList{1, 2, 3}}, {"gone", 1}, {"kept", 2}}}}));
    const ZYNPLMCEStamp stamp = store.Read("a").value.stamp;

    // Two changes to one object under one stamp: the first does not make the second stale, and
    // both report the stamp that the object ends up with. The list 1, 2, 3 becomes 9 alone, with
    // no old element left behind, and an unset value removes "gone".
    const auto stamps = store.Write({{"a", stamp, {{"list", ZYNDatumList{9}}}}, {"a", stamp, {{"gone", {}}}}}, "alice");

    const ZYNPLMRecord record = store.Read("a").value;
    EXPECT_EQ(record.values, (ZYNPLMValues{{"list", ZYNDatumList{9}}, {"kept", 2}}));
    EXPECT_NE(record.stamp, stamp);
    EXPECT_THAT(stamps.value, ElementsAre(record.stamp, record.stamp));
}

TEST_F(StoreTest, OfTwoWritersWithOneStampTheSecondIsRefusedAndChangesNothing)
{
    const auto first = Connect();
    const auto second = Connect();
    ASSERT_TRUE(first->Create({{.id = "a"}, {.id = "b"}}));
    const ZYNPLMCEStamp stamp = second->Read("a").value.stamp;
    ASSERT_TRUE(first->Write({{"a", stamp, {{"x", 1}}}}, "alice"));
    const auto before = Bytes(_path);

    // The change to "b" is good and comes first, but the stale one to "a" refuses the write as a
    // whole.
    const auto refused =
        second->Write({{"b", second->Read("b").value.stamp, {{"x", 2}}}, {"a", stamp, {{"x", 2}}}}, "bob");

    EXPECT_THAT(MessageOf(refused.error), HasSubstr("\"a\" has been changed since it was read"));
    // A default stamp does not match "b" either: a change needs the stamp of a read.
    EXPECT_FALSE(second->Write({{"b", ZYNPLMCEStamp(), {{"x", 2}}}}, "bob"));
    EXPECT_EQ(Bytes(_path), before);
    // After a new read the same writer gets through, so a refusal asks for no more than reading
    // again.
    EXPECT_TRUE(second->Write({{"a", second->Read("a").value.stamp, {{"x", 2}}}}, "bob"));
}

TEST_F(StoreTest, WritingTheStoredValuesLeavesTheStampButNotItsCheck)
{
    ZYNPLMStore store;
    ASSERT_TRUE(store.Create({{.id = "a", .values = {{"list", ZYNDatumList{1, 2}}, {"x", 1}}}, {.id = "b"}}));
    const ZYNPLMCEStamp stamp = store.Read("a").value.stamp;

    const auto same = store.Write({{"a", stamp, {{"list", ZYNDatumList{1, 2}}, {"x", 1}, {"unset", {}}}},
                                   {"b", store.Read("b").value.stamp, {{"x", 1}}}},
                                  "alice");
    // "a" is given what it already holds, and removing a value it never had counts as no change,
    // so it keeps its stamp. "b" gets a new one from the same call.
    EXPECT_THAT(same.value, ElementsAre(stamp, store.Read("b").value.stamp));
    EXPECT_EQ(store.Read("a").value.stamp, stamp);
    EXPECT_NE(store.Read("b").value.stamp, stamp);

    // Another user's edit under the stamp that both read is not stale; then the first user's is.
    const auto changed = store.Write({{"a", stamp, {{"x", 1}}}, {"a", stamp, {{"x", 2}}}}, "bob");
    // The first change writes x as it was and the second makes it 2; both report the one final
    // stamp.
    EXPECT_THAT(changed.value, ElementsAre(store.Read("a").value.stamp, store.Read("a").value.stamp));
    EXPECT_NE(store.Read("a").value.stamp, stamp);
    // x is 2 already, so this would change nothing, and still it is refused: the stamp is checked
    // whatever the values are.
    EXPECT_FALSE(store.Write({{"a", stamp, {{"x", 2}}}}, "alice"));
}

TEST_F(StoreTest, AReservationStopsEveryOtherUser)
{
    ZYNPLMStore store;
    ASSERT_TRUE(store.Create({{.id = "a"}}));
    const ZYNList<ZYNPLMChange> change{{"a", store.Read("a").value.stamp, {{"x", 1}}}};
    // SetReserved gives an error or nothing, so false means that it worked. The results of Write
    // and Create read the other way round.
    ASSERT_FALSE(store.SetReserved("a", "Bob", true));

    EXPECT_EQ(MessageOf(store.Write(change, "alice").error), "\"a\" is reserved by Bob.");
    EXPECT_TRUE(store.SetReserved("a", "alice", true));
    // Another user can neither take the reservation over nor lift it.
    EXPECT_TRUE(store.SetReserved("a", "alice", false));
    // "BOB" and "bob" pass for "Bob", so user names are compared without regard to case, while the
    // message keeps the name as it was given.
    EXPECT_TRUE(store.Write(change, "BOB"));
    EXPECT_FALSE(store.SetReserved("a", "bob", false));
    EXPECT_EQ(store.Read("a").value.reservedBy, "");
}

TEST_F(StoreTest, KeepsRelationsVersionsAndFacts)
{
    ZYNPLMStore store;
    // "i" names an owner and a reference that come later in the same list, so relations may point
    // forward within one creation.
    const auto ids = store.Create({{.id = "i", .owner = "v1", .reference = "v2"},
                                   {.id = "v1", .extensions = {"Z", "A"}, .version = {"f", "A", "1"}},
                                   {.id = "v2", .version = {"f", "B", "1"}, .facts = {{"Scale", 2}}},
                                   {.id = "Bolt-5"},
                                   {.type = "Bolt"}});
    ASSERT_TRUE(ids);
    ASSERT_FALSE(store.SetFact("v1", "Embedded", true));

    // The last object has only a type. Its id is made from the type and the number after the
    // highest in use: "Bolt-5" gives "Bolt-6".
    EXPECT_EQ(ids.value[5], "Bolt-6");
    EXPECT_EQ(store.ListObjects().value, ids.value);
    EXPECT_THAT(store.Read("v1").value.extensions, ElementsAre("Z", "A"));
    EXPECT_EQ(store.Read("i").value.reference, "v2");
    EXPECT_THAT(store.ListAggregated("v1").value, ElementsAre("i"));
    // The two share "f", the first part of their version, so asking for either lists both. An
    // object without a version is listed alone.
    EXPECT_THAT(store.ListVersions("v2").value, ElementsAre("v1", "v2"));
    EXPECT_THAT(store.ListVersions("i").value, ElementsAre("i"));
    EXPECT_EQ(store.GetFact("v1", "Embedded").value, true);
    EXPECT_EQ(store.GetFact("v2", "Scale").value, 2);
    // A fact that was never set is read without an error, as an unset value. Facts are also kept
    // apart from the values, which stay empty here.
    EXPECT_FALSE(store.GetFact("v2", "Embedded").value.IsSet());
    EXPECT_TRUE(store.Read("v2").value.values.empty());
}

TEST_F(StoreTest, CreatesAllObjectsOrNone)
{
    ZYNPLMStore store;

    // In each call the first object is good and the second fails, by a repeated id or an unknown
    // owner. The empty list at the end shows that the good one was not kept.
    EXPECT_THAT(MessageOf(store.Create({{.id = "a"}, {.id = "a"}}).error), HasSubstr("already has an object \"a\""));
    EXPECT_THAT(MessageOf(store.Create({{.id = "a"}, {.id = "b", .owner = "c"}}).error), HasSubstr("\"c\" is not in"));
    EXPECT_TRUE(store.ListObjects().value.IsEmpty());
}

TEST_F(StoreTest, AFileThatIsNoStoreIsRefusedAndLeftAsItWas)
{
    sqlite3* foreign = nullptr;
    sqlite3_open(_path.CStr(), &foreign);
    // This makes a proper SQLite file with a table of its own, so being a database is not enough
    // to be taken for a store.
    sqlite3_exec(foreign, "CREATE TABLE recipes (name)", nullptr, nullptr, nullptr);
    sqlite3_close(foreign);

    for (const ZYNUnicodeString& path :
         {_path, _folder.Write("letter", std::string(5000, 'x')), _folder.Write("newline", "\n")}) {
        const auto before = Bytes(path);
        EXPECT_THAT(MessageOf(ZYNPLMStore::Open(path).error), HasSubstr((path + " is not a Brindlemark store").CStr()));
        EXPECT_EQ(Bytes(path), before);
    }
    // Here there is no file to judge, only a folder and a path through a missing one, so the
    // message is another.
    for (const ZYNUnicodeString& path : {_folder.Path(), _folder.Path() + "/nowhere/objects.store"})
        EXPECT_THAT(MessageOf(ZYNPLMStore::Open(path).error), HasSubstr("cannot be opened"));
}

TEST_F(StoreTest, AStoreThatCannotBeWrittenSaysSoAndIsLeftAsItWas)
{
    ASSERT_TRUE(Connect()->Create({{.id = "a"}}));
    const auto before = Bytes(_path);
    // The folder can still be entered and read, but no file can be created in it.
    ASSERT_EQ(chmod(_folder.Path().CStr(), 0555), 0);
    // The messages are read now, as nobody may be kept out of the folders above the project.
    ASSERT_FALSE(MakePLMError(ZYNPLMErrorKey::kCannotWrite)->GetNLSMessage().IsEmpty());

    // The file itself, then only the folder, where the journal of a write goes.
    for (const mode_t mode : {0444u, 0666u}) {
        ASSERT_EQ(chmod(_path.CStr(), mode), 0);
        ZYNError_var error;
        {
            // The scope ends before the checks, so the file is read, and its mode is changed in
            // the next round, as the user who made it.
            const Unprivileged unprivileged;
            const auto store = ZYNPLMStore::Open(_path);
            // The refusal may come from the opening or only from the first write; either will do.
            error = store ? store.value->Create({{.id = "b"}}).error : store.error;
        }
        EXPECT_THAT(MessageOf(error), HasSubstr("cannot be written"));
        EXPECT_EQ(Bytes(_path), before);
    }
    // The folder needs its write permission back so that its content can be removed.
    chmod(_folder.Path().CStr(), 0700);
}

TEST_F(StoreTest, AStoreOfTheOlderJournalOpensAtOnceWhileAnotherProgramReadsAndTakesTheLogAtALaterOpen)
{
    ASSERT_TRUE(Connect()->Create({{.id = "a"}}));
    // A store is normally in "wal" mode, so the older kind has to be made by hand.
    ASSERT_EQ(JournalMode(_path, "PRAGMA journal_mode = DELETE"), "delete");

    std::unique_ptr<ZYNPLMStore> store;
    {
        const StoreReader reader(_path);
        const auto start = std::chrono::steady_clock::now();
        // The change to the log needs the file to itself, which the reader prevents. Opening must
        // then go on with the older journal and not wait, hence the limit of one second.
        store = Connect();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->Read("a"));
    }
    // Only now: with the older journal, a commit waits for the reader.
    EXPECT_TRUE(store->Write({{"a", store->Read("a").value.stamp, {{"x", 1}}}}, "alice"));
    EXPECT_EQ(JournalMode(_path), "delete");
    // The mode was left alone for as long as this store was open. It has to be closed so that the
    // next Connect is a new open, which finds no reader and switches to "wal".
    store.reset();

    EXPECT_EQ(Connect()->Read("a").value.values, (ZYNPLMValues{{"x", 1}}));
    EXPECT_EQ(JournalMode(_path), "wal");
}

TEST_F(StoreTest, ABlankFileThatAKilledProgramBeganToWriteOpensAsANewStoreAtTheFirstTry)
{
    _folder.Write("objects.store", "");
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
        // With a cache of one page, the transaction's pages spill into the file before any commit.
        sqlite3* connection = nullptr;
        sqlite3_open(_path.CStr(), &connection);
        sqlite3_exec(connection,
                     "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN; CREATE TABLE recipes (name); "
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                     "INSERT INTO recipes SELECT randomblob(500) FROM n",
                     nullptr, nullptr, nullptr);
        // A kill leaves no chance to roll back or close. The 1000 rows of 500 bytes far exceed the
        // one-page cache, so half-written pages and their journal stay behind.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Confirms that the file really was left in that state; without spilled pages and a journal
    // the rest would prove nothing.
    ASSERT_FALSE(Bytes(_path).value().empty());
    ASSERT_TRUE(Bytes(_path + "-journal"));

    // SQLite has to undo the unfinished pages from the journal first. Only then is the file blank
    // again and fit to become a new store.
    const auto store = Connect();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Create({{.id = "a"}}));
    EXPECT_THAT(Connect()->ListObjects().value, ElementsAre("a"));
}

TEST_F(StoreTest, AWriterThatIsKilledLeavesTheObjectWhollyOldOrWhollyNew)
{
    // Puts the text of one stamp into 200 values, so a mixture of two writes would show as values
    // that disagree.
    const auto generation = [](const ZYNPLMCEStamp& iStamp) {
        ZYNPLMValues values;
        for (int i = 0; i < 200; ++i)
            values[std::to_string(i)] = iStamp.Stream();
        return values;
    };
    // A new object's stamp counts 1, so the values name the stamp of their own record from the
    // start.
    ASSERT_TRUE(Connect()->Create({{.id = "a", .values = generation(ZYNPLMCEStamp(1))}}));

    for (unsigned round = 0; round < 10; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            // The child opens its own connection after the fork, since an SQLite connection may
            // not be carried across one. It writes without end until it is killed.
            for (const auto store = Connect();;) {
                // The next stamp counts one more than the present one, so the values foretell the
                // stamp that this write will give.
                const ZYNPLMCEStamp stamp = store->Read("a").value.stamp;
                if (!store->Write({{"a", stamp, generation(ZYNPLMCEStamp(stamp.GetCount() + 1))}}, "bob"))
                    _exit(1);
            }
        }
        // The wait grows from 20 to 47 milliseconds over the ten rounds, so the kill falls at
        // different points of a write.
        usleep(20'000 + 3'000 * round);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        // A child whose write was refused leaves by _exit(1), which skips the cleanup it inherited
        // from the test, and fails here as it was not ended by a signal.
        ASSERT_TRUE(WIFSIGNALED(status));

        const ZYNPLMRecord record = Connect()->Read("a").value;
        // Which write came last is unknown, but the values must be those that belong to the stamp
        // read with them.
        ASSERT_EQ(record.values, generation(record.stamp));
    }
}
