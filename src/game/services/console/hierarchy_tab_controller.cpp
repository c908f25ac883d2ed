/*
 * Draws the hierarchy tab anew on each call of Build: the filter row, the list of paths, then the
 * details of the selected entry. The filter comes first because it may rebuild the entries and
 * drop the selection, which the other two parts read.
 */
#include "game/services/console/hierarchy_tab_controller.h"

#include <imgui.h>

#include "engine/core/component.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace vellora {
namespace {

constexpr float kDetailsHeight = 160.0f;

}  // namespace

std::string HierarchyTabController::Describe(const HierarchyEntry& entry) {
  std::string text = entry.HierarchyPath + "\n-- Attached Components --";
  // The object may have been destroyed since the list was made; then only the path and the heading
  // are shown.
  if (entry.object) {
    for (const auto& owned : entry.object->Components()) {
      // Taking typeid of a reference to a polymorphic object gives its real class, not Component.
      const Component& component = *owned;
      text += "\n" + TypeName(typeid(component));
    }
  }
  return EncodeUtf8(DecodeUtf8(text).substr(0, MaxLength));
}

void HierarchyTabController::OnShown() { _list.Refresh(); }

void HierarchyTabController::Build() {
  BuildFilter();
  BuildList();
  // A new id for each selection, so that its details start at the top.
  ImGui::BeginChild(ImGui::GetID(_list.Selected()), {0, 0}, true);
  if (_list.Selected()) ImGui::TextWrapped("%s", Describe(*_list.Selected()).c_str());
  ImGui::EndChild();
}

void HierarchyTabController::BuildFilter() {
  if (ImGui::Button("Refresh")) _list.Refresh();
  ImGui::SameLine();
  ImGui::Checkbox("Filter", &_filtering);
  if (_filtering) {
    ImGui::SameLine();
    ImGui::InputText("##filter", _filterText, sizeof _filterText);
  }
  // Called on each build, which is cheap because SetFilter rebuilds the list only when the text
  // differs. A filter of blanks counts as none.
  _list.SetFilter(_filtering && !Trim(_filterText).empty() ? _filterText : "");
}

void HierarchyTabController::BuildList() {
  // A negative height leaves that much room at the bottom, here for the details.
  ImGui::BeginChild("objects", {0, -kDetailsHeight}, true);
  // The clipper yields only the rows in view, so a scene of thousands of objects costs no more to
  // draw than a screenful.
  ImGuiListClipper inView;
  inView.Begin(static_cast<int>(_list.Entries().size()));
  while (inView.Step()) {
    for (int row = inView.DisplayStart; row < inView.DisplayEnd; ++row) {
      const HierarchyEntry& entry = _list.Entries().at(row);
      // Paths can repeat, and ImGui tells items apart by label, so the row number makes each one
      // distinct.
      ImGui::PushID(row);
      if (ImGui::Selectable(entry.PathPreview().c_str(), &entry == _list.Selected())) _list.Select(row);
      ImGui::PopID();
    }
  }
  // Counts 3, 2, 1 over the first three builds and jumps to the end of the list on the third.
  // After that the user's scrolling is left alone.
  if (_framesUntilScroll > 0) {
    --_framesUntilScroll;
    if (_framesUntilScroll == 0) ImGui::SetScrollY(ImGui::GetScrollMaxY());
  }
  ImGui::EndChild();
}

}  // namespace vellora
