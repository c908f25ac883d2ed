/*
 * Freezes what one camera needs for a frame and hands it to the shaders as uniforms. The
 * constructor copies the scene's lighting, so later changes to the shared one do not reach a view
 * already made, and it picks the lights once. SetAir and SetLight then only pass on those values
 * and the colours mixed from them.
 */
#include "engine/render/passes/view.h"

#include "engine/render/camera.h"
#include "engine/render/gl/gl.h"
#include "engine/render/light.h"
#include "engine/render/sky.h"

namespace vellora {
namespace {

// Fog and sky keep their defaults, off and null, so the sky colours below fall back to the fog's
// colour.
const SceneLighting kStudio{.skyColour = {0.74f, 0.75f, 0.82f, 1.0f},
                            .equatorColour = {0.60f, 0.59f, 0.66f, 1.0f},
                            .groundColour = {0.44f, 0.40f, 0.48f, 1.0f},
                            .fogColour = {0.9f, 0.9f, 1.0f, 1.0f}};
const Vec3 kStudioKeyColour{0.42f, 0.38f, 0.32f};
const Vec3 kToStudioKey{-0.45f, 0.55f, -0.7f};  // over the viewer's left shoulder

// A spot light joins the studio's key light, and must not burn the model out.
constexpr float kSpotShare = 0.25f;

// The gaps in the sea of cloud mirror the sky overhead; its crests catch the horizon's colour and the light from above.
constexpr float kHazeInDeep = 0.12f;
constexpr float kSkyLightOnCrests = 0.4f;
constexpr float kSkyLightGain = 1.3f;
constexpr float kCloudCover = 0.42f;

// Null when no enabled light is of that kind; of two equally near, the first in the list wins.
const Light* NearestLight(bool spot, const Vec3& eye) {
  const auto away = [&](const Light* light) { return glm::distance(light->Owner().Position(), eye); };
  const Light* nearest = nullptr;
  for (const Light* light : Light::AllEnabled()) {
    if (light->spot == spot && (!nearest || away(light) < away(nearest))) nearest = light;
  }
  return nearest;
}

}  // namespace

// The members are set in the order the struct declares them: projection must come before
// viewProjection, and that before frustum. The height in pixels must not be zero.
View::View(const Camera& camera, Vec2 pixels)
    : eye(camera.Owner().Position()),
      rotation(camera.Owner().Rotation()),
      projection(camera.Projection(pixels.x / pixels.y)),
      viewProjection(projection * camera.View()),
      frustum(viewProjection),
      pixels(pixels),
      farClip(camera.farClip),
      layers(camera.cullingMask),
      lighting(camera.studio ? kStudio : SceneLighting::Current()) {
  // Fog that is off becomes a density of zero, so users of the density need no second test.
  if (!lighting.fog) lighting.fogDensity = 0.0f;
  if (camera.studio) {
    lightColour = kStudioKeyColour;
    // Turned with the camera, so the key light stays over the same shoulder wherever the camera
    // looks.
    toLight = rotation * glm::normalize(kToStudioKey);
    spot = NearestLight(true, eye);
  } else {
    // With no sun the light's colour stays black, and ambient light is all that SetLight provides.
    sun = NearestLight(false, eye);
    if (sun) {
      lightColour = sun->colour * sun->intensity;
      toLight = -sun->Owner().Forward();
    }
  }
}

// A mask of 5 shows layers 0 and 2.
bool View::Shows(const Object& object) const { return (layers >> object.Layer()) & 1u; }

float View::ScreenHeight(float size, float distance) const {
  // With a field of view of 90 degrees projection[1][1] is 1, so a size of 2 at distance 10 covers
  // 2 / 20, a tenth of the height. The floor keeps a distance of zero from dividing by zero.
  return size * projection[1][1] / (2.0f * std::max(distance, 0.01f));
}

float View::Clearness(float distance) const {
  // At a density of 0.002, a distance of 500 gives a thickness of 1 and leaves 1 / 3.35, about
  // 0.3.
  const float thickness = distance * lighting.fogDensity;
  return 1.0f / (1.0f + thickness * (0.35f + thickness * (1.0f + thickness)));
}

Colour View::Zenith() const { return lighting.sky ? lighting.sky->tint * lighting.sky->exposure : lighting.fogColour; }

Colour View::SeaDeep() const { return Lerp(Zenith(), lighting.fogColour, kHazeInDeep); }

Colour View::SeaCrest() const {
  return Lerp(lighting.fogColour, lighting.skyColour * kSkyLightGain, kSkyLightOnCrests);
}

void View::SetAir(gl::Program& program) const {
  program.Set("uEye", eye);
  program.Set("uFog", WithAlpha(lighting.fogColour, lighting.fogDensity));
  program.Set("uZenith", Vec3(Zenith()));
  program.Set("uDepths", Vec3(lighting.sky ? Lerp(SeaDeep(), SeaCrest(), kCloudCover) : lighting.fogColour));
  program.Set("uGlow", lighting.glowColour);
  program.Set("uGlowDirection", lighting.glowDirection);
  program.Set("uHorizon", kHorizon);
}

void View::SetLight(gl::Program& program) const {
  program.Set("uAmbientSky", Vec3(lighting.skyColour));
  program.Set("uAmbientEquator", Vec3(lighting.equatorColour));
  program.Set("uAmbientGround", Vec3(lighting.groundColour));
  program.Set("uLight", lightColour);
  program.Set("uToLight", toLight);
  if (!spot) return;
  program.Set("uSpotPlace", Vec4(spot->Owner().Position(), spot->range));
  // The angle spans the whole cone, so it is halved: 60 degrees gives cos 30, about 0.87.
  program.Set("uSpotAim", Vec4(spot->Owner().Forward(), std::cos(spot->spotAngle * kDegreesToRadians / 2)));
  program.Set("uSpotColour", Vec3(spot->colour) * spot->intensity * kSpotShare);
}

}  // namespace vellora
