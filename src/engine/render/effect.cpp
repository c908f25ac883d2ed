/*
 * Looks effects up by name in one shared catalogue, which is given ReadEffect to turn markup into
 * an Effect. ReadEffect takes the effect's own attributes first, then has ReadEmitter fill one
 * emitter from each child, and folds each emitter's life, reach and locality into the effect's
 * totals.
 */
#include "engine/render/effect.h"

#include "engine/render/catalogue.h"
#include "engine/render/sprite.h"

namespace vellora {
namespace {

void ReadEmitter(MarkupReader& reader, Emitter& emitter) {
  using enum Emitter::Shape;
  ReadAsset(reader, "sprite", emitter.sprite, Sprite::Get);
  ReadBlend(reader, emitter.blend);
  reader.Field("local", emitter.local);
  reader.Field("flat", emitter.flat);
  reader.Field("lit", emitter.lit);
  reader.Field("rate", emitter.rate);
  reader.Field("burst", emitter.burst);
  reader.Field("delay", emitter.delay);
  reader.Choice("shape", emitter.shape, {{"ball", Ball}, {"box", Box}, {"ring", Ring}});
  reader.Field("offset", emitter.offset);
  reader.Field("extent", emitter.extent);
  reader.Field("velocity", emitter.velocity);
  reader.Field("speed", emitter.speed);
  reader.Field("gravity", emitter.gravity);
  reader.Field("drag", emitter.drag);
  reader.Field("life", emitter.life);
  reader.Field("size", emitter.size);
  reader.Field("growth", emitter.growth);
  reader.Field("stretch", emitter.stretch);
  reader.Field("angle", emitter.angle);
  reader.Field("spin", emitter.spin);
  reader.Field("colour", emitter.colour);
  // This has to follow the read of "colour", whose value stands in when there is no second one.
  if (!reader.Field("otherColour", emitter.otherColour)) emitter.otherColour = emitter.colour;
  reader.Field("fade", emitter.fade);
  if (emitter.life.x <= 0.0f || emitter.life.y < emitter.life.x) reader.Fail("\"life\" must be a rising range above 0");
}

float ReachOf(const Emitter& emitter) {
  const float life = emitter.life.y;
  const float speed = glm::length(emitter.velocity) + std::max(std::abs(emitter.speed.x), std::abs(emitter.speed.y));
  return glm::length(emitter.offset) + glm::length(emitter.extent) + speed * life +
         glm::length(emitter.gravity) * life * life / 2 + emitter.size.y * std::max(emitter.growth, 1.0f);
}

Effect ReadEffect(const Markup& entry) {
  Effect effect;
  MarkupReader::Read(entry, [&](MarkupReader& reader) {
    reader.Take("name");
    reader.Field("duration", effect.duration);
    reader.Field("loop", effect.loop);
    reader.Field("prewarm", effect.prewarm);
    if (effect.duration <= 0.0f) reader.Fail("\"duration\" must be above 0");
  });
  for (const Markup& child : entry.children) {
    // The reference holds only until the next emplace_back, so it is not kept past this turn of
    // the loop.
    Emitter& emitter = effect.emitters.emplace_back();
    MarkupReader::Read(child, [&](MarkupReader& reader) { ReadEmitter(reader, emitter); });
    effect.longestLife = std::max(effect.longestLife, emitter.life.y);
    effect.reach = std::max(effect.reach, ReachOf(emitter));
    // One emitter that is not local clears this for good; an effect without emitters stays local,
    // with a reach of 0.
    effect.allLocal &= emitter.local;
  }
  return effect;
}

}  // namespace

const Effect* Effect::Find(std::string_view name) {
  static Catalogue<Effect> effects("effects", ReadEffect);
  return effects.Find(name);
}

}  // namespace vellora
