/*
 * Wraps one SQLite connection so that the stores can work with `ServerValue` records instead of
 * the C interface. Nearly all statements pass through `Connection::execute`, which fetches a
 * prepared statement, binds the values, steps through the rows and resets it; the public methods
 * differ in what they do with each row. Scripts of several statements go through `define`, which
 * bypasses the statement cache. SQLite's error results are turned into exceptions, so a caller
 * that opened a transaction has to call `rollBack` when one reaches it.
 */
#include "server/store/Database.h"

#include "platform/wire/Packing.h"

#include <functional>
#include <map>

#include <sqlite3.h>

namespace server {
namespace {

// Makes a C release function part of the pointer's type, so a `unique_ptr` can own a SQLite handle
// without storing a function pointer.
template <auto release>
struct Deleter {
    void operator()(auto* handle) const { release(handle); }
};

int bindValue(sqlite3_stmt* statement, int index, const ServerValue& value) {
    switch (value.type()) {
    case ServerValue::Type::None: return sqlite3_bind_null(statement, index);
    case ServerValue::Type::Bool: return sqlite3_bind_int(statement, index, value.asBool());
    case ServerValue::Type::Integer: return sqlite3_bind_int64(statement, index, value.asLong());
    case ServerValue::Type::Double: return sqlite3_bind_double(statement, index, value.asDouble());
    case ServerValue::Type::Text:
        return sqlite3_bind_text64(statement, index, value.asText().data(), value.asText().size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    default:
        // Records and arrays are packed into bytes. `SQLITE_TRANSIENT` makes SQLite copy them at
        // once, which is needed because `bytes` ends with this block while the statement runs
        // later.
        const std::string bytes = platform::pack(value);
        return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
}

// The view points into SQLite's own memory and holds until the statement is stepped or reset. The
// pointer is asked for before the size, the order SQLite advises. Taking the size from SQLite
// keeps zero bytes inside a text or blob.
std::string_view readBytes(sqlite3_stmt* statement, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

ServerValue readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return readBytes(statement, column);
    case SQLITE_BLOB: return platform::unpack(readBytes(statement, column));
    default: return {};
    }
}

ServerObject readRow(sqlite3_stmt* statement) {
    ServerObject row;
    // A null column gets no key, so readers can tell it from a stored 0 or an empty text.
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        if (sqlite3_column_type(statement, column) != SQLITE_NULL)
            row.put(sqlite3_column_name(statement, column), readColumn(statement, column));
    return row;
}

} // namespace

// The order of the members matters: `statements` comes after `handle` and is therefore destroyed
// first. `sqlite3_close` refuses to close a connection that still has unfinalized statements.
struct Database::Connection {
    std::unique_ptr<sqlite3, Deleter<sqlite3_close>> handle;
    /// Prepared once for each literal.
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Deleter<sqlite3_finalize>>> statements;

    void check(int result, int expected = SQLITE_OK) const {
        if (result != expected)
            throw std::runtime_error(std::string("Database error: ") + sqlite3_errmsg(handle.get()));
    }

    // The key is the literal's address, not its text. That holds because `Sql` can be made only at
    // compile time, so the pointer stays valid and its text never changes. If preparing fails, the
    // entry stays null and the next call tries again.
    sqlite3_stmt* prepare(Sql sql) {
        auto& statement = statements[sql.text];
        if (!statement) {
            sqlite3_stmt* prepared = nullptr;
            check(sqlite3_prepare_v2(handle.get(), sql.text, -1, &prepared, nullptr));
            statement.reset(prepared);
        }
        return statement.get();
    }

    void execute(Sql sql, Values values, const std::function<void(sqlite3_stmt*)>& onRow) {
        // The "deleter" only resets the statement, also when an exception leaves this method, so
        // the cached statement is ready for its next use. `onRow` must not run the same literal
        // again, as that would reset the statement in the middle of the loop.
        const std::unique_ptr<sqlite3_stmt, Deleter<sqlite3_reset>> statement(prepare(sql));
        // SQLite reports the highest parameter number: a query that uses ?1 twice and ?2 once
        // takes two values.
        if (sqlite3_bind_parameter_count(statement.get()) != static_cast<int>(values.size()))
            throw std::logic_error(std::string("Wrong number of values for: ") + sql.text);
        int index = 0;
        // Parameters are numbered from 1, hence the increment before use.
        for (const ServerValue& value : values)
            check(bindValue(statement.get(), ++index, value));

        int result = 0;
        while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
            onRow(statement.get());
        check(result, SQLITE_DONE);
    }
};

Database::Database(const std::filesystem::path& file) : connection_(std::make_unique<Connection>()) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    // SQLite can hand out a handle even when opening fails, so it is owned before the result is
    // looked at. The message uses the result code because the handle may be null.
    connection_->handle.reset(handle);
    if (result != SQLITE_OK)
        throw std::runtime_error("Cannot open " + file.string() + ": " + sqlite3_errstr(result));
    define(
        "PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

void Database::define(Sql schema) {
    connection_->check(sqlite3_exec(connection_->handle.get(), schema.text, nullptr, nullptr, nullptr));
}

// The count leaves out rows deleted by a cascade. After statements such as BEGIN it is still that
// of the last insert, update or delete.
int Database::run(Sql sql, Values values) {
    connection_->execute(sql, values, [](sqlite3_stmt*) {});
    return sqlite3_changes(connection_->handle.get());
}

int Database::insert(Sql sql, Values values) {
    run(sql, values);
    return static_cast<int>(sqlite3_last_insert_rowid(connection_->handle.get()));
}

ServerArray Database::rows(Sql sql, Values values) {
    ServerArray rows;
    connection_->execute(sql, values, [&](sqlite3_stmt* statement) { rows.add(readRow(statement)); });
    return rows;
}

// Reads all rows before taking the first, so a query that could match many should carry its own
// `LIMIT 1`.
std::optional<ServerObject> Database::row(Sql sql, Values values) {
    const ServerArray found = rows(sql, values);
    return found.empty() ? std::nullopt : std::optional(found.getObject(0));
}

ServerValue Database::value(Sql sql, Values values) {
    ServerArray column;
    connection_->execute(sql, values, [&](sqlite3_stmt* statement) { column.add(readColumn(statement, 0)); });
    return column.get(0);
}

std::vector<int> Database::ints(Sql sql, Values values) {
    std::vector<int> column;
    connection_->execute(sql, values,
                         [&](sqlite3_stmt* statement) { column.push_back(sqlite3_column_int(statement, 0)); });
    return column;
}

void Database::begin() {
    run("BEGIN");
}

void Database::commit() {
    run("COMMIT");
}

void Database::rollBack() {
    // SQLite ends the transaction by itself on some errors, such as a full disk. A ROLLBACK after
    // that would fail and hide the first error.
    if (!sqlite3_get_autocommit(connection_->handle.get()))
        run("ROLLBACK");
}

} // namespace server
