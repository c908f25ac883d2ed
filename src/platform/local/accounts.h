// The accounts in the services folder, and the token by which this player is known to them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellora::platform {

class Database;

struct Account {
  std::string id;
  std::string name;
};

class Accounts {
 public:
  Accounts(Database& database, std::filesystem::path tokenFile);

  // A new name makes an account. Returns what to tell the player when it is refused, else nothing.
  std::string SignIn(std::string_view name, std::string_view password);
  // Why a trimmed name and a password cannot make an account anywhere, or nothing.
  static std::string RefusalOf(std::string_view name, std::string_view password);

  const std::string& Token() const { return _token; }
  std::optional<Account> Verify(std::string_view token) const;
  std::optional<Account> Current() const { return Verify(_token); }
  // At most `count` other accounts, in the order of their ids, from the first after `afterId`.
  std::vector<Account> OthersThan(const Account& account, std::string_view afterId, int count) const;

  // One of the shipped portraits, always the same for an account.
  static std::string PortraitOf(const std::string& accountId);

 private:
  Database& _database;
  std::filesystem::path _tokenFile;
  std::string _token;
};

}  // namespace vellora::platform
