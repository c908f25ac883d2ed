// Draws a text in its rectangle.
#pragma once

#include <limits>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_block.h"

namespace vellora::ui {

class Text : public Graphic {
 public:
  TextEffects effects;

  void Bind(Binder& bind) override;
  void Arrange() override;
  void Paint(Painter& painter) override;
  std::string ShownText() const override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  float FontSize() const { return _style.fontSize; }
  void SetFontSize(float size);
  void SetFont(const std::string& name);

  // The room that the text asks for: on unbroken lines, and at the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;

  void SetMargin(Insets margin);
  // The rectangle less the margin.
  Box TextBox() const;
  // The glyphs as they are drawn, in the space of `Rect::LocalBox`.
  const TextBlock& Block() const;
  // Draws only the first `count` characters that have ink; a fraction fades the next one in.
  void SetRevealed(float count) { _revealed = count; }

 private:
  void Refresh();

  std::string _text;
  TextStyle _style;
  Insets _margin;
  glm::bvec2 _fit{false};
  float _fittedWidth = -1;
  float _revealed = std::numeric_limits<float>::infinity();
  mutable std::optional<TextBlock> _block;
  mutable Box _blockBox;
};

}  // namespace vellora::ui
