/*
 * Runs an HTTP server on a thread of its own, which records requests and looks up prepared answers
 * by path. The test's thread adds answers and reads requests while the server handles others, so
 * both lists are reached under one mutex. The constructor returns once the server runs, and the
 * destructor stops it before joining the thread.
 */
#include "support/receiver.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/core/text.h"

namespace vellora::test {

struct Receiver::Server {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    Received& received = requests.emplace_back(Received{request.method, request.path, request.body, {}, {}});
    // A header sent twice keeps its last value, and lower case lets a test look it up however it
    // was sent.
    for (const auto& [name, value] : request.headers) received.headers[ToLower(name)] = value;
    for (const auto& [name, file] : request.files)
      received.parts[name] = {name, file.content, file.filename, file.content_type};

    // An unknown path gets 200 with no body, and that entry stays in the map until Answer()
    // overwrites it.
    const auto [status, body] = answers.try_emplace(request.path, 200, "").first->second;
    response.status = status;
    status == 302 ? response.set_header("Location", body) : response.set_content(body, "application/octet-stream");
  }

  httplib::Server http;
  // Must be declared after `http`, which it binds. The system picks a free port, so receivers do
  // not collide.
  int port = http.bind_to_any_port("127.0.0.1");
  std::mutex mutex;
  std::vector<Received> requests;
  std::map<std::string, std::pair<int, std::string>> answers;
  std::thread thread;
};

Receiver::Receiver() : _server(std::make_unique<Server>()) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    _server->Handle(request, response);
  };
  _server->http.Get(".*", handle).Post(".*", handle).Put(".*", handle);
  // The port is bound already, so the thread only has to listen. Waiting below ensures that a
  // later stop() finds a running server.
  _server->thread = std::thread([this] { _server->http.listen_after_bind(); });
  while (!_server->http.is_running()) std::this_thread::yield();
}

Receiver::~Receiver() {
  _server->http.stop();
  _server->thread.join();
}

std::string Receiver::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_server->port) + path;
}

void Receiver::Answer(const std::string& path, int status, const std::string& body) {
  const std::lock_guard lock(_server->mutex);
  _server->answers[path] = {status, body};
}

// Returns a copy, since the server may still append once the lock is released.
std::vector<Received> Receiver::Requests() const {
  const std::lock_guard lock(_server->mutex);
  return _server->requests;
}

}  // namespace vellora::test
