/*
 * Puts up the consent screen with the picture and version text handed to PlayIn, and takes it down
 * in PlayOut, which also records the acceptance in the save. Buttons reach these methods through
 * the action names registered in Bind. Both page buttons go through OpenPage, and an address that
 * could not be opened comes back to ShowUnopened. OnCreated hides the screen, so it stays out of
 * sight until PlayIn.
 */
#include "game/services/consent/gdpr_control.h"

#include <fmt/format.h>

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/io/assets.h"
#include "engine/io/links.h"
#include "engine/render/sprite.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/common/fades.h"
#include "game/services/kept_instance.h"
#include "game/services/remote/remote_settings.h"
#include "game/services/social/social_controller.h"

namespace vellora {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void GDPRControl::OpenPage(const char* remoteKey, const char* shippedPage) {
  // Clears the notice of an earlier click first; done after the opening, it could hide a notice
  // that this attempt has just raised.
  _unopened->SetActive(false);
  const Links::Unopened unopened = [self = Ref<GDPRControl>(this)](const std::string& address) {
    if (self) self->ShowUnopened(address);
  };
  // A false result from OpenWeb leads on to the shipped page. Both calls get the same callback.
  if (!Links::OpenWeb(RemoteSettings::GetString(remoteKey), unopened))
    Links::OpenFile(Assets::Locate(shippedPage), unopened);
}

void GDPRControl::ShowUnopened(const std::string& address) {
  _unopenedText->SetText(fmt::format("No web browser could be started here. The page is at {}", address));
  _unopened->SetActive(true);
}

void GDPRControl::Bind(Binder& bind) {
  bind.Child("background", _imgBg);
  bind.Child("version", _version);
  bind.Child("signIn", _loginFBBtn);
  bind.Child("unopened", _unopened);
  bind.Child("unopenedText", _unopenedText);
  bind.Sibling(_canvasGroup);
  bind.Action("PlayOut", &GDPRControl::PlayOut);
  bind.Action("OnClickTermOfSerivce", &GDPRControl::OnClickTermOfSerivce);
  bind.Action("OnClickPrivacyPolicy", &GDPRControl::OnClickPrivacyPolicy);
  bind.Action("OnLoginFacebook", &GDPRControl::OnLoginFacebook);
}

void GDPRControl::OnCreated() {
  PublishOrDestroy(instance, *this);
  Hide();
}

void GDPRControl::OnFrame() {
  // Asked on each frame, so the sign-in button goes once the save records a sign-in.
  if (SaveGame::_this) _loginFBBtn->SetActive(!SaveGame::Data()._isLoginFB);
}

void GDPRControl::PlayIn(const ui::Image& background, const std::string& version) {
  _version->SetText(version);
  _imgBg->SetSprite(background.SpriteName());
  _canvasGroup->SetInteractable(true);
  FadeIn(Owner(), kFadeSeconds);
}

void GDPRControl::Hide() { SetActive(false); }

void GDPRControl::PlayOut() {
  // Set before the fade starts, so the acceptance does not depend on the fade reaching its end.
  SaveGame::Data().passedGDPR = true;
  _canvasGroup->SetInteractable(false);
  _canvasGroup->SetAlpha(1.0f);
  // The loading screen's picture, which stood behind, shows again only at the next launch.
  FadeOut(Owner(), kFadeSeconds, [this] {
    // Fetched before the image is cleared, which would lose it, and let go only once the image has
    // stopped showing it.
    const Sprite* picture = _imgBg->GetSprite();
    _imgBg->SetSprite(nullptr);
    if (picture) picture->LetGo();
  });
}

void GDPRControl::OnClickTermOfSerivce() {
  OpenPage(RemoteConfigConstant::url_term_of_service, "text/pages/terms.html");
}

void GDPRControl::OnClickPrivacyPolicy() { OpenPage(RemoteConfigConstant::url_policy, "text/pages/privacy.html"); }

void GDPRControl::OnLoginFacebook() {
  if (!SaveGame::Data()._isLoginFB) SocialController::Instance->StartLoginInGame();
}

}  // namespace vellora
