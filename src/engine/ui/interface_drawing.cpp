#include "engine/core/application.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/batch_drawer.h"
#include "engine/ui/tree.h"

namespace vellora::ui {
namespace {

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

}  // namespace

void Draw() {
  static Painter painter;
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
