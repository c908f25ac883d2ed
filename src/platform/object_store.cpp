/*
 * Uploads an object with a signed PUT request. The signature covers the method, the escaped path,
 * the date and the hash of the content, so the request must carry exactly the path and date that
 * were signed.
 */
#include "platform/object_store.h"

#include <openssl/hmac.h>

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/io/encoding.h"

namespace vellora::platform {
namespace {

constexpr float kTimeoutSeconds = 15.0f;

std::string Sign(const std::string& secret, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &size);
  return ToHex({reinterpret_cast<const char*>(digest), size});
}

}  // namespace

bool ObjectStore::Put(const std::string& bucket, const std::string& objectName, std::string content,
                      HttpFields headers) const {
  const std::string name = bucket + "/" + objectName;
  std::string path;
  // Each segment is escaped by itself, which keeps the slashes between them: bucket "logs" and
  // object "a b/c.txt" give "/logs/a%20b/c.txt".
  for (const std::string_view segment : SplitWords(name, "/"))
    path += "/" + ReplaceAll(Http::Escape(segment), "+", "%20");
  const std::string date = Clock::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ");
  // The content has to be hashed before it is moved into the request's body below.
  const std::string signature = Sign(keySecret, "PUT\n" + path + "\n" + date + "\n" + ToHex(Sha256(content)));

  HttpRequest request = HttpRequest::Get(endpoint + path);
  request.method = "PUT";
  request.timeoutSeconds = kTimeoutSeconds;
  request.body = std::move(content);
  request.headers = std::move(headers);
  request.headers.emplace_back("X-Date", date);
  request.headers.emplace_back("Authorization", "HMAC-SHA256 " + keyId + ":" + signature);
  return Http::SendAndWait(request).Ok();
}

}  // namespace vellora::platform
