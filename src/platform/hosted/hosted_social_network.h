// The social network of the hosted server: its accounts, and the friends that its operator makes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/social_network.h"

namespace vellora::platform {

class Server;
struct ServerReply;

class HostedSocialNetwork final : public SocialNetwork {
 public:
  // `tokenFile` keeps the session across starts, readable by its owner alone.
  HostedSocialNetwork(Server& server, std::filesystem::path tokenFile, std::string pictureHost);

  bool IsInitialised() const override { return _initialised; }
  void Initialise(std::function<void()> onReady) override;
  void WatchGameShown(std::function<void(bool)> listener) override { _onGameShown = std::move(listener); }
  void ReportActivation() override {}

  bool IsLoggedIn() const override { return !_token.empty(); }
  std::string AccessToken() const override { return _token; }
  void LogIn(const std::vector<std::string>& permissions, Reply reply) override;

  void Get(const std::string& query, Reply reply) override;
  void Post(const std::string& query, const Form& form, Reply reply) override;
  std::string PictureAddress(const std::string& socialId) const override;

  // One of the shipped portraits, always the same for an id.
  static std::string PortraitOf(const std::string& socialId);

 private:
  using Shape = std::function<std::string(const ServerReply&)>;

  void OpenForm(Reply reply);
  void SignIn(const std::string& name, const std::string& password, std::function<void(std::string)> answer,
              bool signUp);
  // Calls a function of the server's as the player with arguments in JSON, and hands `reply` its result in the shape
  // that the game reads: of its result's "data", no more than `maxResults` entries.
  void CallAsPlayer(const std::string& function, const std::string& arguments, Shape shape, Reply reply,
                    std::size_t maxResults = 1000, std::size_t maxReplyBytes = std::size_t{4} << 20);
  void Forget();

  Server& _server;
  std::filesystem::path _tokenFile;
  std::string _pictureHost;
  std::string _token;
  std::map<std::string, std::string> _pictures;  // Those that the server named, by id.
  std::function<void(bool)> _onGameShown;
  bool _initialised = false;
};

}  // namespace vellora::platform
