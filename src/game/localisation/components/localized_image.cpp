/*
 * Bind fills a table of sprites by language from the markup, and UpdateContent looks up the
 * current language there and hands its sprite to the image of the same object.
 */
#include "game/localisation/components/localized_image.h"

#include "engine/core/binder.h"
#include "engine/ui/image.h"

namespace vellora {

void LocalizedImage::Bind(Binder& bind) {
  bind.Field("nativeSize", _autoSetNativeSise);
  bind.Rows("Sprite", [this](MarkupReader& row) {
    LocalizedSprite entry;
    row.RequiredField("language", entry.languageType);
    row.RequiredField("sprite", entry.sprite);
    if (!_sprites.emplace(entry.languageType, entry.sprite).second) row.Fail("this language is listed twice");
  });
}

void LocalizedImage::UpdateContent() { UpdateContent(LocalizationManager::languageType()); }

void LocalizedImage::UpdateContent(const std::string& languageType) {
  const auto found = _sprites.find(languageType);
  if (found == _sprites.end()) return;
  auto& image = Owner().Require<ui::Image>();
  image.SetSprite(found->second);
  // Comes after SetSprite, so that the size is that of the new picture.
  if (_autoSetNativeSise) image.SetNativeSize();
}

// The map is ordered by language, so the entries come out sorted and not as the markup lists them.
std::vector<LocalizedSprite> LocalizedImage::SpritesArray() const {
  std::vector<LocalizedSprite> entries;
  entries.reserve(_sprites.size());
  for (const auto& [language, sprite] : _sprites) entries.push_back({language, sprite});
  return entries;
}

}  // namespace vellora
