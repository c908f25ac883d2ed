#include "platform/hosted/hosted_social_network.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "platform/hosted/server.h"
#include "platform/json_file.h"
#include "platform/local/accounts.h"
#include "platform/local/screens/sign_in_form.h"
#include "platform/local/secrets.h"

namespace vellora::platform {
namespace {

constexpr int kPortraitCount = 20;
constexpr int kMaxFriendsPage = 100;
// A page of a hundred friends is a few kilobytes: a much larger one is no page of the server's.
constexpr std::size_t kFriendsPageBytes = 512 << 10;

// Undoes the escapes of a query's value: "%2F" and "+".
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned value = 0;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr == text.data() + i + 3) {
      plain += static_cast<char>(value);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

// "/me/friends?limit=5&after=x" is the path "me/friends" with those two parameters.
struct Query {
  explicit Query(std::string_view query) {
    if (query.starts_with('/')) query.remove_prefix(1);
    const std::size_t mark = query.find('?');
    path = query.substr(0, mark);
    if (mark == std::string_view::npos) return;
    for (const std::string_view pair : SplitWords(query.substr(mark + 1), "&")) {
      const std::size_t equals = pair.find('=');
      if (equals != std::string_view::npos)
        parameters[std::string(pair.substr(0, equals))] = Unescape(pair.substr(equals + 1));
    }
  }

  std::string Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
  }

  std::string path;
  std::map<std::string, std::string> parameters;
};

std::optional<std::int64_t> ToInteger(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

Json PictureOf(const std::string& url) { return {{"data", {{"url", url}}}}; }

}  // namespace

HostedSocialNetwork::HostedSocialNetwork(Server& server, std::filesystem::path tokenFile, std::string pictureHost)
    : _server(server),
      _tokenFile(std::move(tokenFile)),
      _pictureHost(std::move(pictureHost)),
      _token(ReadPrivateFile(_tokenFile)) {}

void HostedSocialNetwork::Initialise(std::function<void()> onReady) {
  _server.Post([this, onReady = std::move(onReady)] {
    _initialised = true;
    if (onReady) onReady();
  });
}

void HostedSocialNetwork::LogIn(const std::vector<std::string>&, Reply reply) {
  if (!_server.Reachable()) return _server.Later(std::move(reply), {Outcome::Failed, "The server cannot be reached."});
  _server.Post([this, reply = std::move(reply)] { OpenForm(reply); });
}

void HostedSocialNetwork::OpenForm(Reply reply) {
  const auto submit = [this](const std::string& typed, const std::string& password, SignInForm::Answer answer) {
    const std::string name(Trim(typed));
    if (std::string refusal = Accounts::RefusalOf(name, password); !refusal.empty()) return answer(refusal);
    SignIn(name, password, std::move(answer), /*signUp=*/false);
  };
  const auto closed = [this, reply = std::move(reply)](bool signedIn) {
    if (_onGameShown) _onGameShown(true);
    _server.Later(reply, signedIn ? Answer{Outcome::Success, R"({"logged_in":true})"} : Answer{Outcome::Cancelled});
  };
  // Over plain http to another machine the password would be refused once typed: the player is told before.
  SignInForm::Open(submit, closed,
                   _server.InClear() ? "The server at " + _server.Host() + " does not use https: no password is sent."
                                     : "Accounts are kept on the server at " + _server.Host() + ".");
  if (_onGameShown) _onGameShown(false);
}

// A name that the server does not know makes an account; a known one must bring its password.
void HostedSocialNetwork::SignIn(const std::string& name, const std::string& password,
                                 std::function<void(std::string)> answer, bool signUp) {
  ServerCall call{.method = "POST", .path = signUp ? "/users" : "/login", .holdsPassword = true};
  call.body = {{"username", name}, {"password", password}};
  _server.Send(std::move(call), [=, this](const ServerReply& reply) {
    if (reply.Ok()) {
      const std::string token = TextMember(reply.body, "sessionToken");
      if (token.empty()) return answer("The accounts cannot be reached.");
      // One that could not be read back would ask for the sign-in again at every start.
      if (!IsKeepableToken(token)) return answer("The server gave a session that this game cannot keep.");
      WritePrivateFile(_tokenFile, token);
      _token = token;
      return answer("");
    }
    if (!signUp && reply.code == Server::kObjectNotFound) return SignIn(name, password, answer, /*signUp=*/true);
    // Another account has the name, or one that the server takes for it (in another case, say).
    if (signUp && (reply.code == Server::kUsernameTaken || reply.code == Server::kDuplicateValue)) {
      return answer("Wrong password for that name.");
    }
    if (reply.code == Server::kRefusedInClear) return answer(reply.error);
    answer(reply.code == 0 ? "The accounts cannot be reached." : reply.error);
  });
}

void HostedSocialNetwork::Forget() {
  _token.clear();
  Files::Remove(_tokenFile);
}

void HostedSocialNetwork::Get(const std::string& text, Reply reply) {
  const Query query(text);
  if (query.path == "me") {
    ServerCall call{.path = "/users/me", .session = _token};
    if (_token.empty()) return _server.Later(std::move(reply), {Outcome::Failed, "The access token is not valid."});
    _server.Send(std::move(call), [this, reply = std::move(reply)](const ServerReply& answer) {
      if (answer.code == Server::kInvalidSession) Forget();
      const std::string id = TextMember(answer.body, "objectId");
      const Json profile{
          {"id", id}, {"name", TextMember(answer.body, "username")}, {"picture", PictureOf(PictureAddress(id))}};
      reply(answer.ToAnswer(ToText(profile)));
    });
    return;
  }
  if (query.path == "me/friends") {
    const std::int64_t limit =
        std::clamp<std::int64_t>(ToInteger(query.Parameter("limit")).value_or(kMaxFriendsPage), 1, kMaxFriendsPage);
    // Best score first, so that the friends that the game takes in are those that lead, however many there are.
    Json arguments{{"limit", limit}, {"order", "score"}};
    if (const std::string after = query.Parameter("after"); !after.empty()) arguments["after"] = after;
    const auto shape = [this](const ServerReply& answer) {
      const Json& result = Member(answer.body, "result");
      Json entries = Json::array();
      for (const Json& entry : Member(result, "data")) {
        const std::string id = TextMember(entry, "id");
        if (const std::string picture = TextMember(entry, "picture"); Http::IsWebAddress(picture))
          _pictures[id] = picture;
        entries.push_back(
            {{"id", id}, {"name", TextMember(entry, "name")}, {"picture", PictureOf(PictureAddress(id))}});
      }
      Json listing{{"data", std::move(entries)}};
      if (const std::string after = TextMember(result, "after"); !after.empty()) listing["paging"] = {{"after", after}};
      return ToText(listing);
    };
    return CallAsPlayer("friends", ToText(arguments), shape, std::move(reply), static_cast<std::size_t>(limit),
                        kFriendsPageBytes);
  }
  if (query.path == "app/scores") {
    const auto shape = [](const ServerReply& answer) {
      const Json& scores = Member(Member(answer.body, "result"), "data");
      return ToText({{"data", scores.is_array() ? scores : Json::array()}});
    };
    return CallAsPlayer("scores", "{}", shape, std::move(reply));
  }
  _server.Later(std::move(reply), {Outcome::NotFound, "No such query."});
}

void HostedSocialNetwork::Post(const std::string& text, const Form& form, Reply reply) {
  const auto score = form.contains("score") ? ToInteger(form.at("score")) : std::nullopt;
  if (Query(text).path != "me/scores" || !score)
    return _server.Later(std::move(reply), {Outcome::NotFound, "No such query."});
  CallAsPlayer(
      "setScore", ToText({{"score", *score}}), [](const ServerReply&) { return std::string(R"({"success":true})"); },
      std::move(reply));
}

void HostedSocialNetwork::CallAsPlayer(const std::string& function, const std::string& arguments, Shape shape,
                                       Reply reply, std::size_t maxResults, std::size_t maxReplyBytes) {
  if (_token.empty()) return _server.Later(std::move(reply), {Outcome::Failed, "The access token is not valid."});
  ServerCall call{.method = "POST",
                  .path = "/functions/" + function,
                  .body = ParseJsonObject(arguments),
                  .session = _token,
                  .maxReplyBytes = maxReplyBytes,
                  .maxResults = maxResults};
  _server.Send(std::move(call), [this, shape = std::move(shape), reply = std::move(reply)](const ServerReply& answer) {
    if (answer.code == Server::kInvalidSession) Forget();
    if (reply) reply(answer.ToAnswer(answer.Ok() ? shape(answer) : ""));
  });
}

std::string HostedSocialNetwork::PictureAddress(const std::string& socialId) const {
  if (!_pictureHost.empty()) return _pictureHost + "/" + socialId + "/picture?type=normal";
  if (const auto named = _pictures.find(socialId); named != _pictures.end()) return named->second;
  return std::string(kPortraitScheme) + PortraitOf(socialId);
}

std::string HostedSocialNetwork::PortraitOf(const std::string& socialId) {
  // FNV-1a, which is the same on every machine.
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : socialId) hash = (hash ^ c) * 16777619u;
  return fmt::format("friend_{}", hash % kPortraitCount + 1);
}

}  // namespace vellora::platform
