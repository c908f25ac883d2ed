// A text that translates and lays out itself, and that a typewriter can reveal.
//
//   <LocalizedText textName="Dialogue0.0" profile="text/dialogue" typewriter="true" size="600 120"/>
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/text.h"
#include "game/localisation/components/localized_component.h"
#include "game/localisation/components/profiled_text.h"
#include "game/localisation/components/text_settings.h"

namespace vellora {

namespace ShaderIDs {
inline constexpr const char* characterCount = "_CharacterCount";
}

/// The values that a text is drawn with, by name.
using TextMaterial = std::map<std::string, float>;

class LocalizedText : public ProfiledText<LocalizedText, TextSettings, Localized<ui::Text>> {
 public:
  void Bind(Binder& bind) override;
  void Arrange() override;
  void Paint(ui::Painter& painter) override;

  void SetText(std::string text);
  bool richText() const { return Style().rich; }
  void SetRichText(bool rich);
  bool typewriter() const { return _typewriter; }
  void SetTypewriter(bool on);
  float typewriterSpeed() const { return validProfile()[TextSettings::TypewriterSpeedBit].typewriterSpeed; }

  /// Whether the mesh and the character count are out of date; they are rebuilt when the interface is next arranged.
  bool isVerticesDirty() const { return _verticesDirty; }
  int typewriterCharacterCount() const { return _typewriterCharacterCount; }
  /// Four corners for each glyph, clockwise from the top left. With the typewriter on, the z of a visible character
  /// is the count at which it starts to show, half a character later on its right side than on its left.
  const std::vector<Vec3>& Vertices() const { return _vertices; }

  void UpdateContent() override;
  void ApplyProfile();

  /// Shared until a typewriter gives the text a copy of its own.
  std::shared_ptr<TextMaterial> material = DefaultMaterial();

 private:
  static std::shared_ptr<TextMaterial> DefaultMaterial();
  Vec2 Offset() const;
  void BuildMesh();

  bool _typewriter = false;
  bool _verticesDirty = true;
  int _typewriterCharacterCount = 0;
  std::vector<Vec3> _vertices;
  ui::Box _builtFor;
  Vec2 _offset{0};
};

using LocalizedTextProfile = LocalizedText::Profile;

}  // namespace vellora
