/*
 * Runs SQL over one Qt connection to SQLite or PostgreSQL, chosen by the form of the address. The
 * constructor opens the connection and sets up the session. Run looks the statement up by its
 * text, binds the parameters, executes it and copies the whole result into rows, while RunOnce
 * sends a text without keeping it. Errors that Qt reports surface as DatabaseError. A transaction
 * starts with Begin or BeginAlone, which differ in the lock they take on PostgreSQL, and ends with
 * Commit.
 */
#include "Backend/Service/Database.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QVariant>

#include <unordered_map>

namespace Backend {
namespace {

[[noreturn]] void Fail(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    throw DatabaseError(text.simplified().toStdString());
}

void Configure(QSqlDatabase& database, const QUrl& url) {
    if (!url.isValid()) {
        throw DatabaseError("the address is not a valid URL");
    }
    database.setHostName(url.host());
    // The port is -1 when the URL names none, which leaves the choice to the driver. The path
    // below loses its leading slash, so /game opens the database game.
    database.setPort(url.port());
    database.setUserName(url.userName());
    database.setPassword(url.password());
    database.setDatabaseName(url.path().mid(1));

    // Of two equal options the later one holds, so the URL may set its own time-out.
    QStringList options{"connect_timeout=10"};
    for (auto [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // Backslashes are doubled before quotes are escaped; the other way round, the backslash
        // added for a quote would itself be doubled. The value it's becomes 'it\'s'.
        options << name + "='" + value.replace('\\', "\\\\").replace('\'', "\\'") + "'";
    }
    database.setConnectOptions(options.join(';'));
}

QVariant ToVariant(const std::variant<std::int64_t, std::string_view>& parameter) {
    if (const auto* text = std::get_if<std::string_view>(&parameter)) {
        // A null string would be bound as NULL.
        return text->empty() ? QString("") : QString::fromUtf8(*text);
    }
    // The cast picks an overload: std::int64_t is long on some platforms, and QVariant has no
    // constructor for that.
    return static_cast<qlonglong>(std::get<std::int64_t>(parameter));
}

std::vector<Row> ReadRows(QSqlQuery& query) {
    std::vector<Row> rows;
    const int columns = query.record().count();
    while (query.next()) {
        auto& cells = rows.emplace_back().Cells;
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            const QVariant cell = query.value(column);
            // Cells that are not text are read as integers, so a query should select nothing but
            // these two kinds.
            if (cell.typeId() == QMetaType::QString) {
                cells.emplace_back(cell.toString().toStdString());
            } else {
                cells.emplace_back(static_cast<std::int64_t>(cell.toLongLong()));
            }
        }
    }
    // The loop ends in the same way after the last row and after a failure; only the error tells
    // them apart.
    if (query.lastError().isValid()) {
        Fail(query.lastError());
    }
    // The statement stays in the cache, so its result and any read lock are released now and not
    // at its next use.
    query.finish();
    return rows;
}

} // namespace

struct Database::Connection {
    explicit Connection(const char* driver) : Handle(QSqlDatabase::addDatabase(driver, Name)) {}

    ~Connection() {
        // Qt lets a connection go only when nothing refers to it any more.
        Statements.clear();
        Handle = {};
        QSqlDatabase::removeDatabase(Name);
    }

    // Returns the kept statement for this exact text, preparing it first if needed. A text that
    // fails to prepare is not kept. Values belong in parameters, since a text with values written
    // into it would add a new entry for each value. The reference stays valid as the map grows,
    // because an unordered_map does not move its elements.
    QSqlQuery& Prepared(const std::string& sql) {
        if (const auto kept = Statements.find(sql); kept != Statements.end()) {
            return kept->second;
        }
        QSqlQuery query(Handle);
        if (!query.prepare(QString::fromStdString(sql))) {
            Fail(query.lastError());
        }
        return Statements.emplace(sql, std::move(query)).first->second;
    }

    // Declared before Handle, whose initialiser uses it. Qt lists connections by name for the
    // whole process, and a random name keeps two Database objects apart.
    QString Name = QUuid::createUuid().toString();
    QSqlDatabase Handle;
    std::unordered_map<std::string, QSqlQuery> Statements;
};

Database::Database(const std::string& address)
    : _isPostgres(IsPostgres(address)), _connection(std::make_unique<Connection>(_isPostgres ? "QPSQL" : "QSQLITE")) {
    QSqlDatabase& handle = _connection->Handle;
    if (_isPostgres) {
        Configure(handle, QUrl(QString::fromStdString(address)));
    } else {
        // SQLite takes some bare names, the empty one among them, for databases that vanish on closing.
        handle.setDatabaseName(QDir::current().absoluteFilePath(QString::fromStdString(address)));
    }
    if (!handle.open()) {
        Fail(handle.lastError());
    }
    if (_isPostgres) {
        RunOnce("SET client_min_messages = warning");
    } else {
        RunOnce("PRAGMA journal_mode = WAL");
        // With a write-ahead log, FULL syncs the log at each commit, on which Commit's promise
        // rests. SQLite leaves foreign keys unenforced unless a connection turns them on.
        RunOnce("PRAGMA synchronous = FULL");
        RunOnce("PRAGMA foreign_keys = ON");
    }
}

Database::~Database() = default;

bool Database::IsPostgres(std::string_view address) {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

std::vector<Row> Database::Run(const std::string& sql, Parameters parameters) {
    QSqlQuery& query = _connection->Prepared(sql);
    int position = 0;
    for (const auto& parameter : parameters) {
        query.bindValue(position++, ToVariant(parameter));
    }
    if (!query.exec()) {
        Fail(query.lastError());
    }
    return ReadRows(query);
}

std::int64_t Database::Integer(const std::string& sql, Parameters parameters) {
    const auto rows = Run(sql, parameters);
    return rows.empty() ? 0 : rows.front().Integer(0);
}

void Database::RunOnce(const std::string& sql) {
    QSqlQuery query(_connection->Handle);
    if (!query.exec(QString::fromStdString(sql))) {
        Fail(query.lastError());
    }
}

void Database::Begin() {
    // Shared holders of the advisory lock run side by side, while BeginAlone asks for the same
    // number exclusively. PostgreSQL frees the lock when the transaction ends. On SQLite,
    // IMMEDIATE takes the write lock at the start, so a later write need not wait for it.
    RunOnce(_isPostgres ? "BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock_shared(8470)"
                        : "BEGIN IMMEDIATE");
}

void Database::BeginAlone() {
    RunOnce(_isPostgres ? "BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(8470)"
                        : "BEGIN IMMEDIATE");
}

void Database::Commit() {
    RunOnce("COMMIT");
}

bool Database::HoldsNoTables() {
    return Integer(_isPostgres ? "SELECT COUNT(*) FROM pg_tables WHERE schemaname = current_schema()"
                               : "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'") == 0;
}

std::string Database::ForUpdate() const {
    // A SQLite transaction holds the whole file.
    return _isPostgres ? " FOR UPDATE" : "";
}

std::string Database::SerialKey() const {
    // SQLite accepts AUTOINCREMENT only on a column typed INTEGER PRIMARY KEY, and then does not
    // reuse the keys of deleted rows.
    return _isPostgres ? "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
}

} // namespace Backend
