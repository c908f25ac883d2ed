/*
 * Sends one rating as a form post and waits in a routine until the call is done, without looking
 * at the reply.
 */
#include "game/services/web/ratting_analytics.h"

#include "engine/core/binder.h"
#include "engine/core/text.h"
#include "engine/io/http.h"
#include "platform/services.h"

namespace vellora {

void RattingAnalytics::Bind(Binder& bind) { bind.Field("URL", URL); }

void RattingAnalytics::OnCreated() {
  instance = this;
  // An address set through Bind wins; the configured one only fills an empty field.
  if (URL.empty()) URL = platform::Config().ratingFormUrl;
}

void RattingAnalytics::SendRattingAnalytics(const std::string& userId, const std::string& fbID,
                                            const std::string& ratting, const std::string& review) {
  Start(Post(userId, fbID, ratting, review));
}

// The strings are taken by value, because the routine can still be waiting when the caller's own
// are gone.
Routine RattingAnalytics::Post(std::string userId, std::string fbID, std::string ratting, std::string review) {
  const HttpFields form = {{"entry.2031089900", userId},
                           {"entry.1666076953", fbID},
                           {"entry.1382221148", ratting},
                           {"entry.486491834", std::string(Trim(review))}};
  const HttpCall call = Http::Send(HttpRequest::PostForm(URL, form));
  co_await Until([&] { return call.IsDone(); });
}

}  // namespace vellora
