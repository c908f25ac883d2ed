// What both kinds of localised text share: a text name, and a profile that they are registered with while enabled.
#pragma once

#include "engine/core/binder.h"
#include "game/localisation/components/language_profile.h"

namespace vellora {

/// `Base` is a localised component; `Self` is the class that derives from this.
template <class Self, class Settings, class Base>
class ProfiledText : public Base {
 public:
  using Profile = LanguageProfile<Settings, Self>;

  const std::string& textName() const { return _textName; }
  /// While disabled this only stores the name, which shows when a language is next handed to the text.
  void Rename(std::string textName) {
    if (textName == _textName) return;
    _textName = std::move(textName);
    if (this->managed() && this->languageIndex() >= 0) this->UpdateContent();
  }

  const std::shared_ptr<Profile>& profile() const { return _profile; }
  Profile& validProfile() const { return _profile ? *_profile : *Profile::defaultProfile(); }
  /// Null means the default profile.
  void SetProfile(std::shared_ptr<Profile> profile) {
    if (profile == _profile) return;
    if (this->managed()) validProfile().Unregister(AsSelf());
    _profile = std::move(profile);
    if (this->managed()) validProfile().Register(AsSelf());
  }

  void Bind(Binder& bind) override {
    Base::Bind(bind);
    bind.Field("textName", _textName);
    if (std::string path; bind.Field("profile", path)) _profile = Profile::Load(path);
  }

  void OnEnabled() override {
    validProfile().Register(AsSelf());
    Base::OnEnabled();
  }

  void OnDisabled() override {
    Base::OnDisabled();
    validProfile().Unregister(AsSelf());
  }

 private:
  // Only `Self` derives from this, so that AsSelf is sound.
  ProfiledText() = default;
  friend Self;

  Self& AsSelf() { return static_cast<Self&>(*this); }

  std::string _textName;
  std::shared_ptr<Profile> _profile;
};

}  // namespace vellora
