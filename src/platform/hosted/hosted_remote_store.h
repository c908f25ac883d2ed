// The server's remote settings, fetched at the start. Until they come, and while the server cannot be reached, the
// values of the last fetch serve.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/local/remote_file.h"

namespace vellora::platform {

class Server;

class HostedRemoteStore final : public RemoteStore {
 public:
  HostedRemoteStore(Server& server, std::filesystem::path cacheFile);
  Value Find(std::string_view key) const override { return _values.Find(key); }
  // Asks the server for its values, which take the place of the last fetch's when they come.
  void Fetch();

 private:
  Server& _server;
  std::filesystem::path _cacheFile;
  RemoteFile _values;
};

}  // namespace vellora::platform
