#include "platform/hosted/hosted_remote_store.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "platform/hosted/server.h"
#include "platform/json_file.h"

namespace vellora::platform {

HostedRemoteStore::HostedRemoteStore(Server& server, std::filesystem::path cacheFile)
    : _server(server), _cacheFile(std::move(cacheFile)), _values(_cacheFile) {}

void HostedRemoteStore::Fetch() {
  _server.Send({.path = "/config"}, [this](const ServerReply& reply) {
    const Json& params = Member(reply.body, "params");
    if (!reply.Ok() || !params.is_object()) return;
    try {
      Files::Write(_cacheFile, ToText(params));
    } catch (const std::exception& error) {
      Log::Warning("The remote settings are not kept for the next start: {}", error.what());
    }
    _values = RemoteFile(params);
  });
}

}  // namespace vellora::platform
