/*
 * Sends HTTP requests with libcurl, either blocking the caller or in the background. A background
 * request shares a state object with its handle; a worker performs the transfer, then posts the
 * reply to the main thread, which marks the call done and runs the callback. Requests that cannot
 * leave the machine fail on the caller's thread but report back by the same route. Real-time
 * requests each get a thread, kept in a list that shutdown drains, while those on a simulated
 * clock go to the shared workers. Two atomic flags reach every transfer: one refuses new ones, the
 * other aborts those under way.
 */
#include "engine/io/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <list>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/core/threads.h"

namespace vellora {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// How long a quit waits for what is being sent, such as a rating given a moment before.
constexpr auto kShutdownGrace = std::chrono::seconds(1);

// The thread is declared last so that it is destroyed, and thereby joined, first, while the flag
// it sets still exists.
struct Sender {
  std::atomic<bool> finished = false;
  std::jthread thread;
};

std::atomic<bool> offline = false;
std::atomic<bool> abandoning = false;
std::list<Sender> senders;  // Main thread only.

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// What the libcurl callbacks share with Perform. It lives on Perform's stack, and the callbacks
// run only within curl_easy_perform.
struct Transfer {
  const HttpRequest& request;
  std::atomic<float>* progress;
  HttpResponse response = {};
  bool refusedAddress = false;
};

struct Range {
  std::uint8_t prefix[16];
  int bits;
};

// IPv4 ranges are given in their IPv4-mapped IPv6 form, so that one table serves both.
constexpr Range kNearRanges[] = {
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0}, 104},         // 0.0.0.0/8, "this network"
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10}, 104},        // 10.0.0.0/8
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 127}, 104},       // 127.0.0.0/8, loopback
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 169, 254}, 112},  // 169.254.0.0/16, link-local
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 172, 16}, 108},   // 172.16.0.0/12
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 192, 168}, 112},  // 192.168.0.0/16
    {{}, 128},                                                    // ::, unspecified
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 128},      // ::1, loopback
    {{0xfe, 0x80}, 10},                                           // fe80::/10, link-local
    {{0xfc}, 7},                                                  // fc00::/7, unique local
};

bool Within(const std::uint8_t (&address)[16], const Range& range) {
  for (int bit = 0; bit < range.bits; ++bit) {
    const int mask = 0x80 >> (bit % 8);
    if ((address[bit / 8] & mask) != (range.prefix[bit / 8] & mask)) return false;
  }
  return true;
}

bool IsPublic(const sockaddr* address) {
  std::uint8_t bytes[16] = {};
  if (address->sa_family == AF_INET6) {
    std::memcpy(bytes, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, sizeof bytes);
  } else if (address->sa_family == AF_INET) {
    bytes[10] = bytes[11] = 0xff;
    std::memcpy(bytes + 12, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, 4);
  } else {
    return false;
  }
  return std::ranges::none_of(kNearRanges, [&](const Range& range) { return Within(bytes, range); });
}

// Sees each address that a connection is about to be made to, after the name has been resolved.
curl_socket_t OpenPublicSocket(Transfer* transfer, curlsocktype, curl_sockaddr* address) {
  // Checking here rather than in the URL also covers names that resolve to a near address, and
  // redirects. One refusal fails the whole request, even if another address of the same name would
  // connect.
  if (!IsPublic(&address->addr)) {
    transfer->refusedAddress = true;
    return CURL_SOCKET_BAD;
  }
  return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
  std::string& body = transfer->response.body;
  // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Perform
  // reports as too large. A reply of exactly the limit passes.
  if (body.size() + count > transfer->request.maxReplyBytes) return 0;
  body.append(bytes, count);
  return count;
}

// The total is zero while there is nothing known to upload, hence the guard on the division.
// Returning anything but zero aborts the transfer.
int Progress(Transfer* transfer, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) {
  if (transfer->progress && total > 0) *transfer->progress = static_cast<float>(sent) / total;
  return abandoning ? 1 : 0;
}

Owned<curl_slist> MakeHeaders(const HttpFields& headers) {
  curl_slist* list = curl_slist_append(nullptr, "Expect:");  // Spares large posts a second's wait.
  for (const auto& [name, value] : headers) {
    std::string line = name;
    line.append(": ").append(value);
    // A line break in a value would begin another header, so "a\r\nB: c" is sent as "aB: c".
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    list = curl_slist_append(list, line.c_str());
  }
  return {list, curl_slist_free_all};
}

Owned<curl_mime> MakeForm(CURL* curl, const std::vector<HttpFormPart>& parts) {
  Owned<curl_mime> form(curl_mime_init(curl), curl_mime_free);
  for (const HttpFormPart& part : parts) {
    curl_mimepart* field = curl_mime_addpart(form.get());
    curl_mime_name(field, part.name.c_str());
    curl_mime_data(field, part.content.data(), part.content.size());
    if (!part.fileName.empty()) curl_mime_filename(field, part.fileName.c_str());
    if (!part.contentType.empty()) curl_mime_type(field, part.contentType.c_str());
  }
  return form;
}

// Any failure gives status 0, a reason and no partial body. A status such as 404 is not a failure
// here: it comes back with its body and an empty error.
HttpResponse Perform(const HttpRequest& request, std::atomic<float>* progress) {
  if (!Http::IsWebAddress(request.url)) return {0, {}, "Not a web address"};
  // Looked at again here because the flag may have changed between Send and the start of its
  // thread, and SendAndWait checks nowhere else.
  if (offline) return {0, {}, "The network is unreachable"};

  const Owned<CURL> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return {0, {}, "The request could not be started"};
  Transfer transfer{request, progress};
  // libcurl does not copy the header list, so it must live until the transfer ends.
  const auto headers = MakeHeaders(request.headers);
  const auto form = MakeForm(curl, request.parts);

  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  // What is posted may hold a secret, so it goes to the address given and no further.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.method == "GET" && request.followRedirects));
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Covers the whole transfer, redirects included. libcurl takes 0 as no limit, which is also what
  // anything under a millisecond becomes.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  // Keeps libcurl from using signals for its time-outs, which does not work with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // The progress callback is off by default, and without it Shutdown could not abort a transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (!request.caFile.empty()) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    // Clears the default certificate folder too, so that only caFile decides whom to trust.
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  }
  if (request.publicOnly) {
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, OpenPublicSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &transfer);
    // With a proxy, OpenPublicSocket would see the proxy's address instead of the server's.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  }
  // A form makes the request a POST by itself, so method and body are not used with parts. A GET
  // sends no body, even if one is set.
  if (!request.parts.empty()) {
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form.get());
  } else if (request.method != "GET") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The explicit size lets the body hold zero bytes. libcurl reads the body in place, so the
    // request must stay unchanged until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
  }

  const CURLcode result = curl_easy_perform(curl);
  // Tested before the result, where a refusal would look like an ordinary failure to connect.
  if (transfer.refusedAddress) return {0, {}, "The address is on this machine or a private network"};
  if (result == CURLE_WRITE_ERROR) return {0, {}, "The reply is too large"};
  if (result != CURLE_OK) return {0, {}, curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  transfer.response.status = static_cast<int>(status);
  return std::move(transfer.response);
}

// Removing a sender joins its thread. That is brief, since the flag is the last thing the thread
// sets.
void ForgetFinishedSenders() {
  senders.remove_if([](const Sender& sender) { return sender.finished.load(); });
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  HttpRequest request = Get(std::move(url));
  request.method = "POST";
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  for (const auto& [name, value] : fields) {
    // The first field adds at least "=", so an empty body means no field yet. The field "a b" with
    // the value "1&2" gives "a+b=1%262".
    if (!request.body.empty()) request.body += '&';
    request.body += Http::Escape(name) + '=' + Http::Escape(value);
  }
  return request;
}

// Sets no Content-Type, because libcurl writes it with the boundary it picks.
HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<HttpFormPart> parts) {
  HttpRequest request = Get(std::move(url));
  request.method = "POST";
  request.parts = std::move(parts);
  return request;
}

// Shared by the handle and the request, so either may go first. The worker writes only progress,
// which is why that alone is atomic.
struct HttpCall::State {
  std::atomic<float> progress = 0.0f;
  bool done = false;
  HttpResponse response;
  // Kept here so that it is only ever touched on the main thread.
  std::function<void(const HttpResponse&)> onDone;

  void Finish(HttpResponse reply) {
    response = std::move(reply);
    done = true;
    // Done is already set, so the callback sees a finished call. Taking the function out first
    // frees what it captured after this one run, even a copy of the handle, which would otherwise
    // keep this state alive.
    if (const auto call = std::exchange(onDone, {})) call(response);
  }
};

bool HttpCall::IsDone() const { return _state && _state->done; }

float HttpCall::UploadProgress() const { return _state ? _state->progress.load() : 0.0f; }

const HttpResponse& HttpCall::Response() const {
  static const HttpResponse kNothing;
  return _state ? _state->response : kNothing;
}

HttpCall Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  HttpCall call;
  call._state = std::make_shared<HttpCall::State>();
  call._state->onDone = std::move(onDone);
  // Worked out before the request is moved into the closure below.
  const bool leavesTheMachine = !offline && IsWebAddress(request.url);
  auto send = [state = call._state, request = std::move(request)] {
    HttpResponse response = Perform(request, &state->progress);
    if (request.onReceived) request.onReceived(response);
    MainThread::Post([state, response = std::move(response)] { state->Finish(response); });
  };
  if (!leavesTheMachine) {
    send();
    return call;
  }
  // A simulated clock waits for its workers at the start of each frame, so a game against a real server stays the same
  // however fast the machine plays it.
  if (Clock::IsSimulated()) {
    Workers::Run("http", std::move(send));
    return call;
  }
  ForgetFinishedSenders();
  // The thread keeps a reference to its entry, which holds because a list does not move its
  // elements.
  Sender& sender = senders.emplace_back();
  sender.thread = std::jthread([&sender, send = std::move(send)] {
    send();
    sender.finished = true;
  });
  return call;
}

// Does not run onReceived, and has no entry among the senders, so Shutdown does not wait for it.
HttpResponse Http::SendAndWait(const HttpRequest& request) { return Perform(request, nullptr); }

void Http::SetOffline(bool isOffline) { offline = isOffline; }

void Http::Shutdown() {
  const auto deadline = std::chrono::steady_clock::now() + kShutdownGrace;
  // For the first second the transfers run on undisturbed; after that the flag makes Progress
  // abort them. Requests given to Workers are not in this list.
  for (ForgetFinishedSenders(); !senders.empty(); ForgetFinishedSenders()) {
    abandoning = std::chrono::steady_clock::now() > deadline;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Cleared so that requests sent after this are not aborted.
  abandoning = false;
}

bool Http::IsWebAddress(std::string_view url) {
  const std::string start = ToLower(url.substr(0, url.find("://")));
  return (start == "http" || start == "https") && url.size() > start.size() + 3 &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

bool Http::IsPublicAddress(std::string_view numeric) {
  const std::string text(numeric);
  sockaddr_in6 v6{.sin6_family = AF_INET6};
  sockaddr_in v4{.sin_family = AF_INET};
  if (inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr) == 1) return IsPublic(reinterpret_cast<const sockaddr*>(&v6));
  if (inet_pton(AF_INET, text.c_str(), &v4.sin_addr) == 1) return IsPublic(reinterpret_cast<const sockaddr*>(&v4));
  return false;
}

std::string Http::Escape(std::string_view text) {
  // libcurl takes a length of 0 to mean that it should measure the text itself, which an empty
  // view need not allow.
  if (text.empty()) return {};
  const Owned<void> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  // A plus in the text is already "%2B" by now, so the two stay distinct: "a b+c" becomes
  // "a+b%2Bc".
  return ReplaceAll(static_cast<const char*>(escaped.get()), "%20", "+");
}

}  // namespace vellora
