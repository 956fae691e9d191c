/*
 * Wraps a SQLite connection, its prepared statements and its transactions, and turns SQLite's
 * result codes into raised PLM errors. A query borrows a cached statement from the database, binds
 * its parameters in order, steps through the rows, and resets the statement when it ends.
 * Transactions run their own statements through the same path, except when they roll back.
 * Statements and transactions refer to the database, so it must outlive them.
 */
#include "platform/plm/Sql.h"

#include <sqlite3.h>

#include <cerrno>

namespace {

/// How long another process may keep the database to itself before we give up.
constexpr int kPatienceInMilliseconds = 5000;
/// The bits of an extended result code that give its primary one.
constexpr int kPrimaryResult = 0xff;

const char* KeyOf(int iResult)
{
    switch (iResult) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return ZYNPLMErrorKey::kNotAStore;
    case SQLITE_CANTOPEN: return ZYNPLMErrorKey::kCannotOpen;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_FULL: return ZYNPLMErrorKey::kCannotWrite;
    case SQLITE_BUSY: return ZYNPLMErrorKey::kBusy;
    default: return ZYNPLMErrorKey::kStoreFailed;
    }
}

/// A relative path gets a folder, so that SQLite takes none for a URI or for one of its special names.
ZYNUnicodeString FileNameOf(const ZYNUnicodeString& iPath)
{
    if (iPath.IsEmpty())
        return ":memory:";
    // For example, "file:a.db" becomes "./file:a.db", which is an ordinary file name.
    return iPath.StartsWith("/") ? iPath : "./" + iPath;
}

} // namespace

// Queries with the same literal share one statement, so one must end before the next begins, or
// they would move each other's cursor.
ZYNSqlQuery::ZYNSqlQuery(ZYNSql iSql, ZYNSqlDatabase& ioDatabase)
    : _database(ioDatabase), _statement(ioDatabase.Prepare(iSql))
{}

ZYNSqlQuery::~ZYNSqlQuery()
{
    // Resetting ends the read, which could otherwise hold its lock. The result is ignored because
    // it only repeats a failure of the last step.
    sqlite3_reset(_statement);
}

void ZYNSqlQuery::Bind(std::string_view iText)
{
    const char* const text = iText.empty() ? "" : iText.data(); // a null pointer would bind NULL
    // SQLite counts parameters from 1, hence the increment first. It copies the text, so the
    // caller's buffer may go before the query runs.
    _database.Check(sqlite3_bind_text64(_statement, ++_bound, text, iText.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void ZYNSqlQuery::Bind(std::int64_t iInteger)
{
    _database.Check(sqlite3_bind_int64(_statement, ++_bound, iInteger));
}

void ZYNSqlQuery::BindReal(double iReal)
{
    _database.Check(sqlite3_bind_double(_statement, ++_bound, iReal));
}

void ZYNSqlQuery::BindNull()
{
    _database.Check(sqlite3_bind_null(_statement, ++_bound));
}

bool ZYNSqlQuery::Next()
{
    const int result = sqlite3_step(_statement);
    _database.Check(result);
    return result == SQLITE_ROW;
}

ZYNUnicodeString ZYNSqlQuery::Text(int iColumn) const
{
    // The text is fetched before its size, so that the bytes counted are those of the UTF-8 form.
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, iColumn));
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, iColumn)));
}

std::int64_t ZYNSqlQuery::Integer(int iColumn) const
{
    return sqlite3_column_int64(_statement, iColumn);
}

double ZYNSqlQuery::Real(int iColumn) const
{
    return sqlite3_column_double(_statement, iColumn);
}

ZYNSqlDatabase::ZYNSqlDatabase(ZYNUnicodeString iPath) : _path(std::move(iPath))
{
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(FileNameOf(_path).CStr(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check, since SQLite usually hands out a connection even when opening fails,
    // and that one must be closed too.
    _connection.reset(connection);
    Check(result);
    // SQLite falls back on reading a file that it may not write.
    Check(sqlite3_db_readonly(connection, "main") == 1 ? SQLITE_READONLY : SQLITE_OK);
    Check(sqlite3_busy_timeout(connection, kPatienceInMilliseconds));
}

bool ZYNSqlDatabase::IsInTransaction() const
{
    return sqlite3_get_autocommit(_connection.get()) == 0;
}

void ZYNSqlDatabase::RunScript(ZYNSql iSql)
{
    Check(sqlite3_exec(_connection.get(), iSql.text, nullptr, nullptr, nullptr));
}

void ZYNSqlDatabase::TryRun(ZYNSql iSql)
{
    sqlite3* const connection = _connection.get();
    sqlite3_busy_timeout(connection, 0);
    const int result = sqlite3_exec(connection, iSql.text, nullptr, nullptr, nullptr);
    // Restored before the check, which may throw and would leave the connection without patience.
    sqlite3_busy_timeout(connection, kPatienceInMilliseconds);
    if (result != SQLITE_BUSY)
        Check(result);
}

sqlite3_stmt* ZYNSqlDatabase::Prepare(ZYNSql iSql)
{
    // Keyed by the address of the literal, not its characters. A failed preparation leaves an
    // empty entry, which the next call tries again.
    auto& known = _statements[iSql.text];
    if (!known) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v3(_connection.get(), iSql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        known.reset(statement);
    }
    return known.get();
}

void ZYNSqlDatabase::Check(int iResult) const
{
    if (iResult == SQLITE_OK || iResult == SQLITE_ROW || iResult == SQLITE_DONE)
        return;
    // SQLite tells of a full disk as an error of the device where the index of the log cannot grow.
    const bool isFull = (iResult & kPrimaryResult) == SQLITE_IOERR && sqlite3_system_errno(_connection.get()) == ENOSPC;
    // A full disk reported as SQLITE_IOERR thus ends as kCannotWrite instead of kStoreFailed.
    const int result = isFull ? SQLITE_FULL : iResult;
    MakePLMError(KeyOf(result), {_path, sqlite3_errstr(result)})->raise();
}

void ZYNSqlDatabase::Closer::operator()(sqlite3* iConnection) const
{
    // Closing succeeds only once the statements are finalized; `_statements` is declared after
    // `_connection`, so it is destroyed first.
    sqlite3_close(iConnection);
}

void ZYNSqlDatabase::Closer::operator()(sqlite3_stmt* iStatement) const
{
    sqlite3_finalize(iStatement);
}

ZYNSqlTransaction::ZYNSqlTransaction(ZYNSqlDatabase& ioDatabase, Role iRole)
    : _database(ioDatabase), _isPart(!sqlite3_get_autocommit(ioDatabase._connection.get()))
{
    // Savepoints may nest under one name: SQLite takes the innermost.
    if (_isPart)
        _database.Run("SAVEPOINT part");
    else
        _database.Run(iRole == Role::Writer ? ZYNSql("BEGIN IMMEDIATE") : ZYNSql("BEGIN"));
}

ZYNSqlTransaction::~ZYNSqlTransaction()
{
    sqlite3* const connection = _database._connection.get();
    // SQLite may have undone the whole transaction already, after an error.
    if (_committed || sqlite3_get_autocommit(connection))
        return;
    // ROLLBACK TO leaves the savepoint open, so it is released as well. Errors are dropped, as a
    // destructor must not throw.
    if (_isPart)
        sqlite3_exec(connection, "ROLLBACK TO part; RELEASE part", nullptr, nullptr, nullptr);
    else
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void ZYNSqlTransaction::Commit()
{
    _database.Run(_isPart ? ZYNSql("RELEASE part") : ZYNSql("COMMIT"));
    // Set only after success, so a commit that throws is still rolled back by the destructor.
    _committed = true;
}
