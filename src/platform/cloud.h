// The cloud: a sign-in, one record for each user and a store of files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/answer.h"

namespace vellora::platform {

class CloudAuth {
 public:
  virtual ~CloudAuth() = default;

  // Succeeds when this machine has what the cloud's client needs; it takes no connection.
  virtual void CheckDependencies(Reply reply) = 0;
  // Exchanges a social access token for the cloud user id.
  virtual void SignIn(const std::string& socialToken, Reply reply) = 0;
};

// Records are JSON objects. Only its owner reads a record by id or writes it; any signed-in player finds records.
class CloudDatabase {
 public:
  // A member whose value is this JSON object is stored as the server's time, in milliseconds. A text stays a text.
  static constexpr std::string_view kServerTime = R"({"$serverTime":true})";
  // Each record that a search answers has this member: the user id of its owner, as the database knows it.
  static constexpr const char* kOwnerMember = "$owner";
  // The most values that one FindUsers takes; the caller splits a longer list.
  static constexpr std::size_t kMaxFindValues = 100;

  virtual ~CloudDatabase() = default;

  virtual void SetAddress(const std::string& address) = 0;
  virtual void ReadUser(const std::string& userId, Reply reply) = 0;
  virtual void WriteUser(const std::string& userId, const std::string& record, Reply reply) = 0;
  // The first record whose member equals the value.
  virtual void FindUser(const std::string& member, const std::string& value, Reply reply) = 0;
  // {"users": [...]}: for each value, the first record whose member equals it, if there is one. Finding none succeeds.
  virtual void FindUsers(const std::string& member, const std::vector<std::string>& values, Reply reply) = 0;
  // {"users": [...]}: the `count` records with the highest member, in rising order.
  virtual void LastUsersBy(const std::string& member, int count, Reply reply) = 0;
};

// Objects are named "<folder>/<user id>/<file>" and belong to that user.
// NotFound means that the object certainly does not exist, never that it could not be reached.
class CloudStorage {
 public:
  virtual ~CloudStorage() = default;

  virtual void SetBucket(const std::string& address) = 0;
  virtual void DownloadAddress(const std::string& object, Reply reply) = 0;
  // Answers the object's revision: a text that changes with every write of it, the same for every reader.
  virtual void Download(const std::string& object, const std::filesystem::path& file, Reply reply) = 0;
  // Replaces the object whatever it holds.
  virtual void Upload(const std::string& object, const std::filesystem::path& file, Reply reply) = 0;
  // Replaces the object only while it is still at `revision`, or creates it only while it does not exist when
  // `revision` is empty. Answers the new revision, or Conflict when another writer has come first.
  virtual void UploadOver(const std::string& object, const std::filesystem::path& file, const std::string& revision,
                          Reply reply) = 0;
};

}  // namespace vellora::platform
