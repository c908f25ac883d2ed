// Gives the image of the same object a picture for each language.
//
//   <Image component="LocalizedImage"><Sprite language="en" sprite="logo/title"/></Image>
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/localisation/components/localized_component.h"

namespace vellora {

struct LocalizedSprite {
  std::string languageType;
  std::string sprite;
};

class LocalizedImage : public LocalizedComponent {
 public:
  void Bind(Binder& bind) override;

  void UpdateContent() override;
  /// With no picture for the language, the image keeps what it shows.
  void UpdateContent(const std::string& languageType);
  /// The pictures, as they would be stored.
  std::vector<LocalizedSprite> SpritesArray() const;

 private:
  bool _autoSetNativeSise = true;
  std::map<std::string, std::string> _sprites;
};

}  // namespace vellora
