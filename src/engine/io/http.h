// Asynchronous HTTP with time-outs and size limits, and the two form encodings.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellora {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// One field of a multipart form; it is a file when it has a file name.
struct HttpFormPart {
  std::string name;
  std::string content;
  std::string fileName = {};
  std::string contentType = {};
};

struct HttpResponse {
  bool Ok() const { return error.empty() && status >= 200 && status < 300; }

  int status = 0;
  std::string body;
  std::string error;  // Why no whole reply came. Never holds the address, which may be a secret.
};

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest PostForm(std::string url, const HttpFields& fields);
  static HttpRequest PostMultipart(std::string url, std::vector<HttpFormPart> parts);

  std::string method = "GET";
  std::string url;
  HttpFields headers;
  std::string body;
  std::vector<HttpFormPart> parts;
  float timeoutSeconds = 30.0f;
  std::size_t maxReplyBytes = std::size_t{4} << 20;
  // For an address that someone else gave: only public addresses are connected to, through redirects too, so that it
  // cannot reach this machine or its network. Such a request goes through no proxy, which would hide the address.
  bool publicOnly = false;
  // For https: the certificates of the authorities that may sign the server's, in place of the system's. Empty: the
  // system's store.
  std::string caFile = {};
  // A GET follows redirects unless told not to: one that sends a secret in a header sends it to no other address.
  bool followRedirects = true;
  // Runs on the worker once the reply has come, before the call turns done: for reading a reply that would hold up a
  // frame of the main thread. For a request that fails without leaving the machine, at once on the caller's thread.
  std::function<void(const HttpResponse&)> onReceived = {};
};

// A request in flight. Dropping the handle does not cancel the request.
class HttpCall {
 public:
  bool IsDone() const;
  float UploadProgress() const;
  const HttpResponse& Response() const;  // Empty until done.

 private:
  friend class Http;
  struct State;
  std::shared_ptr<State> _state;
};

// Only http and https are spoken, through redirects too; any other address fails at once.
class Http {
 public:
  // Returns at once. The call turns done, and `onDone` runs, on the main thread in a later frame: on a simulated clock,
  // in the next one.
  static HttpCall Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone = {});
  // Blocks: for worker threads.
  static HttpResponse SendAndWait(const HttpRequest& request);

  // While offline every request fails and nothing leaves the machine.
  static void SetOffline(bool offline);
  // Abandons the requests in flight and waits for their threads.
  static void Shutdown();

  static bool IsWebAddress(std::string_view url);
  // False for a numeric IPv4 or IPv6 address of this machine or a private network (loopback, link-local, private,
  // unspecified, and their IPv4-mapped forms), and for what is no address.
  static bool IsPublicAddress(std::string_view numeric);
  // Form encoding: a space becomes "+".
  static std::string Escape(std::string_view text);
};

}  // namespace vellora
