/*
 * Reads a world's lighting keyframes from markup, one per child element and in the order they are
 * written, without sorting by hour. Load appends a default keyframe and ReadKeyframe fills it in
 * place.
 */
#include "game/run/scene/environment_lighting.h"

#include <fmt/format.h>

#include "engine/core/markup.h"

namespace vellora {
namespace {

void ReadKeyframe(MarkupReader& reader, EnvironmentLighting& keyframe) {
  reader.RequiredField("hour", keyframe.TimeTarget);
  reader.RequiredField("sky", keyframe.SkyColor);
  reader.RequiredField("equator", keyframe.EquatorColor);
  reader.RequiredField("ground", keyframe.GroundColor);
  reader.RequiredField("intensity", keyframe.MainLightIntensity);
  reader.RequiredField("fog", keyframe.FogColor);
  reader.RequiredField("density", keyframe.FogDensity);
  reader.RequiredField("tint", keyframe.SkyboxTintColor);
  reader.Field("exposure", keyframe.SkyBoxExposure);
  reader.Field("sun", keyframe.SunColor);
  reader.Field("moon", keyframe.MoonColor);
  // Without a light colour of its own, the keyframe lights with its ground colour, so ground must
  // have been read before this.
  if (!reader.Field("light", keyframe.MainLight)) keyframe.MainLight = keyframe.GroundColor;
}

}  // namespace

std::vector<EnvironmentLighting> EnvironmentLighting::Load(std::string_view world) {
  std::vector<EnvironmentLighting> keyframes;
  for (const Markup& element : Markup::Load(fmt::format("worlds/{}/lighting", world)).children) {
    // The new element's reference stays valid here, as nothing else is appended during the read.
    MarkupReader::Read(element, [&](MarkupReader& reader) { ReadKeyframe(reader, keyframes.emplace_back()); });
  }
  return keyframes;
}

}  // namespace vellora
