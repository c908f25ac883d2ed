#include "engine/render/passes/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/gl.h"

namespace vellora {
namespace {

constexpr int kSize = 256;
constexpr float kLongestThrow = 60.0f;

// Reads beyond the map repeat its edge, so the edge must stay empty.
constexpr float kMargin = 0.1f;

}  // namespace

void ShadowMap::Create() {
  const auto attach = [](gl::Handle& texture, gl::Handle& framebuffer) {
    texture = gl::MakeTexture(GL_DEPTH_COMPONENT16, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    framebuffer = gl::Handle(gl::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
  };
  attach(_depth, _framebuffer);
  attach(_copy, _copyFramebuffer);
}

Mat4 ShadowMap::Begin(const Bounds& casters, const Vec3& toLight) {
  if (!_framebuffer) Create();
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
  glViewport(0, 0, kSize, kSize);
  glClear(GL_DEPTH_BUFFER_BIT);

  // Whole units, or the shadow's edge would crawl as the limbs move.
  const float radius = std::ceil(glm::length(casters.Size()) / 2 + kMargin);
  const Mat4 view =
      glm::lookAtLH(casters.Centre(), casters.Centre() - toLight, std::abs(toLight.y) < 0.99f ? kUp : kForward);
  const Mat4 viewProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius, kLongestThrow) * view;
  _reach.emplace(viewProjection);

  // The casters' bounds as the light sees them, swept away from the light: the map darkens nothing outside. Two
  // texels more on each side leave room for the filter, and a little more depth for the map's rounding.
  const Vec3 half = casters.Size() * 0.5f;
  const Vec3 centre = viewProjection * Vec4(casters.Centre(), 1.0f);
  const Vec3 reach = glm::abs(Vec3(viewProjection[0])) * half.x + glm::abs(Vec3(viewProjection[1])) * half.y +
                     glm::abs(Vec3(viewProjection[2])) * half.z + Vec3(Vec2(4.0f / kSize), 1e-3f);
  const Mat4 rows = glm::transpose(viewProjection);
  _shade = {rows[0] - (centre.x - reach.x) * rows[3], (centre.x + reach.x) * rows[3] - rows[0],
            rows[1] - (centre.y - reach.y) * rows[3], (centre.y + reach.y) * rows[3] - rows[1],
            rows[2] - (centre.z - reach.z) * rows[3]};
  _worldToMap = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * viewProjection;
  return viewProjection;
}

void ShadowMap::End(bool copy) {
  _copied = copy;
  if (!copy) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _copyFramebuffer.Id());
  glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

ScreenArea ShadowMap::Footprint(const Bounds& bounds, const Mat4& viewProjection) const {
  if (!Reaches(bounds)) return {};
  return AreaOnScreen(bounds, _shade, viewProjection);
}

void ShadowMap::Bind() const { glBindTexture(GL_TEXTURE_2D, _copied ? _copy.Id() : _depth.Id()); }

}  // namespace vellora
