/*
 * Holds one GL surface per texture, and a table that keeps each named texture alive until the
 * program ends.
 */
#include "engine/render/render_texture.h"

#include <map>
#include <string>

#include "engine/render/gl/gl.h"

namespace vellora {

std::shared_ptr<RenderTexture> RenderTexture::Named(std::string_view name, int width, int height) {
  static std::map<std::string, std::shared_ptr<RenderTexture>> named;
  auto& texture = named[std::string(name)];
  if (!texture) texture = std::make_shared<RenderTexture>(width, height);
  // A name already in the table keeps its present size, whatever size is passed.
  return texture;
}

RenderTexture::RenderTexture(int width, int height) { Resize(width, height); }

RenderTexture::~RenderTexture() = default;

// The surface is replaced, not stretched: the old picture is lost, and references from Surface()
// are no longer valid.
void RenderTexture::Resize(int width, int height) { _surface = std::make_unique<gl::Surface>(width, height); }

int RenderTexture::Width() const { return _surface->Width(); }
int RenderTexture::Height() const { return _surface->Height(); }

void RenderTexture::Bind(int unit) const { _surface->BindTexture(unit); }

gl::Surface& RenderTexture::Surface() const { return *_surface; }

}  // namespace vellora
