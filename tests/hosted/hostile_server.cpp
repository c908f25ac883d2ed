/*
 * Runs an httplib server on its own thread and answers requests by the rules a test sets: at once,
 * in slow pieces or not at all. Requests go through State::Handle, which records them, picks a
 * rule and shapes the answer, while the test adds rules and reads the record from its own thread.
 * One mutex guards the rules, the record and the closing flag. The destructor raises that flag
 * first, so that held connections let go before the server is stopped and its thread joined.
 */
#include "hosted/hostile_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include "engine/core/text.h"

namespace vellora::test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kMount = "/parse";
// Silent and dripping connections hold a thread each: enough for a test's worth of them.
constexpr std::size_t kThreads = 64;
constexpr auto kDripStep = 50ms;

struct Rule {
  std::string method;
  std::string pathPrefix;
  HostileServer::Handler handler;
};

bool Matches(const std::string& method, const std::string& pathPrefix, const HostileServer::Request& request) {
  return request.method == method && request.path.starts_with(pathPrefix);
}

std::string Reason(int status) {
  switch (status) {
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Temporarily Unavailable";
    case 504:
      return "Gateway Time-out";
    default:
      return "Error";
  }
}

}  // namespace

struct HostileServer::State {
  void Handle(const httplib::Request& raw, httplib::Response& response) {
    Request request{raw.method, {}, {}, raw.body, {}};
    const std::string_view target = raw.target;
    const std::string_view path = target.substr(0, target.find('?'));
    // Without a "?" the find gives npos, the path is the whole target and the query stays empty.
    if (path.size() < target.size()) request.query = std::string(target.substr(path.size() + 1));
    request.path = std::string(path.starts_with(kMount) ? path.substr(kMount.size()) : path);
    for (const auto& [name, value] : raw.headers) request.headers[ToLower(name)] = value;

    Handler handler;
    {
      // The request is recorded even if no rule fits it. The handler is copied out and called
      // after the lock is released, so that handlers can run side by side and may themselves call
      // On or Count, which take the same mutex.
      const std::lock_guard lock(mutex);
      seen.push_back(request);
      const auto rule = std::find_if(rules.rbegin(), rules.rend(), [&](const Rule& candidate) {
        return Matches(candidate.method, candidate.pathPrefix, request);
      });
      if (rule != rules.rend()) handler = rule->handler;
    }
    const Reply reply = handler ? handler(request) : Reply{404, R"({"code":101,"error":"Object not found."})"};
    if (reply.silent) {
      std::unique_lock lock(mutex);
      closed.wait(lock, [this] { return closing; });
      return;
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.dripSeconds <= 0 || reply.body.empty()) {
      response.set_content(reply.body, reply.contentType);
      return;
    }
    // At least one step and at most one per byte. For 0.4 seconds and 2998 bytes: 400 / 50 = 8
    // steps, and the piece, rounded up, is 3005 / 8 = 375 bytes, so that eight pieces cover the
    // whole body.
    const std::size_t steps = std::clamp<std::size_t>(
        static_cast<std::size_t>(reply.dripSeconds * 1000 / kDripStep.count()), 1, reply.body.size());
    const std::size_t piece = (reply.body.size() + steps - 1) / steps;
    // httplib calls this after Handle has returned, hence the body moved into the lambda. Each
    // call waits one step before it writes; returning false on closing breaks the answer off.
    response.set_content_provider(
        reply.body.size(), reply.contentType,
        [this, body = reply.body, piece](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          {
            std::unique_lock lock(mutex);
            if (closed.wait_for(lock, kDripStep, [this] { return closing; })) return false;
          }
          return sink.write(body.data() + offset, std::min(piece, body.size() - offset));
        });
  }

  mutable std::mutex mutex;
  std::condition_variable closed;
  bool closing = false;
  std::vector<Rule> rules;
  std::vector<Request> seen;
  httplib::Server http;
  int port = 0;
  std::thread thread;
};

HostileServer::HostileServer() : _state(std::make_unique<State>()) {
  State& state = *_state;
  state.http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  state.http.set_keep_alive_timeout(1);
  const auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
    state.Handle(request, response);
  };
  state.http.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle).Patch(".*", handle);
  On("GET", "/health", Reply{200, R"({"status":"ok"})"});
  // The port is bound before the thread starts, so Address() is valid once the constructor
  // returns. The loop below waits until the server runs, because stop() has no effect on one that
  // does not run yet.
  state.port = state.http.bind_to_any_port("127.0.0.1");
  state.thread = std::thread([&state] { state.http.listen_after_bind(); });
  while (!state.http.is_running()) std::this_thread::yield();
}

HostileServer::~HostileServer() {
  {
    // Set under the mutex, so that no waiting thread can miss the change between its check and its
    // sleep. The join would otherwise wait for connections that are still held.
    const std::lock_guard lock(_state->mutex);
    _state->closing = true;
  }
  _state->closed.notify_all();
  _state->http.stop();
  _state->thread.join();
}

std::string HostileServer::Address() const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + std::string(kMount);
}

void HostileServer::On(const std::string& method, const std::string& pathPrefix, Reply reply) {
  On(method, pathPrefix, [reply = std::move(reply)](const Request&) { return reply; });
}

void HostileServer::On(const std::string& method, const std::string& pathPrefix, Handler handler) {
  const std::lock_guard lock(_state->mutex);
  _state->rules.push_back({method, pathPrefix, std::move(handler)});
}

int HostileServer::Count(const std::string& method, const std::string& pathPrefix) const {
  const std::lock_guard lock(_state->mutex);
  return static_cast<int>(std::count_if(_state->seen.begin(), _state->seen.end(),
                                        [&](const Request& request) { return Matches(method, pathPrefix, request); }));
}

std::vector<HostileServer::Request> HostileServer::Seen() const {
  const std::lock_guard lock(_state->mutex);
  return _state->seen;
}

std::string HostileServer::ManySmallObjects(std::size_t bytes) {
  std::string body = "[{}";
  // The 4 in the loop is ",{}" and the closing bracket, so the result never exceeds `bytes`, save
  // that anything below 4 still gives "[{}]".
  body.reserve(std::max<std::size_t>(bytes, 4));
  while (body.size() + 4 <= bytes) body += ",{}";
  return body + "]";
}

std::string HostileServer::DeepNesting(int depth) {
  const auto count = static_cast<std::size_t>(std::max(depth, 0));
  return std::string(count, '[') + std::string(count, ']');
}

std::string HostileServer::RandomBytes(std::size_t bytes, unsigned seed) {
  std::mt19937 random(seed);
  // Drawn as int, since the distribution is not defined for char types. The same seed gives the
  // same bytes within one standard library.
  std::uniform_int_distribution<int> byte(0, 255);
  std::string body(bytes, '\0');
  for (char& c : body) c = static_cast<char>(byte(random));
  return body;
}

std::string HostileServer::HtmlErrorPage(int status) {
  const std::string title = std::to_string(status) + " " + Reason(status);
  return "<!DOCTYPE html>\n<html><head><title>" + title + "</title></head>\n<body><center><h1>" + title +
         "</h1></center><hr><center>frontend</center></body></html>\n";
}

}  // namespace vellora::test
