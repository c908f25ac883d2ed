// A cloud in the services folder. It checks rights as a hosted one would: by the verified token.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/cloud.h"

namespace vellora::platform {

class Accounts;
class Courier;
class Database;
enum class Service;

class LocalCloud final : public CloudAuth, public CloudDatabase, public CloudStorage {
 public:
  LocalCloud(Courier& courier, Database& database, const Accounts& accounts);

  void CheckDependencies(Reply reply) override;
  void SignIn(const std::string& socialToken, Reply reply) override;

  // The services folder is the only address there is.
  void SetAddress(const std::string&) override {}
  void SetBucket(const std::string&) override {}

  void ReadUser(const std::string& userId, Reply reply) override;
  void WriteUser(const std::string& userId, const std::string& record, Reply reply) override;
  void FindUser(const std::string& member, const std::string& value, Reply reply) override;
  void FindUsers(const std::string& member, const std::vector<std::string>& values, Reply reply) override;
  void LastUsersBy(const std::string& member, int count, Reply reply) override;

  void DownloadAddress(const std::string& object, Reply reply) override;
  void Download(const std::string& object, const std::filesystem::path& file, Reply reply) override;
  void Upload(const std::string& object, const std::filesystem::path& file, Reply reply) override;
  void UploadOver(const std::string& object, const std::filesystem::path& file, const std::string& revision,
                  Reply reply) override;

 private:
  // Does the work only when `user` is the one who has signed in.
  void SendAs(const std::string& user, Service service, std::function<Answer()> work, Reply reply);

  Courier& _courier;
  Database& _database;
  const Accounts& _accounts;
  std::string _userId;
  std::string _socialId;
};

}  // namespace vellora::platform
