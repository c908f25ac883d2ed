/*
 * Runs REST calls against one server and keeps track of whether it answers. Send turns a call into
 * an HTTP request whose reply is read and shaped on the worker, then handed to the waiting
 * callback on the main thread. Heard alone changes the reachable state: replies and the probes
 * that Update starts both feed it, and losing the server fails the waiting calls together.
 * Callbacks find the server through a shared pointer that the destructor nulls, so a late reply
 * does nothing. Update must keep being called, or an unreachable server is never tried again.
 */
#include "platform/hosted/server.h"

#include <arpa/inet.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "engine/io/http.h"
#include "platform/safe_name.h"

namespace vellora::platform {
namespace {

constexpr float kProbeTimeoutSeconds = 3.0f;
// Counted from the end of a probe: a server that lets each one time out is tried about every eight
// seconds, three of waiting and five of pause.
constexpr double kProbeIntervalSeconds = 5.0;
constexpr float kWriteTimeoutSeconds = 30.0f;

ServerReply Unreachable() { return {.outcome = Outcome::Failed, .error = "The server cannot be reached."}; }

// A gateway that answers for a server behind it that does not is no answer of the server's.
bool Answered(const HttpResponse& response) {
  // A 500 still counts as an answer, since the server itself failed; 502, 503 and 504 do not.
  return response.status != 0 && (response.status < 502 || response.status > 504);
}

// Loopback by name or by number, IPv4 or IPv6: a password sent there never leaves the machine.
bool IsLoopback(std::string host) {
  host = ToLower(host);
  if (host == "localhost" || host == "localhost.") return true;
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  // Any other name ends here as not loopback; no name is looked up.
  if (inet_pton(AF_INET6, host.c_str(), &v6) != 1) return false;
  if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
  return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

// A list longer than asked for is cut here, on the worker, so that the main thread never walks it.
void Cut(Json& list, std::size_t most) {
  if (list.is_array() && list.size() > most) list.erase(list.begin() + static_cast<std::ptrdiff_t>(most), list.end());
}

// Runs on the worker and touches no Server. The HTTP status alone decides success: a body that is
// not a JSON object reads as an empty one, and the reply can still be a Success.
ServerReply Read(const HttpResponse& response, std::size_t maxResults) {
  if (response.status == 0) return Unreachable();
  ServerReply reply{.body = ParseJsonObject(response.body), .status = response.status};
  if (const auto results = reply.body.find("results"); results != reply.body.end()) Cut(*results, maxResults);
  if (const auto result = reply.body.find("result"); result != reply.body.end() && result->is_object()) {
    if (const auto data = result->find("data"); data != result->end()) Cut(*data, maxResults);
  }
  if (response.Ok()) {
    reply.outcome = Outcome::Success;
    return reply;
  }
  // Only a whole number that an int holds is a code: a cast of any other double is undefined.
  const double code = NumberMember(reply.body, "code");
  // 137.0 passes and becomes 137; 1.5 or 1e12 gives 0, the same as a missing code.
  const bool isCode =
      code == std::trunc(code) && code >= std::numeric_limits<int>::min() && code <= std::numeric_limits<int>::max();
  reply.code = isCode ? static_cast<int>(code) : 0;
  reply.error = TextMember(reply.body, "error", "The server refused (" + std::to_string(response.status) + ").");
  return reply;
}

}  // namespace

// `text` is used only on success; a failure carries the reply's own error instead.
Answer ServerReply::ToAnswer(std::string text) const {
  return Ok() ? Answer{Outcome::Success, std::move(text)} : Answer{outcome, error};
}

Server::Server(std::string url, std::string appId, std::string caFile)
    : _url(std::move(url)),
      _appId(std::move(appId)),
      _caFile(std::move(caFile)),
      _self(std::make_shared<Server*>(this)) {
  while (_url.ends_with('/')) _url.pop_back();
  if (InClear()) Log::Warning("The server at {} is reached without https: no password is sent to it", Host());
}

// Callbacks still on their way hold a copy of `_self` and find null in it. Calls still waiting are
// dropped without an answer.
Server::~Server() { *_self = nullptr; }

void Server::Send(ServerCall call, Done done) {
  // Checked before reachability, so the caller gets kRefusedInClear even while the server is down.
  // A session alone is enough to be refused.
  if ((call.holdsPassword || !call.session.empty()) && InClear()) {
    const ServerReply refused{
        .outcome = Outcome::Failed, .code = kRefusedInClear, .error = "No password is sent to a server without https."};
    // Posted rather than called here, so that `done` never runs inside Send, whichever way the
    // call ends.
    if (done) Post([done = std::move(done), refused] { done(refused); });
    return;
  }
  if (_state == State::Unreachable) {
    if (done) Post([done = std::move(done)] { done(Unreachable()); });
    return;
  }
  HttpRequest request = HttpRequest::Get(_url + call.path);
  request.caFile = _caFile;
  request.method = call.method;
  request.timeoutSeconds = call.timeoutSeconds;
  request.maxReplyBytes = call.maxReplyBytes;
  // The server answers where it is asked: a redirect would take the session to another address.
  request.followRedirects = false;
  request.headers = {{"X-Parse-Application-Id", _appId}};
  if (!call.session.empty()) request.headers.emplace_back("X-Parse-Session-Token", call.session);
  for (auto& header : call.headers) request.headers.push_back(std::move(header));
  if (!call.body.is_null()) {
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = ToText(call.body);
  }
  const int number = ++_lastCall;
  // Registered before the request leaves, so that the reply, or a loss of the server, finds it
  // under its number.
  _waiting[number] = std::move(done);
  // Shared by the two callbacks below: the worker fills it, then the main thread reads it.
  const auto reply = std::make_shared<ServerReply>();
  request.onReceived = [reply, maxResults = call.maxResults,
                        shape = std::move(call.shape)](const HttpResponse& response) {
    *reply = Read(response, maxResults);
    if (!shape || !reply->Ok()) return;
    try {
      reply->shaped = shape(*reply);
    } catch (const std::exception& error) {
      // Only `shaped` records this failure; the reply's own outcome stays Success, so a caller
      // that gives a shape must look at `shaped`.
      reply->shaped = {Outcome::Failed, error.what()};
    }
    reply->body = Json::object();
  };
  Http::Send(std::move(request), [self = _self, number, reply](const HttpResponse& response) {
    Server* server = *self;
    if (!server) return;
    // Must come before the lookup: if the server is lost, Heard answers this call along with the
    // others and empties the map, so the lookup finds nothing and the call is not answered twice.
    server->Heard(Answered(response), response.error);
    // Taken out of the map before it runs, because the callback may send further calls.
    auto waiting = server->_waiting.extract(number);
    if (waiting && waiting.mapped()) waiting.mapped()(*reply);
  });
}

void Server::Heard(bool answered, const std::string& why) {
  if (answered) {
    _state = State::Reachable;
    return;
  }
  // One outage gives one warning and one round of failed calls, however many failures follow.
  if (_state == State::Unreachable) return;
  // Such as a certificate that no trusted authority signed.
  if (!why.empty()) Log::Warning("The server at {} cannot be reached: {}", Host(), why);
  // Set before the callbacks below run: one that sends again is then refused by Send instead of
  // starting another request.
  _state = State::Unreachable;
  _nextProbe = Time::RealNow() + kProbeIntervalSeconds;
  // Those on their way would wait out their time-outs for a server that is not there.
  for (auto& [number, done] : std::exchange(_waiting, {})) {
    if (done) done(Unreachable());
  }
}

std::string Server::Host() const {
  std::string_view host = _url;
  if (const std::size_t scheme = host.find("://"); scheme != std::string_view::npos) host.remove_prefix(scheme + 3);
  // The path goes first, so that an '@' or ':' in it is not taken for part of the host. For
  // "me@box:1337/parse" this leaves "me@box:1337", and the steps below leave "box".
  host = host.substr(0, host.find_first_of("/?#"));
  if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  // Leaves out the port, but not the colons of an address in brackets.
  if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
    host = host.substr(0, colon);
  }
  return std::string(host);
}

bool Server::InClear() const {
  return ToLower(std::string_view(_url).substr(0, _url.find("://"))) == "http" && !IsLoopback(Host());
}

void Server::Update() {
  // `_nextProbe` starts at 0, so the first update need not wait. `_probing` keeps a second probe
  // from starting while one is out.
  if (_state != State::Reachable && !_probing && Time::RealNow() >= _nextProbe) Probe();
}

void Server::Probe() {
  _probing = true;
  HttpRequest request = HttpRequest::Get(_url + "/health");
  request.timeoutSeconds = kProbeTimeoutSeconds;
  request.caFile = _caFile;
  request.maxReplyBytes = 1024;
  request.followRedirects = false;
  request.headers = {{"X-Parse-Application-Id", _appId}};
  Http::Send(std::move(request), [self = _self](const HttpResponse& response) {
    Server* server = *self;
    if (!server) return;
    server->_probing = false;
    // Set here as well as in Heard, which returns early when the server was already unreachable
    // and would leave the old time standing.
    server->_nextProbe = Time::RealNow() + kProbeIntervalSeconds;
    // Stricter than for a call: only a successful status counts, so a 404 or 500 from the probe
    // means unreachable.
    server->Heard(response.Ok(), response.error);
  });
}

// Asks for the id of the most recently updated match, then writes with PUT to that id, or with
// POST when there is none. The lambdas copy the arguments, which are references that may be gone
// by the time the replies come.
void Server::Replace(const std::string& type, const Json& where, Json body, const std::string& session, Done done,
                     bool retry) {
  ServerCall find{.path = Find(type, where, 1, "&keys=objectId&order=-updatedAt"), .session = session};
  Send(std::move(find), [=, this, body = std::move(body)](const ServerReply& found) {
    if (!found.Ok()) return done(found);
    const Json& results = Results(found);
    const std::string id = results.empty() ? "" : TextMember(results.front(), "objectId");
    // The id becomes part of the path below, so one that is not a plain name must not get that
    // far.
    if (!id.empty() && !IsSafeName(id)) {
      return done({.outcome = Outcome::Failed, .error = "The server gave no object id."});
    }
    ServerCall write{.method = id.empty() ? "POST" : "PUT",
                     .path = "/classes/" + type + (id.empty() ? "" : "/" + id),
                     .body = body,
                     .session = session,
                     .timeoutSeconds = kWriteTimeoutSeconds};
    Send(std::move(write), [=, this](const ServerReply& written) {
      // The object appeared between the search and the write, so a second search can find it and
      // PUT to it. Passing false ends it there: at most two rounds.
      if (written.code == kDuplicateValue && retry) return Replace(type, where, body, session, done, false);
      done(written);
    });
  });
}

void Server::Post(std::function<void()> call) const {
  // `*self` is tested when the task runs, not when it is posted, so destroying the server in
  // between cancels it.
  MainThread::Post([self = _self, call = std::move(call)] {
    if (*self && call) call();
  });
}

void Server::Later(Reply reply, Answer answer) const {
  if (reply) Post([reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
}

Json Server::OwnedBy(const std::string& userId) {
  return {{"owner", {{"__type", "Pointer"}, {"className", "_User"}, {"objectId", userId}}}};
}

// Only `where` is escaped; `type` and `more` go in as they are. Type "Score", limit 10 and more
// "&order=-score" end in "&limit=10&order=-score".
std::string Server::Find(const std::string& type, const Json& where, int limit, const std::string& more) {
  return "/classes/" + type + "?" + Query("where", where) + "&limit=" + std::to_string(limit) + more;
}

// The result refers into `reply` or to a shared empty array, so `reply` must outlive its use. A
// shaped reply has lost its body and gives the empty array.
const Json& Server::Results(const ServerReply& reply) {
  static const Json kNone = Json::array();
  const Json& results = Member(reply.body, "results");
  return results.is_array() ? results : kNone;
}

std::string Server::Query(const std::string& name, const Json& value) {
  // A string goes without JSON quotes; any other value goes as its JSON text.
  return name + "=" + Http::Escape(value.is_string() ? value.get<std::string>() : ToText(value));
}

}  // namespace vellora::platform
