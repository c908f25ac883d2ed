// Plays a particle effect of content/effects/<file>.xml: <Particles effect="runner/dust" autoPlay="false"/>.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/bounds.h"
#include "engine/render/registry.h"

namespace vellora {

struct Effect;
struct Emitter;
class QuadBatch;

// Particles draw their own random numbers, so effects never change the course of a game.
class Particles : public Registered<Particles> {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Load(std::string_view effect);

  // All of these reach the effects on child objects too. Play carries on with an effect that is already emitting.
  void Play();
  void Restart();
  // Ends the emission; what is in the air lives out its time.
  void Stop();
  void Clear();

  // Emitting, or with particles still in the air.
  bool IsPlaying() const;
  bool IsStopped() const { return !IsPlaying(); }
  float Duration() const;
  int Count() const;

  void Advance(float seconds);
  Bounds WorldBounds() const;
  void AddQuads(QuadBatch& batch);

  // For the overlay: draws an `overInterface` effect, whose units are the canvas's, through the given matrix.
  void DrawOverlay(const Mat4& localToClip, float alpha);

  Colour tint{1.0f, 1.0f, 1.0f, 1.0f};
  bool autoPlay = true;        // plays whenever it is enabled
  bool realTime = false;       // keeps moving while the game is frozen
  bool overInterface = false;  // no camera draws it; always in real time

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Colour colour;
    float age;
    float life;
    float size;
    float angle;
    float spin;
  };

  struct Stream {
    std::vector<Particle> particles;
    float owed = 0.0f;
    bool hasBurst = false;
  };

  void Begin();
  void CatchUp();
  void Step(float seconds);
  void Emit(const Emitter& emitter, Stream& stream, float seconds);
  Particle Spawn(const Emitter& emitter);
  void AddQuads(QuadBatch& batch, const Mat4& localToWorld, const Colour& colour);
  bool IsLocal(const Emitter& emitter) const;

  const Effect* _effect = nullptr;
  std::vector<Stream> _streams;
  float _time = 0.0f;
  float _unseenTime = 0.0f;
  bool _emitting = false;
  Vec3 _lastPosition{0.0f};
  RandomStream _random;
};

}  // namespace vellora
