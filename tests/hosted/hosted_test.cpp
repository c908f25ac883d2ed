/*
 * Tests reach real servers through what the fixture left on disk: one file lists their addresses,
 * another holds the application id, and both are read afresh at each call. A test can also put a
 * relay in between, which runs an HTTP server on a thread of its own and makes a new client call
 * for each request it passes on. The test thread steers that relay through atomic fields, while
 * stopping and starting replace the server but keep its port. The remaining helpers point a
 * profile at a server, then look at what the play left in the cloud and in the local files.
 */
#include "hosted/hosted_test.h"

#include <httplib.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/text.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "platform/local/secrets.h"
#include "support/folders.h"

namespace vellora::test {
namespace {

using platform::Json;
using namespace std::chrono_literals;

// The longest that a slow relay holds a request: 600 naps of 50 ms in Handle.
constexpr auto kSilence = 30s;

// The value of the first line that begins with the key and an equals sign, taken as it stands,
// with quotes or spaces kept. A missing file or key gives an empty string.
std::string ReadLine(const std::filesystem::path& file, const std::string& key) {
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    // The equals sign is part of the match, so that a key does not match a longer one that starts
    // with it: "ID" passes over "IDS=1". A further equals sign stays in the value.
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return {};
}

// A blocking call as a player, for the tests to look at what the server keeps.
Json AskServer(const std::string& path, const std::string& session) {
  // Asks the first listed server directly, past any relay. at() throws when the list is empty, so
  // this needs the fixture.
  HttpRequest request = HttpRequest::Get(TestServers::Addresses().at(0) + path);
  request.headers = {{"X-Parse-Application-Id", TestServers::AppId()}, {"X-Parse-Session-Token", session}};
  return platform::ParseJsonObject(Http::SendAndWait(request).body);
}

}  // namespace

// The variable alone is not enough: the folder counts only once it holds the list of addresses.
// HostedTest::SetUp skips on the empty path given otherwise.
std::filesystem::path TestServers::Folder() {
  const char* folder = std::getenv("VELLORA_TEST_SERVER_DIR");
  return folder && std::filesystem::exists(std::filesystem::path(folder) / "urls") ? folder : "";
}

// One address a line, blank lines passed over. The order of the file is kept, since callers pick a
// server by its index.
std::vector<std::string> TestServers::Addresses() {
  std::vector<std::string> addresses;
  std::ifstream stream(Folder() / "urls");
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty()) addresses.push_back(line);
  }
  return addresses;
}

std::string TestServers::AppId() { return ReadLine(Folder() / "secrets.env", "VELLORA_APP_ID"); }

// ASSERT_EQ leaves only this function, so the calling test runs on after a failure, though it is
// marked as failed. The command's normal output is dropped, while its errors still show.
void TestServers::Befriend(const std::string& name, const std::string& otherName) {
  const std::string command =
      fmt::format("'{}' --dir '{}' '{}' '{}' >/dev/null", (SourceFolder() / "tools/services/befriend").string(),
                  Folder().string(), name, otherName);
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Five random characters keep players apart on servers that outlive a single test: "Ann" becomes
// "Ann" and five more.
std::string TestServers::NewName(const std::string& stem) { return stem + platform::RandomToken().substr(0, 5); }

// Makes the authority's key and certificate, then a server key and request, then signs that
// request. The steps are joined by && since each needs the files of the one before, and the
// parentheses send the output of all of them to one log. The address stands in subjectAltName
// because clients check an IP address there, and -nodes leaves the keys without a passphrase,
// which nobody could type in a test.
TestAuthority::TestAuthority() {
  const std::string folder = _folder.Path().string();
  const std::string command = fmt::format(
      "cd '{}' && (openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out "
      "ca.pem "
      "-days 2 -subj '/CN=Vellora test authority' && "
      "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr "
      "-subj '/CN=127.0.0.1' && "
      "printf 'subjectAltName=IP:127.0.0.1\\nextendedKeyUsage=serverAuth\\n' >server.ext && "
      "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -extfile server.ext "
      "-out server.pem) >openssl.log 2>&1",
      folder);
  // A constructor cannot use the ASSERT macros, which return a value-less result, so the failure
  // is added and the test goes on. The log goes into the message.
  if (std::system(command.c_str()) != 0)
    ADD_FAILURE() << "openssl could not make the test's certificates: " << Files::Read(_folder / "openssl.log");
}

// Handle is called on the server's threads while the test thread calls the rest. What both touch
// during a run is atomic; the target's host and port are set before the first Start and stay as
// they are.
struct Relay::State {
  void Start() {
    http = certificate.empty() ? std::make_unique<httplib::Server>()
                               : std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    const auto relay = [this](const httplib::Request& request, httplib::Response& response) {
      Handle(request, response);
    };
    http->Get(".*", relay).Post(".*", relay).Put(".*", relay).Delete(".*", relay);
    // The system picks the port at the first start. Later starts take the same one again, so an
    // address already written into a game's settings stays good.
    if (port == 0) {
      port = http->bind_to_any_port("127.0.0.1");
    } else {
      // The port was just let go of: binding it again may take a moment.
      for (int attempt = 0; attempt < 100 && !http->bind_to_port("127.0.0.1", port); ++attempt) {
        std::this_thread::sleep_for(20ms);
      }
    }
    // listen_after_bind blocks until the server is stopped, hence the thread. Start returns only
    // once the server runs, so that a request or a Stop straight after it finds it running.
    thread = std::thread([this] { http->listen_after_bind(); });
    while (!http->is_running()) std::this_thread::yield();
  }

  // Does nothing when already stopped, so the destructor may call it after SetMode did. The order
  // matters: stop() makes the listening call return, join() waits for that, and only then may the
  // server go. The port is kept for the next Start.
  void Stop() {
    if (!http) return;
    http->stop();
    thread.join();
    http.reset();
  }

  void Handle(const httplib::Request& request, httplib::Response& response) {
    // Mode and closing are looked at again every 50 ms, so a held request moves on soon after the
    // test changes either. The mode is then read anew: one held in Slow and released by Refusing
    // is refused, not passed on.
    for (auto waited = 0ms; mode == Mode::Slow && !closing && waited < kSilence; waited += 50ms) {
      std::this_thread::sleep_for(50ms);
    }
    if (closing) return;
    if (mode == Mode::Refusing) {
      response.status = 403;
      response.set_content(R"({"code":119,"error":"Permission denied."})", "application/json");
      return;
    }
    // The client belongs to this one request, so requests handled at once share no connection. It
    // speaks plain http even when the relay itself speaks https.
    httplib::Client client(targetHost, targetPort);
    client.set_read_timeout(60, 0);
    httplib::Headers headers;
    // Headers such as Host and Content-Length describe the connection to the relay, and the client
    // makes its own for the next one.
    for (const auto& [name, value] : request.headers) {
      if (name.starts_with("X-Parse") || name == "Content-Type") headers.emplace(name, value);
    }
    const std::string type = request.get_header_value("Content-Type");
    httplib::Result result = request.method == "GET"    ? client.Get(request.target, headers)
                             : request.method == "POST" ? client.Post(request.target, headers, request.body, type)
                             : request.method == "PUT"  ? client.Put(request.target, headers, request.body, type)
                                                        : client.Delete(request.target, headers);
    // Counts attempts, so a request that the target never answered, and that ends in a 502, counts
    // too. Refused ones do not get here.
    ++relayed;
    if (!result) {
      response.status = 502;
      return;
    }
    response.status = result->status;
    response.set_content(result->body, result->get_header_value("Content-Type"));
  }

  std::string targetHost;
  int targetPort = 0;
  // An empty certificate path means plain http, for Start as for Address.
  std::string certificate, key;
  std::string path;
  std::atomic<Mode> mode = Mode::Pass;
  std::atomic<bool> closing = false;
  std::atomic<int> relayed = 0;
  std::unique_ptr<httplib::Server> http;
  int port = 0;
  std::thread thread;
};

Relay::Relay(std::string target) : Relay(std::move(target), nullptr) {}

Relay::Relay(std::string target, const TestAuthority& authority) : Relay(std::move(target), &authority) {}

Relay::Relay(std::string target, const TestAuthority* authority) : _state(std::make_unique<State>()) {
  // http://host:port/path
  const std::string_view rest = std::string_view(target).substr(target.find("://") + 3);
  const std::string_view hostAndPort = rest.substr(0, rest.find('/'));
  _state->targetHost = std::string(hostAndPort.substr(0, hostAndPort.find(':')));
  _state->targetPort = std::stoi(std::string(hostAndPort.substr(hostAndPort.find(':') + 1)));
  _state->path = std::string(rest.substr(hostAndPort.size()));
  // Only the paths are kept. Each Start loads the files again, so they must still be there when a
  // stopped relay comes back.
  if (authority) {
    _state->certificate = authority->ServerCertificate().string();
    _state->key = authority->ServerKey().string();
  }
  _state->Start();
}

Relay::~Relay() {
  // Set before Stop, so that a request held in Slow gives up instead of keeping the join waiting.
  _state->closing = true;
  _state->Stop();
}

std::string Relay::Address() const {
  return (_state->certificate.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(_state->port) +
         _state->path;
}

// The server starts before the mode is stored. A request in between still sees Stopped, which
// Handle treats like Pass.
void Relay::SetMode(Mode mode) {
  if (mode == Mode::Stopped) _state->Stop();
  if (mode != Mode::Stopped && !_state->http) _state->Start();
  _state->mode = mode;
}

int Relay::Relayed() const { return _state->relayed; }

void HostedTest::SetUp() {
  // A skip in SetUp keeps the test's body from running, so the bodies may count on the fixture's
  // files.
  if (TestServers::Folder().empty()) GTEST_SKIP() << "No test server runs: VELLORA_TEST_SERVER_DIR names none.";
}

void HostedTest::UseServer(const std::string& address) const {
  std::filesystem::create_directories(options.game.dataDir);
  UseSettings({{"serverUrl", address}, {"appId", TestServers::AppId()}});
}

std::string HostedTest::Session() const { return platform::ReadPrivateFile(options.game.dataDir / "social.token"); }

// Two calls: the session gives the player's id, and the id gives the name under which the save is
// looked up. The condition is JSON, so it is escaped to fit in a query. The save's bytes come as
// base64 text, which is decoded and then parsed.
Json HostedTest::CloudSaveAsOwner() const {
  const std::string id = platform::TextMember(AskServer("/users/me", Session()), "objectId");
  const Json where{{"name", "users_Data/" + id + "/save.dat"}};
  const Json found = AskServer("/classes/CloudSave?where=" + Http::Escape(platform::ToText(where)), Session());
  const Json& results = platform::Member(found, "results");
  if (!results.is_array() || results.empty()) return Json::object();
  return platform::ParseJsonObject(FromBase64(platform::TextMember(results.front(), "data")));
}

// The token file is excused only while its owner alone has rights to it: with mode 0600 it is left
// out, with 0640 it is listed like any other file.
std::vector<std::string> HostedTest::FilesHolding(const std::string& secret) const {
  std::vector<std::string> holding;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
    if (!entry.is_regular_file()) continue;
    if (Files::Read(entry.path()).find(secret) == std::string::npos) continue;
    const auto perms = entry.status().permissions();
    const bool private_ = (perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)) ==
                          std::filesystem::perms::none;
    if (entry.path().filename() != "social.token" || !private_) holding.push_back(entry.path().string());
  }
  return holding;
}

}  // namespace vellora::test
