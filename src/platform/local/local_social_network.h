// A social network in the services folder, where every other account is a friend.
#pragma once

#include <functional>
#include <string>

#include "platform/social_network.h"

namespace vellora::platform {

// Declares a SocialNetwork that works on three collaborators it borrows: accounts, a database and
// a courier. Requests hand their outcome to a Reply, while the plain queries return it directly.
// Being constructed is not being initialised: IsInitialised stays false until the flag below is
// set.
class Accounts;
class Courier;
class Database;

class LocalSocialNetwork final : public SocialNetwork {
 public:
  LocalSocialNetwork(Courier& courier, Database& database, Accounts& accounts, std::string pictureHost);

  bool IsInitialised() const override { return _initialised; }
  void Initialise(std::function<void()> onReady) override;
  void WatchGameShown(std::function<void(bool)> listener) override;
  void ReportActivation() override {}  // There is nobody here to count starts for.

  bool IsLoggedIn() const override;
  std::string AccessToken() const override;
  void LogIn(const std::vector<std::string>& permissions, Reply reply) override;

  void Get(const std::string& query, Reply reply) override;
  void Post(const std::string& query, const Form& form, Reply reply) override;
  std::string PictureAddress(const std::string& socialId) const override;

 private:
  void OpenForm(Reply reply);
  Answer Read(const std::string& query) const;

  // Borrowed, not owned, so all three must outlive this object. Services::Backend sees to it by
  // declaring them before it.
  Courier& _courier;
  Database& _database;
  Accounts& _accounts;
  std::string _pictureHost;
  std::function<void(bool)> _onGameShown;
  bool _initialised = false;
};

}  // namespace vellora::platform
