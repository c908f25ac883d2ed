/*
 * Serves sign-in, user records and stored objects from one database, handing the courier work that
 * yields an Answer. SignIn sets the user id that SendAs compares with the owner of what a request
 * touches. Requests for a record name that owner, requests for an object carry it in the object's
 * name, and searches pass the signed-in id itself, so they need only that somebody is signed in.
 * The comparison is made at the call, so a request made before the first SignIn has done its work
 * is denied.
 */
#include "platform/local/local_cloud.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "platform/json_file.h"
#include "platform/local/accounts.h"
#include "platform/local/courier.h"
#include "platform/local/database.h"
#include "platform/safe_name.h"

namespace vellora::platform {
namespace {

const Answer kDenied{Outcome::Failed, "Permission denied."};

// The members by which friends find a record, and know whose it is. Nobody may claim another's.
constexpr const char* kSocialIdMember = "_FB_ID";
constexpr const char* kUserIdMember = "_Auth_ID";

Answer Found(std::optional<std::string> value) {
  return value ? Answer{Outcome::Success, std::move(*value)} : Answer{Outcome::NotFound};
}

// The user id in "<folder>/<user id>/<file>"; empty for any other name.
std::string OwnerOf(const std::string& object) {
  const std::vector<std::string_view> segments = SplitWords(object, "/");
  // With three safe segments, "saves/user-7/slot" gives "user-7". Anything else gives an empty
  // owner, which SendAs refuses.
  return std::string(segments.size() == 3 && std::ranges::all_of(segments, IsSafeName) ? segments[1] : "");
}

// A searcher learns whose each record is from the database, whatever the record says.
Json WithOwner(const Database::Row& row) {
  // The searches must select the owner first and the record second; at() throws if a row is
  // shorter.
  Json record = ParseJsonObject(row.at(1));
  record[CloudDatabase::kOwnerMember] = row.at(0);
  return record;
}

// A record may leave out its user id, but one that it names must be the writer's.
bool Claims(const Json& record, const char* member, const std::string& id) {
  const Json& claimed = Member(record, member);
  return claimed.is_null() || claimed == id;
}

// An object's revision is the digest of what it holds, which every reader works out alike.
std::string RevisionOf(std::string_view content) { return ToHex(Sha256(content)); }

// Counted from the start of 1970 in UTC, with the fraction cut off: 1.5 ms gives 1.
std::int64_t ServerMilliseconds() {
  return static_cast<std::int64_t>((Clock::UtcNow() - DateTime(1970, 1, 1)).TotalMilliseconds());
}

}  // namespace

LocalCloud::LocalCloud(Courier& courier, Database& database, const Accounts& accounts)
    : _courier(courier), _database(database), _accounts(accounts) {}

void LocalCloud::CheckDependencies(Reply reply) {
  // The check needs no network: only a fault of its own can stop it.
  if (_courier.Offline()) return _courier.Later([reply = std::move(reply)] { reply({Outcome::Success}); });
  _courier.Send(
      Service::Platform, [] { return Answer{Outcome::Success}; }, std::move(reply));
}

void LocalCloud::SignIn(const std::string& socialToken, Reply reply) {
  const auto verify = [this, socialToken]() -> Answer {
    const std::optional<Account> account = _accounts.Verify(socialToken);
    // Returns before the ids are touched, so a failed attempt leaves an earlier sign-in in force.
    if (!account) return kDenied;
    _socialId = account->id;
    // Account 42 becomes user-42. The bare id is kept beside it because WriteUser compares that
    // one with the record.
    _userId = "user-" + account->id;
    return {Outcome::Success, _userId};
  };
  _courier.Send(Service::Auth, verify, std::move(reply));
}

void LocalCloud::SendAs(const std::string& user, Service service, std::function<Answer()> work, Reply reply) {
  // Equality alone is not enough: before sign-in _userId is empty, and so is the owner of a
  // malformed object name, and the two would match.
  const bool allowed = !_userId.empty() && user == _userId;
  // A refusal is sent as work too, so it reaches the caller by the same route as any other answer.
  _courier.Send(
      service, allowed ? std::move(work) : [] { return kDenied; }, std::move(reply));
}

void LocalCloud::ReadUser(const std::string& userId, Reply reply) {
  const auto read = [this, userId] {
    return Found(_database.Value("SELECT record FROM records WHERE owner = ?", {userId}));
  };
  SendAs(userId, Service::Database, read, std::move(reply));
}

void LocalCloud::WriteUser(const std::string& userId, const std::string& record, Reply reply) {
  const auto write = [this, userId, record]() -> Answer {
    Json members = ParseJsonObject(record);
    // The social id must be present and match, while the user id may be left out.
    if (Member(members, kSocialIdMember) != _socialId || !Claims(members, kUserIdMember, userId)) return kDenied;
    // Only the top-level members are looked at; a marker nested deeper is stored as it came.
    for (Json& value : members) {
      if (IsServerTimeMarker(value)) value = ServerMilliseconds();
    }
    // Stores the record whole: members left out of this write are not carried over from an earlier
    // one.
    _database.Run("REPLACE INTO records VALUES (?, ?)", {userId, ToText(members)});
    return {Outcome::Success};
  };
  SendAs(userId, Service::Database, write, std::move(reply));
}

// The member is appended to '$.' to form a JSON path, so "a.b" reads b inside a. The value is
// bound as text, so "5" finds the string "5" but not the number 5. Of several matches, the first
// by owner is given.
void LocalCloud::FindUser(const std::string& member, const std::string& value, Reply reply) {
  const auto find = [this, member, value] {
    const std::vector<Database::Row> rows = _database.Run(
        "SELECT owner, record FROM records WHERE json_extract(record, '$.' || ?) = ? ORDER BY owner LIMIT 1",
        {member, value});
    return rows.empty() ? Answer{Outcome::NotFound} : Answer{Outcome::Success, ToText(WithOwner(rows[0]))};
  };
  SendAs(_userId, Service::Database, find, std::move(reply));
}

void LocalCloud::FindUsers(const std::string& member, const std::vector<std::string>& values, Reply reply) {
  // The values travel as one JSON array, which json_each turns back into rows, so the statement
  // and its two arguments stay the same for any number of values.
  const auto find = [this, member, wanted = Json(values)]() -> Answer {
    // Duplicates count towards the limit but bring no extra record: a, b, a counts as three and
    // gives at most two.
    if (wanted.size() > kMaxFindValues) return {Outcome::Failed, "Too many values in one search."};
    // The first record, by owner, for each value.
    const std::vector<Database::Row> rows = _database.Run(
        "SELECT owner, record FROM (SELECT owner, record, ROW_NUMBER() OVER (PARTITION BY json_extract(record, '$.' "
        "|| ?1) ORDER BY owner) AS place FROM records WHERE json_extract(record, '$.' || ?1) IN (SELECT value FROM "
        "json_each(?2))) WHERE place = 1 ORDER BY owner",
        {member, ToText(wanted)});
    // The records come in the order of their owners, not of the values, and a value without a
    // match leaves no gap. No match at all is still a success with an empty list, unlike in
    // FindUser.
    Json records = Json::array();
    for (const Database::Row& row : rows) records.push_back(WithOwner(row));
    return {Outcome::Success, ToText({{"users", records}})};
  };
  SendAs(_userId, Service::Database, find, std::move(reply));
}

void LocalCloud::LastUsersBy(const std::string& member, int count, Reply reply) {
  const auto list = [this, member, count] {
    Json records = Json::array();
    for (const Database::Row& row :
         _database.Run("SELECT owner, record FROM records ORDER BY json_extract(record, '$.' || ?) DESC LIMIT ?",
                       {member, std::to_string(count)})) {
      // The rows come highest first and each goes in at the front, so 30, 20, 10 is answered as
      // 10, 20, 30 and the highest stands last.
      records.insert(records.begin(), WithOwner(row));
    }
    return records.empty() ? Answer{Outcome::NotFound} : Answer{Outcome::Success, ToText({{"users", records}})};
  };
  SendAs(_userId, Service::Database, list, std::move(reply));
}

void LocalCloud::DownloadAddress(const std::string& object, Reply reply) {
  const auto address = [this, object] {
    return Found(_database.Value("SELECT 'cloud:' || name FROM objects WHERE name = ?", {object}));
  };
  SendAs(OwnerOf(object), Service::Storage, address, std::move(reply));
}

void LocalCloud::Download(const std::string& object, const std::filesystem::path& file, Reply reply) {
  const auto download = [this, object, file] {
    const auto content = _database.Value("SELECT content FROM objects WHERE name = ?", {object});
    // Answered before the write, so a missing object leaves the caller's file untouched.
    if (!content) return Answer{Outcome::NotFound};
    Files::Write(file, *content);
    // This is the revision to hand to UploadOver when the file is to replace what was downloaded.
    return Answer{Outcome::Success, RevisionOf(*content)};
  };
  SendAs(OwnerOf(object), Service::Storage, download, std::move(reply));
}

void LocalCloud::Upload(const std::string& object, const std::filesystem::path& file, Reply reply) {
  const auto upload = [this, object, file] {
    // The cast matters: arguments are bound as texts, and to SQLite a text never equals a blob.
    // The comparison of contents in UploadOver relies on blobs on both sides.
    _database.Run("REPLACE INTO objects VALUES (?, CAST(? AS BLOB))", {object, Files::Read(file)});
    return Answer{Outcome::Success};
  };
  SendAs(OwnerOf(object), Service::Storage, upload, std::move(reply));
}

// Another game on the same services folder may write between the read and the write: the write goes through only
// where the object still holds what was read.
void LocalCloud::UploadOver(const std::string& object, const std::filesystem::path& file, const std::string& revision,
                            Reply reply) {
  const auto upload = [this, object, file, revision] {
    const std::string bytes = Files::Read(file);
    // An empty revision says that the caller expects no object yet. If the name is taken, the
    // insert does nothing and returns no row, which is answered as a conflict.
    if (revision.empty()) {
      const bool created = !_database
                                .Run(
                                    "INSERT INTO objects VALUES (?, CAST(? AS BLOB)) ON CONFLICT(name) DO NOTHING "
                                    "RETURNING name",
                                    {object, bytes})
                                .empty();
      return created ? Answer{Outcome::Success, RevisionOf(bytes)} : Answer{Outcome::Conflict};
    }
    const auto content = _database.Value("SELECT content FROM objects WHERE name = ?", {object});
    // An object that has vanished is a conflict as well, since it no longer holds what the caller
    // last saw.
    if (!content || RevisionOf(*content) != revision) return Answer{Outcome::Conflict};
    // RETURNING gives a row only if the update took place, so an empty result is how a lost race
    // shows. On success the new revision goes back, ready for the next upload.
    const bool replaced =
        !_database
             .Run(
                 "UPDATE objects SET content = CAST(? AS BLOB) WHERE name = ? AND content = CAST(? AS BLOB) "
                 "RETURNING name",
                 {bytes, object, *content})
             .empty();
    return replaced ? Answer{Outcome::Success, RevisionOf(bytes)} : Answer{Outcome::Conflict};
  };
  SendAs(OwnerOf(object), Service::Storage, upload, std::move(reply));
}

}  // namespace vellora::platform
