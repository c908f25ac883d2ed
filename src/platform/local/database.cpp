/*
 * Runs SQL on one SQLite file and returns rows as strings. The file is opened, and its tables
 * made, by the first call that needs it; Run does the binding and stepping, and Value takes a
 * single result from it. Failures of SQLite come out as exceptions with its own message.
 */
#include "platform/local/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <stdexcept>
#include <utility>

#include "engine/io/files.h"

namespace vellora::platform {
namespace {

// Another player's game may be writing to the same file.
constexpr int kBusyWaitMilliseconds = 2000;

// Run at each opening, so it must stay repeatable. A changed column here does not reach a table
// that already exists.
constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    salt TEXT NOT NULL, password_hash TEXT NOT NULL, score INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS records (owner TEXT PRIMARY KEY, record TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS objects (name TEXT PRIMARY KEY, content BLOB NOT NULL);
  CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, account INTEGER);
  CREATE TABLE IF NOT EXISTS scores (
    board TEXT, player TEXT, score INTEGER NOT NULL, PRIMARY KEY (board, player));
  CREATE TABLE IF NOT EXISTS progress (
    player TEXT, achievement TEXT, percent REAL NOT NULL, PRIMARY KEY (player, achievement));
)sql";

void Check(sqlite3* connection, int status, int wanted = SQLITE_OK) {
  if (status != wanted) throw std::runtime_error(sqlite3_errmsg(connection));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  // Numbers come out as their text, 42 as "42". NULL and an empty value both give an empty string,
  // so a caller cannot tell them apart.
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    row.push_back(bytes ? std::string(bytes, size) : std::string());
  }
  return row;
}

}  // namespace

Database::Database(std::filesystem::path file) : _file(std::move(file)), _connection(nullptr, sqlite3_close) {}

sqlite3* Database::Connection() {
  if (_connection) return _connection.get();
  Files::MakeFolders(_file.parent_path());
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(_file.c_str(), &opened);
  // SQLite usually gives a handle even when opening fails, and it must be closed; so it is owned
  // before the status is checked.
  decltype(_connection) connection(opened, sqlite3_close);
  Check(opened, status);
  // It holds every player's password hash; its journals take the same rights. Older versions made it readable to all.
  chmod(_file.c_str(), 0600);
  // Set before the schema runs, since that may already meet another game's lock.
  sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);
  Check(opened, sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
  // Kept only once all has worked; after a failure the next call starts again from the beginning.
  _connection = std::move(connection);
  return opened;
}

// Carries out one statement: SQLite compiles only the first in `sql`. Arguments fill the question
// marks in order, and the owner of the statement frees it on a throw too.
std::vector<Database::Row> Database::Run(std::string_view sql, Arguments arguments) {
  sqlite3* connection = Connection();
  sqlite3_stmt* prepared = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

  int position = 0;
  for (const std::string_view argument : arguments) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL, hence the "".
    // SQLITE_STATIC means that the bytes are not copied; they must live until the last step, and
    // the caller's arguments do.
    Check(connection, sqlite3_bind_text64(prepared, ++position, argument.empty() ? "" : argument.data(),
                                          argument.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  // Anything but DONE ends the loop as an error, such as a broken constraint or a lock held beyond
  // the wait; rows already read are then dropped.
  Check(connection, status, SQLITE_DONE);
  return rows;
}

std::optional<std::string> Database::Value(std::string_view sql, Arguments arguments) {
  std::vector<Row> rows = Run(sql, arguments);
  // Nothing means that no row matched; a row whose first column is NULL gives an empty string
  // instead.
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front().at(0));
}

}  // namespace vellora::platform
