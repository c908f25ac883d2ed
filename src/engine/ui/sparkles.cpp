/*
 * Keeps a list of short-lived sparks and draws them as small textured quads. Burst adds sparks at
 * random places in the rectangle; OnEnabled calls it once for the opening burst and Arrange calls
 * it for the steady rate. Arrange must run before Paint, because it moves the sparks and drops the
 * expired ones, so that Paint gets ages within the life span.
 */
#include "engine/ui/sparkles.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/paint/painter.h"

namespace vellora::ui {
namespace {

constexpr float kDrag = 1.2f;
constexpr float kFastestSpin = 120;  // degrees a second

}  // namespace

void Sparkles::Bind(Binder& bind) {
  std::string sprite = "fx/sparkle";
  bind.Field("sprite", sprite);
  _sprite = Image::FindSprite(sprite);
  if (!_sprite) bind.Fail("there is no picture \"" + sprite + '"');
  bind.Field("colour", _from);
  if (!bind.Field("colourTo", _to)) _to = _from;
  bind.Field("rate", _rate);
  bind.Field("burst", _burst);
  bind.Field("life", _life);
  bind.Field("speed", _speed);
  bind.Field("gravity", _gravity);
  bind.Field("particleSize", _size);
  // The element's line keeps two elements that are bound in the same frame from scattering alike.
  _random = RandomStream(bind.Element().line + Time::Frame());
}

void Sparkles::OnEnabled() {
  _sparks.clear();
  Burst(_burst);
}

void Sparkles::Burst(int count) {
  for (int i = 0; i < count; ++i) {
    const float heading = _random.Range(0.0f, 2 * kPi);
    Spark& spark = _sparks.emplace_back();
    spark.position = GetRect().LocalBox().At({_random.Value(), _random.Value()});
    spark.velocity = Vec2(std::cos(heading), std::sin(heading)) * _speed * _random.Range(0.3f, 1.0f);
    spark.colour = Lerp(_from, _to, _random.Value());
    spark.size = _size * _random.Range(0.5f, 1.0f);
    spark.angle = _random.Range(0.0f, 360.0f);
    spark.spin = _random.Range(-kFastestSpin, kFastestSpin);
    spark.age = 0;
  }
}

void Sparkles::Arrange() {
  const float seconds = Time::RealDelta();
  for (Spark& spark : _sparks) {
    spark.age += seconds;
    // Drag takes away a share of the velocity, while a positive gravity pulls towards lower y
    // whatever the speed.
    spark.velocity -= (spark.velocity * kDrag + Vec2(0, _gravity)) * seconds;
    spark.position += spark.velocity * seconds;
  }
  std::erase_if(_sparks, [this](const Spark& spark) { return spark.age >= _life; });
  // Carries the fraction of a spark over to later frames: at a rate of 8 and 0.05 seconds a frame,
  // 0.4 is owed each time, so the third frame emits one and keeps 0.2.
  _owed += _rate * seconds;
  Burst(static_cast<int>(_owed));
  _owed -= std::floor(_owed);
}

void Sparkles::Paint(Painter& painter) {
  const Patch patch = painter.Picture(*_sprite, _size / _sprite->Size().x);
  Mesh& mesh = painter.NewMesh();
  for (const Spark& spark : _sparks) {
    // Grows from 0 at birth to full size at half the life and back to 0. The lower bound keeps
    // rounding from handing the root a negative number.
    const float swell = std::sqrt(std::max(std::sin(kPi * spark.age / _life), 0.0f));
    const auto placement =
        Placement::From(spark.position, spark.angle + spark.spin * spark.age, Vec2(spark.size * swell));
    const auto corner = [&](Vec2 at) {
      return Vertex{placement.Apply(at - 0.5f), Premultiplied(spark.colour), patch.uv.At(at)};
    };
    mesh.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
  }
  painter.Draw(mesh, _tint, {patch.texture});
}

}  // namespace vellora::ui
