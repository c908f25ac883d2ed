#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_kinds.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/batch_drawer.h"
#include "engine/ui/tree.h"

namespace vellora::ui {
namespace {

Painter& ThePainter() {
  static Painter painter;
  return painter;
}

// The driver readies its code for each kind of draw when it first meets it, in the frame that shows it: on a software
// driver whose cache of shaders lacks that kind, half a frame's time or more. What is rehearsed is met in the next
// frame instead, with nothing drawn.
std::vector<Brush>& UnmetBrushes() {
  static std::vector<Brush> brushes;
  return brushes;
}

void MeetUnmetBrushes() {
  std::vector<Brush>& unmet = UnmetBrushes();
  static bool kindsMet = false;
  if (!std::exchange(kindsMet, true)) {
    unmet.push_back({});
    // One small texture of each kind that the interface draws with readies the code for all of their kind.
    for (const bool mipmaps : {false, true}) {
      for (const Texture& kind : TextureKinds({.mipmaps = mipmaps})) {
        for (const bool grey : {false, true}) unmet.push_back({&kind, nullptr, grey});
      }
    }
  }
  // What was readied for a display that has gone is painted afresh; binding it would bring it back blank.
  std::erase_if(unmet, [](const Brush& brush) { return brush.texture && brush.texture->IsLost(); });
  ReadyBrushes(unmet, Screen::Size());
  unmet.clear();
}

void Flush(Painter& painter) { DrawBatches(painter.TakeBatches(), Screen::Size()); }

void DrawParticles(Painter& painter, Particles& particles) {
  Flush(painter);
  const Placement& placement = painter.easel.placement;
  const Vec2 toClip = 2.0f / Screen::Size();
  const Mat4 localToClip(Vec4(placement.right * toClip, 0, 0), Vec4(placement.up * toClip, 0, 0), Vec4(0),
                         Vec4(placement.origin * toClip - 1.0f, 0, 1));
  particles.DrawOverlay(localToClip, painter.easel.tint.a);
}

void DrawTree(Painter& painter, Node node, Look look, float density) {
  if (node.Hidden()) return;
  const Object& object = *node.object;
  look.placement = node.placement;
  ForEachWidget(object, [&](const Widget& widget) { widget.Adjust(look); });
  node.placement = look.placement;

  const Easel easel{node.placement, node.box, node.clip, WithAlpha(look.tint, look.tint.a * node.alpha),
                    look.grey,      density};
  painter.easel = easel;
  ForEachWidget(object, [&](Widget& widget) { widget.Paint(painter); });
  if (auto* particles = object.Get<Particles>(); particles && particles->overInterface) {
    DrawParticles(painter, *particles);
  }
  for (Object* child : object.Children()) {
    if (child->IsActiveSelf()) DrawTree(painter, node.Enter(*child), look, density);
  }
  painter.easel = easel;
  ForEachWidget(object, [&](Widget& widget) { widget.PaintOver(painter); });
}

// As DrawTree, but through what is hidden too, and only for what the widgets ask of the atlas.
void RehearseTree(Painter& painter, Node node, float density) {
  const Easel easel{node.placement, node.box, node.clip, {1, 1, 1, 1}, false, density};
  painter.easel = easel;
  ForEachWidget(*node.object, [&](Widget& widget) { widget.Paint(painter); });
  for (Object* child : node.object->Children()) RehearseTree(painter, node.Enter(*child), density);
  painter.easel = easel;
  ForEachWidget(*node.object, [&](Widget& widget) { widget.PaintOver(painter); });
}

}  // namespace

void Rehearse(Object& root, std::initializer_list<float> zooms) {
  std::vector<Object*> outwards;
  const Canvas* canvas = nullptr;
  for (Object* object = &root; object && !canvas; object = object->Parent()) {
    outwards.push_back(object);
    canvas = object->Get<Canvas>();
  }
  if (!canvas) return;
  Node node = Node::Around(*canvas);
  for (Object* object : std::views::reverse(outwards)) node = node.Enter(*object);
  Painter& painter = ThePainter();
  for (const float zoom : zooms) {
    Node zoomed = node;
    zoomed.placement.right *= zoom;
    zoomed.placement.up *= zoom;
    zoomed.clip = zoomed.childClip = {Vec2(0), Screen::Size()};
    RehearseTree(painter, zoomed, canvas->Scale());
  }
  const Easel untouched;
  painter.easel = untouched;
  std::vector<Brush>& unmet = UnmetBrushes();
  for (const Painter::Batch& batch : painter.TakeBatches()) {  // nothing of it is drawn
    if (batch.brush.camera || (batch.brush.texture && !painter.Holds(batch.brush.texture))) continue;
    // Greyed out, a picture is drawn with code of its own.
    for (const bool grey : {false, true}) {
      const Brush brush{batch.brush.texture, nullptr, grey && batch.brush.texture};
      if (std::ranges::find(unmet, brush) == unmet.end()) unmet.push_back(brush);
    }
  }
}

void Draw() {
  Painter& painter = ThePainter();
  MeetUnmetBrushes();  // before the atlas may start afresh
  painter.BeginFrame();
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    if (canvas->Frost() > 0) {
      Flush(painter);
      Renderer::BlurScreen(canvas->Frost());
    }
    DrawTree(painter, Node::Around(*canvas).Enter(canvas->Owner()), {}, canvas->Scale());
  }
  Flush(painter);
}

}  // namespace vellora::ui
