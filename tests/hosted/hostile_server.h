// A server on the loopback that answers as a test tells it to, badly on purpose: the game's adapters must hold against
// whatever comes back.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vellora::test {

class HostileServer {
 public:
  struct Request {
    std::string method;
    std::string path;   // Below /parse, as the rules match it; the whole path for a request outside /parse.
    std::string query;  // Without the "?", as it was sent.
    std::string body;
    std::map<std::string, std::string> headers;  // Names in lower case.
  };
  struct Reply {
    int status = 200;
    std::string body = "{}";  // sent as it stands
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers = {};  // a redirect's Location, ...
    double dripSeconds = 0;                                         // the body spread over this long
    bool silent = false;                                            // holds the connection and never answers
  };
  using Handler = std::function<Reply(const Request&)>;

  // Listens on 127.0.0.1 at a free port; GET /health answers {"status":"ok"} until told otherwise.
  HostileServer();
  // Stops at once, silent and dripping connections too.
  ~HostileServer();
  HostileServer(const HostileServer&) = delete;
  HostileServer& operator=(const HostileServer&) = delete;

  // The address to put into settings.json as serverUrl: "http://127.0.0.1:PORT/parse".
  std::string Address() const;
  // Requests whose method and path below /parse (without the query) start with `pathPrefix` get `reply`; the rule set
  // last wins. Unmatched requests get 404 {"code":101,"error":"Object not found."}. A handler runs on the server's
  // threads, several at once.
  void On(const std::string& method, const std::string& pathPrefix, Reply reply);
  void On(const std::string& method, const std::string& pathPrefix, Handler handler);
  // How many requests of that method, with a path that starts with `pathPrefix`, came so far.
  int Count(const std::string& method, const std::string& pathPrefix) const;
  std::vector<Request> Seen() const;

  // Bodies that have hurt before.
  static std::string ManySmallObjects(std::size_t bytes);  // [{},{},...] of about that size
  static std::string DeepNesting(int depth);               // [[[[...]]]]
  static std::string RandomBytes(std::size_t bytes, unsigned seed);
  static std::string HtmlErrorPage(int status);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace vellora::test
