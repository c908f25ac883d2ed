// A client for a store of files over HTTP. docs/services.md describes the signed request.
#pragma once

#include <string>

#include "engine/io/http.h"

namespace vellora::platform {

struct ObjectStore {
  // Blocks, so call it on a worker. True only when the store has confirmed the object.
  bool Put(const std::string& bucket, const std::string& objectName, std::string content, HttpFields headers) const;

  std::string endpoint;
  std::string keyId;
  std::string keySecret;
};

}  // namespace vellora::platform
