/*
 * Fades a busy overlay in and out and lets routines wait for it. _isLoading is true during either
 * fade, and _isLeaving tells the fade out from the fade in; Settled watches the first of them.
 * Cover, Uncover and AwaitService are static and work on Instance, so the overlay must have been
 * created before they use it.
 */
#include "game/screens/loading/loading_mini.h"

#include <memory>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/io/nrbf.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

constexpr float kFade = 0.3f;
constexpr float kFlashRise = 1.0f, kFlashFall = 0.5f;
constexpr float kNoticeSeconds = 5.0f;
constexpr int kRewardWaiting = 1;

// With no overlay there is no fade to wait for, so that counts as settled too.
bool Settled() { return !LoadingMini::Instance || !LoadingMini::Instance->_isLoading; }

}  // namespace

void LoadingMini::Bind(Binder& bind) {
  bind.Child("busy", _canvas);
  bind.Child("flash", _canvasWhite);
  bind.Child("message", _text);
  bind.Child("notice", _notice);
  bind.Child("noticeText", _noticeText);
}

void LoadingMini::OnCreated() { Instance = this; }

void LoadingMini::SetInLoading(float alpha, const std::string& text) {
  // A call during a fade, or while the overlay is already up, changes nothing, not even the text.
  if (_isLoading || _canvas->IsActiveSelf()) return;
  _text->SetText(text);
  _text->SetActive(!text.empty());
  _canvas->SetTint(WithAlpha(kBlack, alpha));
  _isLoading = true;
  FadeIn(_canvas, kFade, [this] {
    _isLoading = false;
    // _isLoading is cleared first, or SetOutLoading would merely note the request again. The
    // exchange uses the request up, so the next showing does not hide itself.
    if (std::exchange(_hideWhenShown, false)) SetOutLoading();
  });
}

void LoadingMini::SetOutLoading() {
  if (_isLoading) {
    // A request during the fade in is kept until that ends. During the fade out it is dropped, as
    // the overlay is already going.
    _hideWhenShown = !_isLeaving;
    return;
  }
  _isLoading = _isLeaving = true;
  FadeOut(_canvas, kFade, [this] {
    _isLoading = _isLeaving = false;
    if (HudController::Instance && SaveGame::Data()._stateRewardLogin == kRewardWaiting) {
      HudController::Instance->LoadOpenReward(HudController::TypeOpenChest::_Character_LoginFB);
    }
  });
}

bool LoadingMini::IsCovering() const { return _canvas->IsActiveSelf(); }

Routine LoadingMini::Cover(float alpha, std::string text) {
  // SetInLoading ignores calls during a fade, so a running one has to end first.
  co_await Until(Settled);
  Instance->SetInLoading(alpha, text);
  co_await Until(Settled);
}

Routine LoadingMini::Uncover() {
  Instance->SetOutLoading();
  co_await Until(Settled);
}

void LoadingMini::Notify(const std::string& text) {
  _noticeText->SetText(text);
  // Ends the earlier notice's countdown, which would otherwise hide the new text too soon. A
  // second notice 3 seconds after the first still gets its full 5.
  _noticeShown.Stop();
  _noticeShown = Start(ShowNotice());
}

Routine LoadingMini::ShowNotice() {
  FadeIn(_notice, kFade);
  co_await RealSeconds(kNoticeSeconds);
  FadeOut(_notice, kFade);
}

Routine LoadingMini::AwaitService(std::function<bool()> answered, double seconds, std::string notice) {
  // Shared, since the overlay keeps the way out for as long as it lives.
  const auto cancelled = std::make_shared<bool>(false);
  Instance->SetInLoading();
  Instance->OfferCancel([cancelled] { *cancelled = true; });
  const DateTime start = Clock::Now();
  const auto ranOut = [&] { return (Clock::Now() - start).TotalSeconds() > seconds; };
  co_await Until([&] { return answered() || *cancelled || ranOut(); });

  Instance->WithdrawCancel();
  // Only running out of time brings up the notice; an answer or a cancel ends the wait silently.
  if (!answered() && !*cancelled) Instance->Notify(notice);
  Instance->SetOutLoading();
}

bool LoadingMini::Cancel() {
  // Emptied before the call, so one offer is used once and the callback may set a new one.
  const std::function<void()> cancel = std::exchange(_cancel, {});
  if (cancel) cancel();
  return static_cast<bool>(cancel);
}

void LoadingMini::SetWhiteEffect() {
  FadeIn(_canvasWhite, kFlashRise, [this] { FadeOut(_canvasWhite, kFlashFall); });
}

}  // namespace vellora
