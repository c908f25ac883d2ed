/*
 * Draws a line through its points as a ribbon of quads turned towards the eye, with width and
 * colour blended from start to end by point index, not by distance.
 */
#include "engine/render/line.h"

#include "engine/core/binder.h"
#include "engine/render/passes/quad_batch.h"

namespace vellora {

void Line::Bind(Binder& bind) {
  bind.Field("points", points);
  bind.Field("worldSpace", worldSpace);
  bind.Field("startWidth", startWidth);
  bind.Field("endWidth", endWidth);
  bind.Field("startColour", startColour);
  bind.Field("endColour", endColour);
  ReadBlend(bind, blend);
}

void Line::AddQuads(QuadBatch& batch) const {
  // With a single point the share below would divide by 0, and with none the last index would wrap
  // round.
  if (points.size() < 2) return;
  struct Rung {
    Vec3 left;
    Vec3 right;
    Colour colour;
  };
  const size_t last = points.size() - 1;
  const auto place = [&](size_t i) { return worldSpace ? points[i] : Owner().ToWorld(points[i]); };
  const auto rung = [&](size_t i) {
    const float share = static_cast<float>(i) / static_cast<float>(last);
    const Vec3 centre = place(i);
    // An inner point takes its direction from both neighbours and an end from its only one.
    // Adjoining quads share that rung, so no gap opens at a bend.
    const Vec3 along = place(std::min(i + 1, last)) - place(i == 0 ? 0 : i - 1);
    const Vec3 across =
        Normalised(glm::cross(along, batch.TowardsEye(centre))) * (Lerp(startWidth, endWidth, share) / 2);
    return Rung{centre - across, centre + across, Lerp(startColour, endColour, share)};
  };

  const QuadBatch::Picture white = QuadBatch::PictureOf(nullptr);
  Rung from = rung(0);
  for (size_t i = 1; i <= last; ++i) {
    const Rung to = rung(i);
    batch.Add(white, {from.left, from.right, to.right, to.left}, from.colour, to.colour, blend);
    from = to;
  }
}

}  // namespace vellora
