/*
 * Simulates the particles of one effect and turns them into quads. The effect's emitters and the
 * streams run in parallel: the stream at an index holds the live particles of the emitter at that
 * index. Advance only banks time, and CatchUp spends it in short steps that move particles, drop
 * dead ones and emit new ones. Stop and drawing call CatchUp as well, because Advance may leave
 * time banked. Local particles are kept in the object's space and placed when drawn, the others in
 * world space from their birth.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/render/catalogue.h"
#include "engine/render/effect.h"
#include "engine/render/passes/quad_batch.h"
#include "engine/render/scene_lighting.h"

namespace vellora {
namespace {

// Holds for each emitter's stream, not for the effect as a whole.
constexpr size_t kMostParticles = 400;
constexpr float kLongestStep = 0.1f;

// An emitter that moves farther in one frame was put there, and leaves no trail on the way.
constexpr float kLongestTrail = 8.0f;

// Lit particles take the ambient light, raised by about what the sun adds to a model.
constexpr float kLitGain = 1.45f;

uint64_t effectsLoaded = 0;

// Brightness at a share of the particle's life, where the fades are shares of that life too. With
// fades of 0.2 and 0.5, a share of 0.1 gives 0.5 on the way in, and a share of 0.75 gives 0.5 on
// the way out. A fade of zero is skipped, which also avoids dividing by it.
float Fade(const Emitter& emitter, float share) {
  const float in = emitter.fade.x > 0.0f ? share / emitter.fade.x : 1.0f;
  const float out = emitter.fade.y > 0.0f ? (1.0f - share) / emitter.fade.y : 1.0f;
  return Clamp01(std::min(in, out));
}

// In the unit shape.
Vec3 PointIn(Emitter::Shape shape, RandomStream& random) {
  if (shape == Emitter::Shape::Ball) return random.InsideUnitSphere();
  if (shape == Emitter::Shape::Box) return Vec3{random.Value(), random.Value(), random.Value()} * 2.0f - 1.0f;
  const float angle = random.Range(0.0f, 2 * kPi);
  return {std::sin(angle), 0.0f, std::cos(angle)};
}

}  // namespace

void Particles::Bind(Binder& bind) {
  ReadAsset(bind, "effect", [&](const std::string& name) { Load(name); });
  bind.Field("tint", tint);
  bind.Field("autoPlay", autoPlay);
  bind.Field("realTime", realTime);
  bind.Field("overInterface", overInterface);
}

void Particles::OnEnabled() {
  Registered::OnEnabled();
  if (autoPlay && !_emitting) Begin();
}

void Particles::OnDisabled() {
  Registered::OnDisabled();
  _emitting = false;
  for (Stream& stream : _streams) stream.particles.clear();
}

void Particles::Load(std::string_view effect) {
  _effect = Effect::Find(effect);
  // Drops all old particles and keeps one stream for each emitter, which the loops that index both
  // rely on.
  _streams.assign(_effect->emitters.size(), {});
  // Each load takes the next seed, so two objects with the same effect do not move in step.
  _random = RandomStream(++effectsLoaded);
  _emitting = false;
  if (autoPlay && IsRunning()) Begin();
}

void Particles::Begin() {
  if (!_effect) return;
  _emitting = true;
  _time = 0.0f;
  // A prewarmed effect starts with a whole longest life banked, so the first CatchUp fills it as
  // if it had long been running.
  _unseenTime = _effect->prewarm ? _effect->longestLife : 0.0f;
  // Without this the first step would lay a trail from wherever the object was last stepped.
  _lastPosition = Owner().Position();
  for (Stream& stream : _streams) stream.hasBurst = false;
}

void Particles::Play() {
  for (Particles* part : Owner().GetAllInChildren<Particles>()) {
    if (!part->_emitting) part->Begin();
  }
}

void Particles::Restart() {
  // Stop has to come first, since Play passes over parts that are still emitting.
  Stop();
  Clear();
  Play();
}

void Particles::Stop() {
  for (Particles* part : Owner().GetAllInChildren<Particles>()) {
    // Banked time was spent emitting, so it is stepped through before the flag falls.
    part->CatchUp();
    part->_emitting = false;
  }
}

void Particles::Clear() {
  for (Particles* part : Owner().GetAllInChildren<Particles>()) {
    for (Stream& stream : part->_streams) stream.particles.clear();
  }
}

// True only once an effect is loaded, so callers that check this may use _effect without a test of
// their own.
bool Particles::IsPlaying() const { return _emitting || Count() > 0; }

float Particles::Duration() const { return _effect ? _effect->duration : 0.0f; }

int Particles::Count() const {
  size_t count = 0;
  for (const Stream& stream : _streams) count += stream.particles.size();
  return static_cast<int>(count);
}

bool Particles::IsLocal(const Emitter& emitter) const { return emitter.local || overInterface; }

void Particles::Advance(float seconds) {
  if (!IsPlaying()) return;
  // Time beyond the longest life is dropped, as particles from before it would be dead by now. A
  // single longer frame is still kept whole.
  _unseenTime = std::min(_unseenTime + seconds, std::max(seconds, _effect->longestLife));
  // Nothing depends on the particles of an endless effect that stays with its object, so they wait to be seen.
  if (!(_emitting && _effect->loop && _effect->allLocal)) CatchUp();
}

void Particles::CatchUp() {
  while (_unseenTime > 0.0f) {
    // A banked 0.25 s becomes steps of 0.1, 0.1 and 0.05.
    const float seconds = std::min(_unseenTime, kLongestStep);
    _unseenTime -= seconds;
    Step(seconds);
  }
}

void Particles::Step(float seconds) {
  _time += seconds;
  for (size_t i = 0; i < _streams.size(); ++i) {
    const Emitter& emitter = _effect->emitters[i];
    // Exponential decay slows a particle equally however the time is cut into steps.
    const float kept = std::exp(-emitter.drag * seconds);
    for (Particle& particle : _streams[i].particles) {
      particle.velocity = particle.velocity * kept + emitter.gravity * seconds;
      particle.position += particle.velocity * seconds;
      particle.age += seconds;
    }
    // The dead go before Emit, which makes room under the cap; new particles come after the move,
    // as Emit ages them itself.
    std::erase_if(_streams[i].particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_emitting && _time >= emitter.delay) Emit(emitter, _streams[i], seconds);
  }
  // Set after all emitters have run, since each measures its trail from the old position.
  _lastPosition = Owner().Position();

  if (_time < _effect->duration) return;
  // The remainder carries into the next round, where delays count anew and each emitter may burst
  // again.
  _time = Wrap(_time, _effect->duration);
  _emitting &= _effect->loop;
  for (Stream& stream : _streams) stream.hasBurst = false;
}

void Particles::Emit(const Emitter& emitter, Stream& stream, float seconds) {
  if (!std::exchange(stream.hasBurst, true)) {
    for (int i = 0; i < emitter.burst && stream.particles.size() < kMostParticles; ++i) {
      stream.particles.push_back(Spawn(emitter));
    }
  }

  // A steady flow is spread over the step, and over the way that the emitter came in it.
  Vec3 back = IsLocal(emitter) ? Vec3(0.0f) : _lastPosition - Owner().Position();
  if (glm::length(back) > kLongestTrail) back = Vec3(0.0f);
  // Fractions carry over between steps. At a rate of 30, a step of 0.1 s with 0.5 owed makes 3.5:
  // three particles aged about 0.083, 0.05 and 0.017 s, with 0.5 left owing.
  for (stream.owed += emitter.rate * seconds; stream.owed >= 1.0f; stream.owed -= 1.0f) {
    // Goes on counting down, so what a full stream could not take is forgotten and does not pour
    // out later.
    if (stream.particles.size() >= kMostParticles) continue;
    Particle& particle = stream.particles.emplace_back(Spawn(emitter));
    particle.age = (stream.owed - 1.0f) / emitter.rate;
    particle.position += particle.velocity * particle.age + back * (particle.age / seconds);
  }
}

Particles::Particle Particles::Spawn(const Emitter& emitter) {
  const auto draw = [&](const Vec2& range) { return _random.Range(range.x, range.y); };
  const Vec3 point = PointIn(emitter.shape, _random);
  Particle particle{.position = emitter.offset + point * emitter.extent,
                    .velocity = emitter.velocity + Normalised(point) * draw(emitter.speed),
                    .colour = Lerp(emitter.colour, emitter.otherColour, _random.Value()),
                    .age = 0.0f,
                    .life = draw(emitter.life),
                    .size = draw(emitter.size),
                    .angle = draw(emitter.angle) * kDegreesToRadians,
                    .spin = draw(emitter.spin) * kDegreesToRadians};
  if (!IsLocal(emitter)) {
    const Mat4& toWorld = Owner().LocalToWorld();
    particle.position = toWorld * Vec4(particle.position, 1.0f);
    // A fourth component of 0 turns and scales the velocity without adding the object's position.
    particle.velocity = toWorld * Vec4(particle.velocity, 0.0f);
    particle.size *= glm::length(Vec3(toWorld[0]));
  }
  return particle;
}

Bounds Particles::WorldBounds() const {
  if (!IsPlaying()) return {};
  Bounds bounds = Bounds{Vec3(-_effect->reach), Vec3(_effect->reach)}.Transformed(Owner().LocalToWorld());
  for (size_t i = 0; i < _streams.size(); ++i) {
    // Local particles are covered by the effect's reach; those in world space may have been left
    // behind by the object, so each is included.
    if (IsLocal(_effect->emitters[i])) continue;
    for (const Particle& particle : _streams[i].particles) bounds.Include(particle.position);
  }
  return bounds;
}

void Particles::AddQuads(QuadBatch& batch) {
  AddQuads(batch, Owner().LocalToWorld(), WithAlpha(tint, tint.a * batch.Clearness(Owner().Position())));
}

void Particles::DrawOverlay(const Mat4& localToClip, float alpha) {
  QuadBatch batch;
  // No placing here, because the matrix given to Draw already does it.
  AddQuads(batch, Mat4(1.0f), WithAlpha(tint, tint.a * alpha));
  batch.Draw(localToClip);
}

void Particles::AddQuads(QuadBatch& batch, const Mat4& localToWorld, const Colour& colour) {
  CatchUp();
  const Colour light(glm::min(Vec3(SceneLighting::Current().skyColour) * kLitGain, 1.0f), 1.0f);
  for (size_t i = 0; i < _streams.size(); ++i) {
    const Emitter& emitter = _effect->emitters[i];
    const QuadBatch::Picture picture = QuadBatch::PictureOf(emitter.sprite);
    const Mat4 toWorld = IsLocal(emitter) ? localToWorld : Mat4(1.0f);
    const float scale = glm::length(Vec3(toWorld[0]));
    const Vec3 across = emitter.flat ? kRight : batch.Right();
    const Vec3 along = emitter.flat ? kForward : batch.Up();

    for (const Particle& particle : _streams[i].particles) {
      const float share = particle.age / particle.life;
      // Growth is quick at first and eases off: with a growth of 3, half-way through life the size
      // is 1 + 2 * 0.75 = 2.5 times the first. Halved, as the quad reaches this far to either side
      // of its centre.
      const float radius = particle.size * scale * Lerp(1.0f, emitter.growth, share * (2.0f - share)) / 2;
      const Vec3 centre = toWorld * Vec4(particle.position, 1.0f);
      const float angle = particle.angle + particle.spin * particle.age;
      Vec3 right = (across * std::cos(angle) + along * std::sin(angle)) * radius;
      Vec3 up = (along * std::cos(angle) - across * std::sin(angle)) * radius;
      // A stretched quad lies along its velocity and turns about it to face the eye, which
      // replaces the spin. At a speed of 4, a stretch of 0.5 adds 1 to the half-length.
      if (emitter.stretch > 0.0f) {
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0.0f);
        right = Normalised(glm::cross(batch.TowardsEye(centre), velocity)) * radius;
        up = Normalised(velocity) * radius + velocity * (emitter.stretch / 2);
      }
      Colour shown = particle.colour * colour * (emitter.lit ? light : kWhite);
      shown.a *= Fade(emitter, share);
      batch.Add(picture, centre, right, up, shown, emitter.blend);
    }
  }
}

}  // namespace vellora
