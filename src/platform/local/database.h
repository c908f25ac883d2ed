// The SQLite file that the local services share. It opens on first use, and every error throws.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vellora::platform {

class Database {
 public:
  using Row = std::vector<std::string>;
  // Bound as texts of any bytes; a numeric column converts them.
  using Arguments = std::initializer_list<std::string_view>;

  explicit Database(std::filesystem::path file);

  // One statement, which is one transaction.
  std::vector<Row> Run(std::string_view sql, Arguments arguments = {});
  // The first column of the first row.
  std::optional<std::string> Value(std::string_view sql, Arguments arguments = {});

 private:
  sqlite3* Connection();

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace vellora::platform
