// The social network: who the player is, and who their friends are.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/answer.h"

namespace vellora::platform {

// A picture address that begins with this names a portrait shipped with the game.
inline constexpr std::string_view kPortraitScheme = "portrait:";

class SocialNetwork {
 public:
  using Form = std::map<std::string, std::string>;

  virtual ~SocialNetwork() = default;

  virtual bool IsInitialised() const = 0;
  virtual void Initialise(std::function<void()> onReady) = 0;
  // Tells when the network's own screens cover the game (false) and uncover it (true).
  virtual void WatchGameShown(std::function<void(bool shown)> listener) = 0;
  virtual void ReportActivation() = 0;
  // For a network that keeps statistics of its own.
  virtual void LogAppEvent(const std::string& /*name*/, const Form& /*parameters*/) {}

  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual void LogIn(const std::vector<std::string>& permissions, Reply reply) = 0;

  // Queries by path, such as "/me?fields=name,id". The answer's text is JSON.
  // Friends come in pages: "me/friends?fields=id,name&limit=N&after=CURSOR" answers
  // {"data": [...], "paging": {"after": "CURSOR"}}, with no "after" on the last page. The cursor is URL-escaped in the
  // query.
  virtual void Get(const std::string& query, Reply reply) = 0;
  virtual void Post(const std::string& query, const Form& form, Reply reply) = 0;
  virtual std::string PictureAddress(const std::string& socialId) const = 0;
};

}  // namespace vellora::platform
