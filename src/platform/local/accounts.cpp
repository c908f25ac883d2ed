/*
 * Signs players in by name and password and remembers them by a random token. SignIn creates or
 * checks the account, stores the token's hash in the database and the token itself in a private
 * file; the constructor reads that file back, so Current can verify the player in a later run.
 */
#include "platform/local/accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/text.h"
#include "platform/local/database.h"
#include "platform/local/secrets.h"

namespace vellora::platform {
namespace {

constexpr std::size_t kMaxNameBytes = 64;
constexpr std::size_t kMinPasswordBytes = 4;
constexpr unsigned long kPortraitCount = 20;

// Names are shown to other players in texts that understand tags.
bool IsFitName(std::string_view name) {
  // Compared as unsigned, so the bytes of UTF-8 letters, all 128 or more, pass; the limit counts
  // bytes, not letters.
  return name.size() <= kMaxNameBytes &&
         std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '<' || c == '>'; });
}

}  // namespace

// `_token` is read through `_tokenFile`, so that member must stay declared before it.
Accounts::Accounts(Database& database, std::filesystem::path tokenFile)
    : _database(database), _tokenFile(std::move(tokenFile)), _token(ReadPrivateFile(_tokenFile)) {}

std::string Accounts::RefusalOf(std::string_view name, std::string_view password) {
  if (name.empty()) return "Type a name.";
  if (!IsFitName(name)) return "That name cannot be used.";
  if (password.size() < kMinPasswordBytes) {
    return fmt::format("A password needs at least {} characters.", kMinPasswordBytes);
  }
  return {};
}

std::string Accounts::SignIn(std::string_view typedName, std::string_view password) {
  const std::string name(Trim(typedName));
  if (std::string refusal = RefusalOf(name, password); !refusal.empty()) return refusal;

  // The name column ignores ASCII case, so "Ann" finds the account of "ann" and makes no second
  // one.
  if (!_database.Value("SELECT id FROM accounts WHERE name = ?", {name})) {
    const std::string salt = RandomToken();
    // OR IGNORE keeps the row of whoever came first; the check below then tests this password
    // against that row.
    _database.Run("INSERT OR IGNORE INTO accounts (name, salt, password_hash) VALUES (?, ?, ?)",
                  {name, salt, HashPassword(password, salt)});
  }
  // A new account is checked too: another player may have taken the name at the same moment.
  const Database::Row account =
      _database.Run("SELECT id, salt, password_hash FROM accounts WHERE name = ?", {name}).at(0);
  if (!SameSecret(HashPassword(password, account[1]), account[2])) {
    return "Wrong password for that name.";
  }

  const std::string token = RandomToken();
  // Rows are only added, so tokens from earlier sign-ins to the account stay valid.
  _database.Run("INSERT INTO tokens VALUES (?, ?)", {HashToken(token), account[0]});
  WritePrivateFile(_tokenFile, token);
  _token = token;
  return {};
}

std::optional<Account> Accounts::Verify(std::string_view token) const {
  // An empty token means that nobody has signed in, and needs no query.
  if (token.empty()) return std::nullopt;
  const auto rows =
      _database.Run("SELECT id, name FROM accounts JOIN tokens ON account = id WHERE hash = ?", {HashToken(token)});
  if (rows.empty()) return std::nullopt;
  return Account{rows[0][0], rows[0][1]};
}

std::vector<Account> Accounts::OthersThan(const Account& account, std::string_view afterId, int count) const {
  std::vector<Account> others;
  for (const Database::Row& row :
       _database.Run("SELECT id, name FROM accounts WHERE id <> ? AND id > CAST(? AS INTEGER) ORDER BY id LIMIT ?",
                     {account.id, afterId, std::to_string(count)})) {
    others.push_back({row[0], row[1]});
  }
  return others;
}

std::string Accounts::PortraitOf(const std::string& accountId) {
  // Gives friend_1 to friend_20: id 41 leaves 1 and gives friend_2, id 20 leaves 0 and gives
  // friend_1.
  return fmt::format("friend_{}", std::strtoul(accountId.c_str(), nullptr, 10) % kPortraitCount + 1);
}

}  // namespace vellora::platform
