/*
 * Answers queries for profiles, friends and scores from the stored accounts, on behalf of the
 * account that is logged in. LogIn first tries the service through the courier and then opens a
 * form, whose attempts go to Accounts; the caller hears the result after the form has closed. Get
 * and Post look up the current account inside their work, so each query is judged by the login at
 * that moment.
 */
#include "platform/local/local_social_network.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "engine/core/text.h"
#include "platform/json_file.h"
#include "platform/local/accounts.h"
#include "platform/local/courier.h"
#include "platform/local/database.h"
#include "platform/local/screens/sign_in_form.h"

namespace vellora::platform {
namespace {

const Answer kNotLoggedIn{Outcome::Failed, "The access token is not valid."};
constexpr int kMaxPage = 100;

// The value of one parameter of the query, or the fallback.
std::string_view Parameter(std::string_view query, std::string_view name, std::string_view fallback) {
  // For "me/friends?limit=5&after=12", the name "after" gives "12". The first match wins, and a
  // pair without "=" is passed over. The result points into the query or the fallback, which must
  // outlive it.
  const std::size_t start = query.find('?');
  if (start == std::string_view::npos) return fallback;
  for (const std::string_view pair : SplitWords(query.substr(start + 1), "&")) {
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && pair.substr(0, equals) == name) return pair.substr(equals + 1);
  }
  return fallback;
}

int PageSize(std::string_view query) {
  const std::string_view text = Parameter(query, "limit", "");
  // from_chars leaves the size alone when it reads no number or one too large for an int, so a
  // missing or unreadable limit means a full page. A limit of 0 becomes 1, and 500 becomes 100.
  int size = kMaxPage;
  std::from_chars(text.data(), text.data() + text.size(), size);
  return std::clamp(size, 1, kMaxPage);
}

// "/me?fields=name" and "me" are the same path.
std::string_view PathOf(std::string_view query) {
  if (query.starts_with('/')) query.remove_prefix(1);
  return query.substr(0, query.find('?'));
}

Answer Listing(Json entries) { return {Outcome::Success, ToText({{"data", std::move(entries)}})}; }

}  // namespace

LocalSocialNetwork::LocalSocialNetwork(Courier& courier, Database& database, Accounts& accounts,
                                       std::string pictureHost)
    : _courier(courier), _database(database), _accounts(accounts), _pictureHost(std::move(pictureHost)) {}

void LocalSocialNetwork::Initialise(std::function<void()> onReady) {
  _courier.Later([this, onReady = std::move(onReady)] {
    // Set first, so that the callback already finds the network initialised.
    _initialised = true;
    if (onReady) onReady();
  });
}

void LocalSocialNetwork::WatchGameShown(std::function<void(bool)> listener) { _onGameShown = std::move(listener); }

bool LocalSocialNetwork::IsLoggedIn() const {
  try {
    return _accounts.Current().has_value();
  } catch (const std::exception&) {
    return true;  // The token is not known to be bad; the next query reports the real trouble.
  }
}

std::string LocalSocialNetwork::AccessToken() const { return _accounts.Token(); }

void LocalSocialNetwork::LogIn(const std::vector<std::string>&, Reply reply) {
  // The work does nothing but show whether the service can be reached. A failed answer goes
  // straight to the caller, and no form opens.
  _courier.Send(
      Service::Social, [] { return Answer{Outcome::Success}; },
      [this, reply = std::move(reply)](const Answer& reached) { reached.Ok() ? OpenForm(reply) : reply(reached); });
}

void LocalSocialNetwork::OpenForm(Reply reply) {
  const auto submit = [this](const std::string& name, const std::string& password, const SignInForm::Answer& answer) {
    try {
      answer(_accounts.SignIn(name, password));
    } catch (const std::exception&) {
      // An exception becomes a message for the form, so that it does not escape into the form's
      // own code.
      answer("The accounts cannot be reached.");
    }
  };
  const auto closed = [this, reply = std::move(reply)](bool signedIn) {
    if (_onGameShown) _onGameShown(true);
    const Answer answer = signedIn ? Answer{Outcome::Success, R"({"logged_in":true})"} : Answer{Outcome::Cancelled};
    // The reply goes through the courier instead of running inside the form's closing, and after
    // the listener has heard that the game is shown again.
    _courier.Later([reply, answer] { reply(answer); });
  };
  SignInForm::Open(submit, closed);
  if (_onGameShown) _onGameShown(false);
}

void LocalSocialNetwork::Get(const std::string& query, Reply reply) {
  _courier.Send(
      Service::Social, [this, query] { return Read(query); }, std::move(reply));
}

Answer LocalSocialNetwork::Read(const std::string& query) const {
  const std::optional<Account> me = _accounts.Current();
  if (!me) return kNotLoggedIn;
  const auto profile = [this](const Account& account) {
    return Json{
        {"id", account.id}, {"name", account.name}, {"picture", {{"data", {{"url", PictureAddress(account.id)}}}}}};
  };

  const std::string_view path = PathOf(query);
  if (path == "me") return {Outcome::Success, ToText(profile(*me))};
  Json entries = Json::array();
  if (path == "me/friends") {
    // One more than the page tells whether another page follows. The cursor is the last account id given.
    const int size = PageSize(query);
    // With a limit of 2 it asks for three, say 5, 8 and 9. The 9 only proves that more follow and
    // is dropped, and the cursor becomes 8, from which the next query goes on.
    std::vector<Account> others = _accounts.OthersThan(*me, Parameter(query, "after", "0"), size + 1);
    const bool more = static_cast<int>(others.size()) > size;
    if (more) others.pop_back();
    for (const Account& other : others) entries.push_back(profile(other));
    Json page = {{"data", std::move(entries)}};
    // The extra account is gone by now, so back() is the last one given. It exists because a page
    // holds at least one.
    if (more) page["paging"] = {{"after", others.back().id}};
    return {Outcome::Success, ToText(page)};
  }
  if (path == "app/scores") {
    // Covers all accounts, not only friends, highest score first and without pages.
    for (const Database::Row& row : _database.Run("SELECT score, id FROM accounts ORDER BY 1 DESC")) {
      entries.push_back({{"score", std::stoll(row[0])}, {"user", {{"id", row[1]}}}});
    }
    return Listing(std::move(entries));
  }
  return {Outcome::NotFound, "No such query."};
}

void LocalSocialNetwork::Post(const std::string& query, const Form& form, Reply reply) {
  const auto write = [this, query, form]() -> Answer {
    const std::optional<Account> me = _accounts.Current();
    if (!me) return kNotLoggedIn;
    if (PathOf(query) != "me/scores") return {Outcome::NotFound, "No such query."};
    // Overwrites the score even with a lower one, unlike a leaderboard report. The cast makes
    // "120" the number 120 and text that does not begin with a number 0; a form without a score
    // makes at() throw.
    _database.Run("UPDATE accounts SET score = CAST(? AS INTEGER) WHERE id = ?", {form.at("score"), me->id});
    return {Outcome::Success, R"({"success":true})"};
  };
  _courier.Send(Service::Social, write, std::move(reply));
}

std::string LocalSocialNetwork::PictureAddress(const std::string& socialId) const {
  // Without a host, the account's portrait behind a scheme prefix takes the place of a web
  // address, so whoever loads the picture must know that scheme.
  if (_pictureHost.empty()) return std::string(kPortraitScheme) + Accounts::PortraitOf(socialId);
  return _pictureHost + "/" + socialId + "/picture?type=normal";
}

}  // namespace vellora::platform
