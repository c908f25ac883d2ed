#include "platform/hosted/hosted_cloud.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "engine/core/text.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "platform/hosted/server.h"
#include "platform/json_file.h"
#include "platform/safe_name.h"

namespace vellora::platform {
namespace {

constexpr const char* kRecords = "PlayerRecord";
constexpr const char* kSaves = "CloudSave";
constexpr std::size_t kMaxSaveBytes = std::size_t{32} << 20;
constexpr float kSaveTimeoutSeconds = 30.0f;

const Answer kDenied{Outcome::Failed, "Permission denied."};

// The columns that the server keeps indexed copies of, for the members by which records are looked up.
std::optional<std::string> ColumnOf(const std::string& member) {
  if (member == "_FB_ID") return "fbId";
  if (member == "_Score") return "score";
  return std::nullopt;
}

Json RecordOf(const Json& object) {
  const Json& data = Member(object, "data");
  return data.is_object() ? data : Json::object();
}

// A record that a search found, with the owner that the server knows, whatever the record says.
Json FoundRecord(const Json& object) {
  Json record = RecordOf(object);
  record[CloudDatabase::kOwnerMember] = TextMember(Member(object, "owner"), "objectId");
  return record;
}

// The record of the first object that a query found.
Answer First(const ServerReply& answer, Json (*record)(const Json&)) {
  const Json& results = Server::Results(answer);
  if (results.empty()) return Answer{Outcome::NotFound};
  return Answer{Outcome::Success, ToText(record(results.front()))};
}

// The user id in "<folder>/<user id>/<file>"; empty for any other name.
std::string OwnerOf(const std::string& object) {
  const std::vector<std::string_view> segments = SplitWords(object, "/");
  return std::string(segments.size() == 3 && std::ranges::all_of(segments, IsSafeName) ? segments[1] : "");
}

// A save's revision is its object's id and the time of its last write, which every write changes; empty when the
// server gives neither.
std::string RevisionOf(const Json& object, const char* timeMember) {
  const std::string id = TextMember(object, "objectId");
  const std::string time = TextMember(object, timeMember);
  if (!IsSafeName(id) || time.empty() || time.size() > 64) return {};
  return id + "@" + time;
}

Server::Done Replied(Reply reply) {
  return [reply = std::move(reply)](const ServerReply& answer) {
    if (reply) reply(answer.ToAnswer());
  };
}

}  // namespace

void HostedCloud::CheckDependencies(Reply reply) { _server.Later(std::move(reply), {Outcome::Success}); }

void HostedCloud::SignIn(const std::string& socialToken, Reply reply) {
  if (socialToken.empty()) return _server.Later(std::move(reply), kDenied);
  ServerCall call{.path = "/users/me", .session = socialToken};
  _server.Send(std::move(call), [this, socialToken, reply = std::move(reply)](const ServerReply& answer) {
    const std::string id = TextMember(answer.body, "objectId");
    if (answer.Ok() && !IsSafeName(id)) return reply({Outcome::Failed, "The server gave no user id."});
    if (answer.Ok()) {
      _session = socialToken;
      _userId = id;
    }
    reply(answer.ToAnswer(id));
  });
}

void HostedCloud::SendAs(const std::string& owner, ServerCall call, Done done) {
  if (_session.empty() || owner != _userId) {
    return _server.Post([done = std::move(done)] { done({.outcome = Outcome::Failed, .error = kDenied.text}); });
  }
  call.session = _session;
  _server.Send(std::move(call), std::move(done));
}

// The answer is shaped where it is read, off the main thread.
void HostedCloud::SendAs(const std::string& owner, ServerCall call, Reply reply,
                         std::function<Answer(const ServerReply&)> read) {
  call.shape = std::move(read);
  SendAs(owner, std::move(call), [reply = std::move(reply)](const ServerReply& answer) {
    if (reply) reply(answer.Ok() ? answer.shaped : Answer{answer.outcome, answer.error});
  });
}

void HostedCloud::ReadUser(const std::string& userId, Reply reply) {
  SendAs(userId, {.path = Server::Find(kRecords, Server::OwnedBy(userId), 1, "&order=-updatedAt"), .maxResults = 1},
         std::move(reply), [](const ServerReply& answer) { return First(answer, RecordOf); });
}

void HostedCloud::WriteUser(const std::string& userId, const std::string& record, Reply reply) {
  if (_session.empty() || userId != _userId) return _server.Later(std::move(reply), kDenied);
  _server.Replace(kRecords, Server::OwnedBy(userId), {{"data", ParseJsonObject(record)}}, _session,
                  Replied(std::move(reply)));
}

void HostedCloud::FindUser(const std::string& member, const std::string& value, Reply reply) {
  const std::optional<std::string> column = ColumnOf(member);
  if (!column)
    return _server.Later(std::move(reply), {Outcome::Failed, "Records are not looked up by " + member + "."});
  SendAs(_userId, {.path = Server::Find(kRecords, {{*column, value}}, 1, "&order=createdAt"), .maxResults = 1},
         std::move(reply), [](const ServerReply& answer) { return First(answer, FoundRecord); });
}

void HostedCloud::FindUsers(const std::string& member, const std::vector<std::string>& values, Reply reply) {
  const std::optional<std::string> column = ColumnOf(member);
  if (!column)
    return _server.Later(std::move(reply), {Outcome::Failed, "Records are not looked up by " + member + "."});
  if (values.size() > CloudDatabase::kMaxFindValues)
    return _server.Later(std::move(reply), {Outcome::Failed, "Too many values at once."});
  if (values.empty()) return _server.Later(std::move(reply), {Outcome::Success, R"({"users":[]})"});
  const Json where{{*column, {{"$in", values}}}};
  const int limit = static_cast<int>(values.size());
  SendAs(
      _userId,
      {.path = Server::Find(kRecords, where, limit, "&order=createdAt"), .maxResults = static_cast<std::size_t>(limit)},
      std::move(reply), [column = *column](const ServerReply& answer) {
        Json users = Json::array();
        std::set<std::string> seen;
        for (const Json& object : Server::Results(answer)) {
          if (seen.insert(ToText(Member(object, column))).second) users.push_back(FoundRecord(object));
        }
        return Answer{Outcome::Success, ToText({{"users", std::move(users)}})};
      });
}

void HostedCloud::LastUsersBy(const std::string& member, int count, Reply reply) {
  const std::optional<std::string> column = ColumnOf(member);
  if (!column) return _server.Later(std::move(reply), {Outcome::Failed, "Records are not ordered by " + member + "."});
  // A record without the member has no copy of it, and would otherwise come first in a falling order.
  const Json where{{*column, {{"$exists", true}}}};
  const int limit = std::clamp(count, 1, 1000);
  const std::string path = Server::Find(kRecords, where, limit, "&order=-" + *column);
  SendAs(_userId, {.path = path, .maxResults = static_cast<std::size_t>(limit)}, std::move(reply),
         [](const ServerReply& answer) {
           Json users = Json::array();
           for (const Json& object : Server::Results(answer)) users.insert(users.begin(), FoundRecord(object));
           if (users.empty()) return Answer{Outcome::NotFound};
           return Answer{Outcome::Success, ToText({{"users", std::move(users)}})};
         });
}

// The address is the object's name, which grants nothing: only the owner's session reads the save.
void HostedCloud::DownloadAddress(const std::string& object, Reply reply) {
  SendAs(OwnerOf(object), {.path = Server::Find(kSaves, {{"name", object}}, 1, "&keys=name"), .maxResults = 1},
         std::move(reply), [object](const ServerReply& answer) {
           if (Server::Results(answer).empty()) return Answer{Outcome::NotFound};
           return Answer{Outcome::Success, "cloudsave:" + object};
         });
}

void HostedCloud::Download(const std::string& object, const std::filesystem::path& file, Reply reply) {
  ServerCall call{.path = Server::Find(kSaves, {{"name", object}}, 1, "&order=-updatedAt"),
                  .timeoutSeconds = kSaveTimeoutSeconds,
                  .maxReplyBytes = kMaxSaveBytes,
                  .maxResults = 1};
  SendAs(OwnerOf(object), std::move(call), std::move(reply), [file](const ServerReply& answer) {
    // Only a list that the server gave, and that holds nothing, says that there is no copy.
    if (!Member(answer.body, "results").is_array()) return Answer{Outcome::Failed, "The server's answer is no list."};
    const Json& results = Server::Results(answer);
    if (results.empty()) return Answer{Outcome::NotFound};
    // A copy without its bytes is no copy: taken as an empty one, it would stand in for the player's progress.
    const Json& data = Member(results.front(), "data");
    if (!data.is_string()) return Answer{Outcome::Failed, "The cloud copy is damaged."};
    const std::string bytes = FromBase64(data.get<std::string>());
    if (const Json& size = Member(results.front(), "size"); size.is_number() && size.get<double>() != bytes.size()) {
      return Answer{Outcome::Failed, "The cloud copy is damaged."};
    }
    const std::string revision = RevisionOf(results.front(), "updatedAt");
    Files::Write(file, bytes);
    return Answer{Outcome::Success, revision};
  });
}

std::optional<Json> HostedCloud::SaveBody(const std::string& object, const std::filesystem::path& file, Reply& reply) {
  if (_session.empty() || OwnerOf(object) != _userId) {
    _server.Later(std::move(reply), kDenied);
    return std::nullopt;
  }
  try {
    const std::string bytes = Files::Read(file, kMaxSaveBytes);
    return Json{{"name", object}, {"data", ToBase64(bytes)}, {"size", bytes.size()}};
  } catch (const std::exception& error) {
    _server.Later(std::move(reply), {Outcome::Failed, error.what()});
    return std::nullopt;
  }
}

void HostedCloud::Upload(const std::string& object, const std::filesystem::path& file, Reply reply) {
  std::optional<Json> body = SaveBody(object, file, reply);
  if (!body) return;
  _server.Replace(kSaves, {{"name", object}}, std::move(*body), _session, Replied(std::move(reply)));
}

// A new save is created only while no object has its name, which the database holds to; an older one is replaced only
// while its last write is the one that was read, which the server checks.
void HostedCloud::UploadOver(const std::string& object, const std::filesystem::path& file, const std::string& revision,
                             Reply reply) {
  std::optional<Json> body = SaveBody(object, file, reply);
  if (!body) return;
  // A save as play writes it is small, and goes up within the time of any other call: one sent into a link that has
  // gone silent holds nothing up for longer.
  ServerCall call{.method = "POST", .path = std::string("/classes/") + kSaves, .body = std::move(*body)};
  const char* timeMember = "createdAt";
  if (!revision.empty()) {
    const std::size_t at = revision.find('@');
    const std::string id = revision.substr(0, at);
    if (at == std::string::npos || !IsSafeName(id)) {
      return _server.Later(std::move(reply), {Outcome::Failed, "The save's revision is not one of this server's."});
    }
    call.method = "PUT";
    call.path += "/" + id;
    call.headers = {{"X-Parse-Cloud-Context", ToText({{"revision", revision.substr(at + 1)}})}};
    timeMember = "updatedAt";
  }
  SendAs(
      _userId, std::move(call),
      [reply = std::move(reply), id = revision.substr(0, revision.find('@')), timeMember](const ServerReply& answer) {
        if (!reply) return;
        if (!answer.Ok()) {
          const bool overtaken = answer.code == Server::kDuplicateValue || answer.code == Server::kObjectNotFound;
          return reply(overtaken ? Answer{Outcome::Conflict, answer.error} : answer.ToAnswer());
        }
        Json written = answer.body;
        if (!id.empty()) written["objectId"] = id;
        const std::string revision = RevisionOf(written, timeMember);
        reply(revision.empty() ? Answer{Outcome::Failed, "The server gave no revision."}
                               : Answer{Outcome::Success, revision});
      });
}

}  // namespace vellora::platform
