// The game against the servers that the test fixture runs (`VELLORA_TEST_SERVER_DIR`), with players of names of their
// own, since every test shares the servers. Without the fixture the tests are skipped.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/services/services_test.h"
#include "support/folders.h"

namespace vellora::test {

struct TestServers {
  // The folder of the fixture, or empty when there is none.
  static std::filesystem::path Folder();
  // Two servers over one database where the operator makes friends, then one where everyone is a friend.
  static std::vector<std::string> Addresses();
  static std::string AppId();
  static void Befriend(const std::string& name, const std::string& otherName);
  // A name that no other test uses, short enough for the sign-in form.
  static std::string NewName(const std::string& stem);
};

// A certificate authority of the test's own, made with openssl, and a certificate that it signs for 127.0.0.1.
class TestAuthority {
 public:
  TestAuthority();

  std::filesystem::path Certificate() const { return _folder / "ca.pem"; }
  std::filesystem::path ServerCertificate() const { return _folder / "server.pem"; }
  std::filesystem::path ServerKey() const { return _folder / "server.key"; }

 private:
  TemporaryFolder _folder;
};

// A stand-in for a server on the loopback, which passes requests on, or falls silent for 30 seconds before it does,
// or answers every request with a refusal, or is stopped and refuses every connection.
class Relay {
 public:
  enum class Mode { Pass, Slow, Refusing, Stopped };

  explicit Relay(std::string target);
  // Speaks https alone, with the authority's certificate for 127.0.0.1.
  Relay(std::string target, const TestAuthority& authority);
  ~Relay();

  std::string Address() const;
  void SetMode(Mode mode);
  int Relayed() const;

 private:
  Relay(std::string target, const TestAuthority* authority);

  struct State;
  std::unique_ptr<State> _state;
};

class HostedTest : public ServicesTest {
 protected:
  void SetUp() override;

  // The present profile's settings name this server.
  void UseServer(const std::string& address) const;
  std::string Session() const;
  // The present profile's save in the cloud, read as its owner; empty when there is none.
  platform::Json CloudSaveAsOwner() const;
  // Every file of every profile that holds `secret`, but those meant to.
  std::vector<std::string> FilesHolding(const std::string& secret) const;
};

}  // namespace vellora::test
