// The hosted server's cloud: its session is the cloud identity, records and saves are its objects, and the server
// checks every right.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud.h"
#include "platform/json_file.h"

namespace vellora::platform {

class Server;
struct ServerCall;
struct ServerReply;

class HostedCloud final : public CloudAuth, public CloudDatabase, public CloudStorage {
 public:
  explicit HostedCloud(Server& server) : _server(server) {}

  void CheckDependencies(Reply reply) override;
  void SignIn(const std::string& socialToken, Reply reply) override;

  // The server's address is in the settings.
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
  using Done = std::function<void(const ServerReply&)>;

  // Sends as the signed-in user, or fails at once when `owner` is not that user.
  void SendAs(const std::string& owner, ServerCall call, Done done);
  void SendAs(const std::string& owner, ServerCall call, Reply reply, std::function<Answer(const ServerReply&)> read);

  // The body of a save's object, or an error.
  std::optional<Json> SaveBody(const std::string& object, const std::filesystem::path& file, Reply& reply);

  Server& _server;
  std::string _session;
  std::string _userId;
};

}  // namespace vellora::platform
