// The hosted server's REST interface: its address, whether it has answered lately, and one request at a time on a
// worker. Each reply is read on the worker, and comes once, on the main thread, in a later frame.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/answer.h"
#include "platform/json_file.h"

namespace vellora::platform {

struct ServerReply {
  bool Ok() const { return outcome == Outcome::Success; }
  // The server answered that it will never take this: not that it cannot now (5xx), nor that it is asked too often.
  bool Refused() const { return code != 0 && status >= 400 && status < 500 && status != 408 && status != 429; }
  Answer ToAnswer(std::string text = {}) const;

  Outcome outcome = Outcome::Failed;
  Json body = Json::object();  // The server's answer, or its error.
  int code = 0;                // The server's own error code, when it gave one.
  int status = 0;              // The HTTP status, or 0 when nothing answered.
  std::string error = {};      // Why it failed, fit to be shown.
  Answer shaped = {};          // What the call's `shape` made of a successful answer.
};

struct ServerCall {
  std::string method = "GET";
  std::string path;  // Below the server's address, with its query escaped: "/users/me".
  Json body = nullptr;
  std::string session = {};    // Goes in a header, never in the address.
  bool holdsPassword = false;  // Like a session, it goes only where no one else can read it on the way.
  std::vector<std::pair<std::string, std::string>> headers = {};
  float timeoutSeconds = 10.0f;
  std::size_t maxReplyBytes = std::size_t{4} << 20;
  // The most entries kept of the answer's list: the "results" of a query, the "data" of a function's "result". A longer
  // one is cut where it is read, off the main thread.
  std::size_t maxResults = 1000;
  // Makes of a successful answer what the caller takes, where it is read, off the main thread: it may touch nothing but
  // the reply. What it throws fails the call. The parsed answer is then dropped there too, and the reply holds only
  // `shaped`.
  std::function<Answer(const ServerReply&)> shape = {};
};

class Server {
 public:
  using Done = std::function<void(const ServerReply&)>;

  // The server's codes that the adapters act on.
  static constexpr int kObjectNotFound = 101;
  static constexpr int kDuplicateValue = 137;
  static constexpr int kUsernameTaken = 202;
  static constexpr int kInvalidSession = 209;
  // Ours, not the server's: a password or a session that would have crossed the network in the clear was kept back.
  static constexpr int kRefusedInClear = -1;

  // `caFile` names the authorities that may sign an https server's certificate; empty, the system's store.
  Server(std::string url, std::string appId, std::string caFile = {});
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // While the server is unreachable a call fails at once, and only the probe tries it.
  void Send(ServerCall call, Done done);
  // Whether the server has answered lately. It is false until the first probe has answered; a failed connection makes
  // it false again, and fails at once the calls still on their way, and an answered probe makes it true.
  bool Reachable() const { return _state == State::Reachable; }
  // The name of the machine that serves, to tell the player.
  std::string Host() const;
  // Whether a password or a session sent to it would cross a network unencrypted: plain http to another machine.
  bool InClear() const;
  // Probes the server at the first update, and an unreachable one now and then.
  void Update();

  // Creates the one object of class `type` that `where` finds, or else replaces that object whole.
  // Another device may create it at the same moment: then that one is replaced.
  void Replace(const std::string& type, const Json& where, Json body, const std::string& session, Done done,
               bool retry = true);

  // Runs `call` in the next frame, as a server's answer would come, unless this has gone by then.
  void Post(std::function<void()> call) const;
  void Later(Reply reply, Answer answer) const;
  // The condition on a class's `owner` that finds the user's own objects.
  static Json OwnedBy(const std::string& userId);
  // "where={...}" and the like, for the address of a query.
  static std::string Query(const std::string& name, const Json& value);
  // The address of a query for the objects of class `type`; `more` adds parameters, such as "&order=-score".
  static std::string Find(const std::string& type, const Json& where, int limit, const std::string& more = "");
  // The objects that a query found.
  static const Json& Results(const ServerReply& reply);

 private:
  enum class State { Unknown, Reachable, Unreachable };

  void Probe();
  void Heard(bool answered, const std::string& why = {});

  std::string _url;
  std::string _appId;
  std::string _caFile;
  State _state = State::Unknown;
  bool _probing = false;
  // The calls on their way, by number, each answered once: by the server, or as unreachable.
  std::map<int, Done> _waiting;
  int _lastCall = 0;
  double _nextProbe = 0;
  // Outlives this for the replies still on their way.
  std::shared_ptr<Server*> _self;
};

}  // namespace vellora::platform
