#pragma once

#include "platform/plm/Errors.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
class ZYNSqlDatabase;

// The store's way to SQLite. Whatever fails throws a `ZYNErrorException` that says why.

/// The text of a statement. Only a literal is one, so a value can reach the database only as a bound parameter.
struct ZYNSql
{
    consteval ZYNSql(const char* iText) : text(iText) {}

    const char* text;
};

/// One run of a prepared statement.
class ZYNSqlQuery
{
public:
    template <class... Values>
    ZYNSqlQuery(ZYNSqlDatabase& ioDatabase, ZYNSql iSql, const Values&... iValues) : ZYNSqlQuery(iSql, ioDatabase)
    {
        (Bind(iValues), ...);
    }
    ~ZYNSqlQuery();

    ZYNSqlQuery(const ZYNSqlQuery&) = delete;
    ZYNSqlQuery& operator=(const ZYNSqlQuery&) = delete;

    /// Each binds the next parameter.
    void Bind(std::string_view iText);
    void Bind(std::int64_t iInteger);
    void BindReal(double iReal);
    void BindNull();

    /// Runs up to the next row; false when there is none.
    bool Next();
    /// The columns of that row count from 0.
    ZYNUnicodeString Text(int iColumn) const;
    std::int64_t Integer(int iColumn) const;
    double Real(int iColumn) const;

private:
    ZYNSqlQuery(ZYNSql iSql, ZYNSqlDatabase& ioDatabase);

    ZYNSqlDatabase& _database;
    sqlite3_stmt* _statement;
    int _bound = 0;
};

class ZYNSqlDatabase
{
public:
    /// The database in that file, created if need be; without a path, one in memory.
    explicit ZYNSqlDatabase(ZYNUnicodeString iPath = {});

    const ZYNUnicodeString& GetPath() const { return _path; }
    /// False also once SQLite has undone a transaction itself, after an error.
    bool IsInTransaction() const;

    template <class... Values>
    void Run(ZYNSql iSql, const Values&... iValues)
    {
        ZYNSqlQuery(*this, iSql, iValues...).Next();
    }

    /// The first column of the first row; 0 when there is none.
    template <class... Values>
    std::int64_t GetInteger(ZYNSql iSql, const Values&... iValues)
    {
        ZYNSqlQuery query(*this, iSql, iValues...);
        return query.Next() ? query.Integer(0) : 0;
    }

    /// Several statements, without parameters.
    void RunScript(ZYNSql iSql);
    /// A statement without parameters, run at once; nothing is done while another process keeps the database from it.
    void TryRun(ZYNSql iSql);

private:
    friend class ZYNSqlQuery;
    friend class ZYNSqlTransaction;

    struct Closer
    {
        void operator()(sqlite3* iConnection) const;
        void operator()(sqlite3_stmt* iStatement) const;
    };

    sqlite3_stmt* Prepare(ZYNSql iSql);
    void Check(int iResult) const;

    ZYNUnicodeString _path;
    std::unique_ptr<sqlite3, Closer> _connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> _statements;
};

/// Undone at the end of its scope unless it was committed. One that begins inside another is a part of it: undone
/// alone, or committed with it.
class [[nodiscard]] ZYNSqlTransaction
{
public:
    /// A writer keeps other writers out from the start, so what it checks still holds when it writes.
    enum class Role { Reader, Writer };

    ZYNSqlTransaction(ZYNSqlDatabase& ioDatabase, Role iRole);
    ~ZYNSqlTransaction();

    ZYNSqlTransaction(const ZYNSqlTransaction&) = delete;
    ZYNSqlTransaction& operator=(const ZYNSqlTransaction&) = delete;

    void Commit();

private:
    ZYNSqlDatabase& _database;
    bool _isPart;
    bool _committed = false;
};
