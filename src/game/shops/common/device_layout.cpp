/*
 * Reads the layout changes for both kinds of device, keeps those that apply to this one, and makes
 * them once on creation.
 */
#include "game/shops/common/device_layout.h"

#include "engine/core/binder.h"
#include "engine/ui/rect.h"
#include "game/foundation/util/device_specific.h"

namespace vellora {

void DeviceLayout::Bind(Binder& bind) {
  for (const auto& [device, applies] :
       {std::pair{"Notch", DeviceSpecific::IphoneX()}, {"Tablet", DeviceSpecific::Ipad()}}) {
    // Rows for the other device are read too, so a wrong target is reported on any device.
    bind.Rows(device, [&](MarkupReader& row) {
      std::string path;
      row.RequiredField("target", path);
      Change change{path == "." ? &Owner() : Owner().Find(path)};
      if (!change.target) row.Fail("there is no object \"" + path + '"');
      if (row.Has("at")) row.Field("at", change.at.emplace());
      row.Field("move", change.move);
      row.Field("grow", change.grow);
      row.Field("zoom", change.zoom);
      if (applies) _changes.push_back(change);
    });
  }
}

void DeviceLayout::OnCreated() {
  for (const Change& change : _changes) {
    ui::Rect& rect = change.target->Require<ui::Rect>();
    // "at" replaces the position and "move" is then added: at 10 20 with move 0 40 gives 10 60.
    rect.SetPosition(change.at.value_or(rect.Position()) + change.move);
    rect.SetSize(rect.Size() + change.grow);
    // Zero means that no zoom was given, so the scale stays.
    if (change.zoom > 0) change.target->SetLocalScale(change.zoom);
  }
}

}  // namespace vellora
