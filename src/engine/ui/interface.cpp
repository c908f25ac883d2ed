/*
 * Registers the widgets and the elements built from them, hooks Draw into the renderer's overlay
 * and arranges the object trees. Arrange and ArrangeNow share one walk that finishes an object's
 * children before the object itself, so that a layout which fits its content measures children
 * whose own sizes are settled. Arrange also gathers from the canvases how far they cover the
 * world, and tells the renderer once at the end.
 */
#include "engine/ui/interface.h"

#include "engine/core/component_types.h"
#include "engine/render/renderer.h"
#include "engine/ui/motion.h"
#include "engine/ui/sparkles.h"
#include "engine/ui/tree.h"
#include "engine/ui/widgets.h"

namespace vellora::ui {
namespace {

void ArrangeTree(Object& object, auto&& arrange) {
  for (Object* child : object.Children()) {
    if (child->IsActiveSelf()) ArrangeTree(*child, arrange);
  }
  ForEachWidget(object, arrange);
}

// Rect and Group come first in every element: "Button" becomes Rect, Group, Image, Text, Button.
void AddElement(const std::string& name, std::initializer_list<std::string> widgets) {
  std::vector<std::string> components = {"Rect", "Group"};
  components.insert(components.end(), widgets);
  ComponentTypes::AddElement(name, std::move(components));
}

}  // namespace

void RegisterTypes() {
  using ComponentTypes::Add;
  Add<Button>("Button");
  Add<Canvas>("Canvas");
  Add<Column>("Column");
  Add<Grid>("Grid");
  Add<Group>("Group");
  Add<Image>("Image");
  Add<Motion>("Motion");
  Add<Rect>("Rect");
  Add<Row>("Row");
  Add<ScrollView>("ScrollView");
  Add<Sparkles>("Sparkles");
  Add<Text>("Text");
  Add<TextInput>("TextInput");

  AddElement("Canvas", {"Canvas"});
  AddElement("Panel", {"Image"});
  AddElement("Image", {"Image"});
  AddElement("Text", {"Text"});
  AddElement("Button", {"Image", "Text", "Button"});
  AddElement("Row", {"Image", "Row"});
  AddElement("Column", {"Image", "Column"});
  AddElement("Grid", {"Image", "Grid"});
  AddElement("Scroll", {"Image", "ScrollView"});
  AddElement("Input", {"Image", "Text", "TextInput"});
  AddElement("Sparkles", {"Sparkles"});

  Renderer::SetOverlay([](int, int) { Draw(); });
}

void Arrange() {
  Cover cover = Cover::None;
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    ArrangeTree(canvas->Owner(), [](Widget& widget) { widget.Arrange(); });
    // A frost below 1 does not count as cover, though Draw blurs the screen for any frost above 0.
    if (canvas->Frost() >= 1) cover = std::max(cover, Cover::Blur);
    if (canvas->HidesWorld()) cover = Cover::Opaque;
  }
  Renderer::SetCover(cover);
}

// Only what measures: the other widgets would take it for a frame's worth of time.
void ArrangeNow(Object& root) {
  ArrangeTree(root, [](Widget& widget) {
    if (dynamic_cast<Layout*>(&widget) || dynamic_cast<Text*>(&widget)) widget.Arrange();
  });
}

}  // namespace vellora::ui
