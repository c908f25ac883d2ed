/*
 * Edits the string of the Text on the same object and paints a placeholder and a caret over it.
 * Typing and erasing both build a whole new string and go through SetText, which cuts it to the
 * limit, stores it and tells the listeners. One static reference holds the focused input, so focus
 * moves by replacing it.
 */
#include "engine/ui/text_input.h"

#include "engine/core/binder.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text.h"

namespace vellora::ui {
namespace {

constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kCaretWidth = 2;

}  // namespace

void TextInput::Bind(Binder& bind) {
  bind.Field("placeholder", _placeholder);
  bind.Field("limit", _limit);
  bind.Field("secret", _secret);
  bind.Handler("onChange", _changeHandler);
  Text& text = Owner().Require<Text>();
  TextStyle style = text.Style();
  // Typed text is shown letter for letter, so something that looks like a tag must not be read as
  // one.
  style.rich = false;
  text.SetStyle(style);
}

void TextInput::OnDisabled() {
  if (_focused == this) _focused = nullptr;
}

const std::string& TextInput::GetText() const { return _secret ? _secretText : Owner().Require<Text>().GetText(); }

std::string TextInput::ShownText() const { return GetText().empty() ? _placeholder : ""; }

void TextInput::SetText(std::string text) {
  // The cut is made on decoded characters, so it cannot split one in the middle of its bytes.
  text = EncodeUtf8(DecodeUtf8(text).substr(0, _limit));
  if (text == GetText()) return;
  if (_secret) _secretText = text;
  // For a secret the Text holds dots alone; the real string is stored first, so listeners that
  // call GetText read the new value.
  Owner().Require<Text>().SetText(_secret ? EncodeUtf8(std::u32string(DecodeUtf8(text).size(), U'•')) : text);
  if (_changeHandler) _changeHandler();
  onChange(text);
}

void TextInput::Type(std::string_view characters) { SetText(GetText() + std::string(characters)); }

void TextInput::Backspace() {
  std::u32string characters = DecodeUtf8(GetText());
  if (!characters.empty()) characters.pop_back();
  SetText(EncodeUtf8(characters));
}

void TextInput::PaintOver(Painter& painter) {
  const Text& text = Owner().Require<Text>();
  const bool focused = _focused == this;
  if (GetText().empty() && !focused) {
    painter.DrawText(SetTextBlock(_placeholder, text.Style(), text.TextBox()), {},
                     WithAlpha(text.Tint(), kPlaceholderAlpha), _placeholder.size());
  }
  // The caret shows for the first half of each second.
  if (!focused || std::fmod(Time::RealNow(), 1.0) > 0.5) return;

  // A trailing blank takes no room in the line, so its pen is where the next character would go.
  const TextBlock block = SetTextBlock(text.GetText() + ' ', text.Style(), text.TextBox());
  if (block.glyphs.empty()) return;
  const Glyph& next = block.glyphs.back();
  Mesh& mesh = painter.NewMesh();
  mesh.AddBox({next.pen - Vec2(0, next.size * 0.15f), next.pen + Vec2(kCaretWidth, next.size * 0.85f)}, {}, kWhite);
  painter.Draw(mesh, text.Tint());
}

}  // namespace vellora::ui
