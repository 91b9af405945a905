#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Backend {

/// The database could not be opened or did not carry a statement out. The message never holds a password.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Row {
    std::int64_t Integer(std::size_t column) const { return std::get<std::int64_t>(Cells.at(column)); }
    const std::string& Text(std::size_t column) const { return std::get<std::string>(Cells.at(column)); }

    std::vector<std::variant<std::int64_t, std::string>> Cells;
};

/// One connection to SQLite or PostgreSQL, for use on the thread that made it.
/// All that the two spell differently is here; every other statement is written once for both.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// `address` is a file, which is created when missing, or a postgresql:// URL.
    explicit Database(const std::string& address);
    ~Database();

    static bool IsPostgres(std::string_view address);

    /// Runs a statement with `parameters` bound to its question marks. It is prepared once and kept.
    std::vector<Row> Run(const std::string& sql, Parameters parameters = {});
    /// Runs a query that yields one integer, or no row for 0.
    std::int64_t Integer(const std::string& sql, Parameters parameters = {});
    /// Runs a statement that cannot be prepared or is not worth keeping.
    void RunOnce(const std::string& sql);

    /// Begins a transaction that may run beside others, on this server or another.
    void Begin();
    /// Begins a transaction that waits for all others to end and keeps new ones waiting.
    void BeginAlone();
    /// Returns once the transaction is on disk.
    void Commit();

    /// Whether the database, or on PostgreSQL the schema in use, holds no tables yet.
    bool HoldsNoTables();

    /// The clause that keeps the selected rows from other transactions.
    std::string ForUpdate() const;
    /// The type of a primary key that the database counts up.
    std::string SerialKey() const;

private:
    struct Connection;

    bool _isPostgres;
    std::unique_ptr<Connection> _connection;
};

} // namespace Backend
