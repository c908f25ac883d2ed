/*
 * Lays effects over a picture that is already drawn. Blur and bloom share one path: the target is
 * shrunk into a surface, blurred across and then down at half that size, and blended back over the
 * target. Each keeps its own surfaces, so their differing sizes do not force a rebuild at every
 * switch. The mask is drawn straight onto whatever target is bound.
 */
#include "engine/render/passes/screen_effects.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_kinds.h"

namespace vellora {
namespace {

// The blur is worked out on a picture about this high, so it looks the same in any window.
constexpr int kBlurHeight = 180;
constexpr int kBloomReduction = 2;

}  // namespace

void DrawTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
}

void DrawTarget::CopyTo(const DrawTarget& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
  glBlitFramebuffer(0, 0, width, height, 0, 0, other.width, other.height, GL_COLOR_BUFFER_BIT,
                    width == other.width ? GL_NEAREST : GL_LINEAR);
}

// The options count only when a surface is made, so a holder should be asked for with the same
// ones each time. A change of size destroys the old surface, and references to it end there.
gl::Surface& Fit(std::unique_ptr<gl::Surface>& surface, int width, int height, gl::SurfaceOptions options) {
  if (!surface || surface->Width() != width || surface->Height() != height) {
    surface = std::make_unique<gl::Surface>(width, height, options);
  }
  return *surface;
}

void ScreenEffects::Blur(const DrawTarget& target, float strength) {
  // A target 1080 high is reduced by 6, to 180; one lower than 180 would give 0, and is held at 1.
  LayBlurredCopy(_screenBlurrer, target, std::max(target.height / kBlurHeight, 1), _copy, Clamp01(strength));
}

void ScreenEffects::Bloom(const DrawTarget& target, float intensity) {
  LayBlurredCopy(_bloomBlurrer, target, kBloomReduction, _bloom, intensity);
}

void ScreenEffects::LayBlurredCopy(Blurrer& blurrer, const DrawTarget& target, int reduction, gl::Program& program,
                                   float strength) {
  // At least 2 each way, so that half of it is never 0.
  const glm::ivec2 size = glm::max(glm::ivec2(target.width, target.height) / reduction, 2);
  target.CopyTo(TargetOf(Fit(blurrer.reduced, size.x, size.y)));

  const glm::ivec2 half = size / 2;
  // Both passes must replace what their surfaces still hold from the last time, not mix with it.
  glDisable(GL_BLEND);
  _blur.Use();
  Fit(blurrer.across, half.x, half.y).DrawInto();
  blurrer.reduced->BindTexture();
  _blur.Set("uStep", Vec2(1.0f / half.x, 0.0f));
  gl::DrawScreen();
  Fit(blurrer.result, half.x, half.y).DrawInto();
  blurrer.across->BindTexture();
  _blur.Set("uStep", Vec2(0.0f, 1.0f / half.y));
  gl::DrawScreen();

  glEnable(GL_BLEND);
  target.Bind();
  blurrer.result->BindTexture();
  program.Use();
  program.Set("uStrength", strength);
  gl::DrawScreen();
}

void ScreenEffects::Prepare() {
  for (gl::Program* program : {&_blur, &_copy, &_bloom, &_mask}) program->Prepare();
}

void ScreenEffects::Ready(const DrawTarget& screen) {
  // A copy is scaled by a draw of the driver's own, whose code follows the formats of both pictures.
  gl::Surface picture(4, 4);
  gl::Surface reduced(2, 2);
  for (const DrawTarget& from : {screen, TargetOf(picture)}) from.CopyTo(TargetOf(reduced));

  // Turned on only after the copies, because a blit obeys the scissor test as well. The empty box
  // stops all pixels of the draws below.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  // What is blurred is read by code that follows whether its sides are powers of two.
  for (const int length : {2, 3}) {
    gl::Surface blurred(length, length);
    glDisable(GL_BLEND);
    _blur.Use();
    reduced.DrawInto();
    blurred.BindTexture();
    gl::DrawScreen();
    glEnable(GL_BLEND);
    for (const auto& [program, target] : {std::pair(&_copy, screen), std::pair(&_bloom, TargetOf(picture))}) {
      target.Bind();
      blurred.BindTexture();
      program->Use();
      gl::DrawScreen();
    }
  }
  screen.Bind();
  _mask.Use();
  for (const Texture& kind : TextureKinds(Sprite::kSampling)) {
    kind.Bind();
    gl::DrawScreen();
  }
  // The empty box itself stays set, so whoever next turns the test on must give a box of their
  // own.
  glDisable(GL_SCISSOR_TEST);
}

void ScreenEffects::Mask(const ScreenMask& mask) {
  // At 0 or below nothing is drawn, even if the mask is inverted.
  if (!mask.mask || mask.value <= 0.0f) return;
  mask.mask->AsTexture().Bind();
  _mask.Use();
  _mask.Set("uMaskColour", mask.colour);
  _mask.Set("uMaskValue", mask.value);
  _mask.Set("uInvert", mask.invert ? 1.0f : 0.0f);
  gl::DrawScreen();
}

}  // namespace vellora
