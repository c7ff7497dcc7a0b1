#pragma once

#include "server/Records.h"

#include <filesystem>
#include <memory>

namespace server {

/// SQL that stands in the source as a literal, so that no outside text can become part of it.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// One SQLite file. Values are bound to "?" or "?N" and come back as records keyed by column name, so a query with
/// the right `AS` names is a reply already. A null column is left out; a record or array is stored as a blob and
/// comes back as it was. Every failure throws.
class Database {
public:
    using Values = std::initializer_list<ServerValue>;

    /// ":memory:" gives a database without a file.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs several statements without values: an area's `CREATE TABLE IF NOT EXISTS`.
    void define(Sql schema);

    /// Returns how many rows were changed.
    int run(Sql sql, Values values = {});
    /// Returns the new row's id.
    int insert(Sql sql, Values values = {});
    /// Every row, each a record.
    ServerArray rows(Sql sql, Values values = {});
    std::optional<ServerObject> row(Sql sql, Values values = {});
    /// The first column of the first row, of type `None` without one.
    ServerValue value(Sql sql, Values values = {});
    /// The first column of every row.
    std::vector<int> ints(Sql sql, Values values = {});

    void begin();
    void commit();
    /// Does nothing outside a transaction.
    void rollBack();

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace server
