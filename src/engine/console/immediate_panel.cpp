/*
 * Runs a Dear ImGui context as a component. Each frame OnFrame feeds it the input, lets onBuild
 * lay out its windows and turns them into draw lists; the renderer's overlay callback later draws
 * those lists with OpenGL. ImGui works on one global current context, so the entry points that use
 * it select their own first.
 */
#include "engine/console/immediate_panel.h"

#include <imgui.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/interface.h"

namespace vellora {
namespace {

constexpr float kFontPixels = 19.5f;

constexpr std::pair<ImGuiKey, const char*> kKeys[] = {
    {ImGuiKey_Tab, "Tab"},      {ImGuiKey_LeftArrow, "Left"},      {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_UpArrow, "Up"},   {ImGuiKey_DownArrow, "Down"},      {ImGuiKey_Home, "Home"},
    {ImGuiKey_End, "End"},      {ImGuiKey_Backspace, "Backspace"}, {ImGuiKey_Delete, "Delete"},
    {ImGuiKey_Enter, "Return"},
};

// Has to match the layout of ImDrawVert: position, texture coordinates, then the colour as four
// bytes.
constexpr gl::Attribute kVertex[] = {{2, GL_FLOAT, offsetof(ImDrawVert, pos)},
                                     {2, GL_FLOAT, offsetof(ImDrawVert, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(ImDrawVert, col)}};

Bitmap FontPicture() {
  ImFontConfig config;
  config.SizePixels = kFontPixels;
  ImGui::GetIO().Fonts->AddFontDefault(&config);
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  Bitmap picture(width, height);
  // The pixels belong to ImGui's font atlas, so they are copied out.
  std::copy_n(pixels, picture.pixels.size(), picture.pixels.begin());
  return picture;
}

void DrawList(const ImDrawList& list, int screenHeight) {
  glBufferData(GL_ARRAY_BUFFER, list.VtxBuffer.size_in_bytes(), list.VtxBuffer.Data, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.IdxBuffer.size_in_bytes(), list.IdxBuffer.Data, GL_STREAM_DRAW);
  for (const ImDrawCmd& command : list.CmdBuffer) {
    const glm::ivec4 clip(command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w);
    // ImGui measures from the top and OpenGL from the bottom: on a screen 750 high, a clip from
    // 100 to 300 starts at 750 - 300 = 450 and is 200 high. Negative sizes are raised to 0,
    // because glScissor rejects them.
    glScissor(clip.x, screenHeight - clip.w, std::max(clip.z - clip.x, 0), std::max(clip.w - clip.y, 0));
    glDrawElements(GL_TRIANGLES, command.ElemCount, sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
  }
}

}  // namespace

struct ImmediatePanel::Graphics {
  Texture font{FontPicture()};
  gl::Program program{"console"};
};

ImmediatePanel::ImmediatePanel() : _context(ImGui::CreateContext()) {
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from writing its window layout to a file.
  io.IniFilename = nullptr;
  // Each key maps to itself, so FeedInput can index KeysDown by the ImGui key.
  for (const auto& [key, name] : kKeys) io.KeyMap[key] = key;
}

ImmediatePanel::~ImmediatePanel() { ImGui::DestroyContext(_context); }

void ImmediatePanel::OnEnabled() {
  ImGui::SetCurrentContext(_context);
  // Made on the first enabling and kept afterwards; the font picture needs the current context set
  // above.
  if (!_graphics) _graphics = std::make_unique<Graphics>();
  // The interface is drawn first, so the panel lies on top. The callback stays set after the panel
  // is disabled, hence the check of `self` before it draws.
  Renderer::SetOverlay([self = Ref(this)](int width, int height) {
    ui::Draw();
    if (self && self->IsRunning()) self->Draw(width, height);
  });
}

// Lets go of the pointer, or ImGui would see the button still down when the panel comes back.
void ImmediatePanel::OnDisabled() { _held = false; }

void ImmediatePanel::OnPointerDown(const ui::Pointer& pointer) {
  _pointer = pointer.position;
  _held = true;
}

void ImmediatePanel::FeedInput() {
  // The exchange returns the last mouse position, so the pointer follows the mouse only when it
  // has moved. Otherwise the place set by OnPointerDown stands.
  if (Input::MousePosition() != std::exchange(_mouse, Input::MousePosition())) _pointer = _mouse;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {Screen::Size().x, Screen::Size().y};
  // ImGui needs time to advance between frames, so a step of zero is raised slightly.
  io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
  // Flipped, as ImGui counts from the top: with a height of 750, a pointer at 700 becomes 50.
  io.MousePos = {_pointer.x, io.DisplaySize.y - _pointer.y};
  io.MouseDown[0] = _held;
  io.MouseWheel = Input::Wheel().y;
  io.AddInputCharactersUTF8(Input::TypedText().c_str());
  for (const auto& [key, name] : kKeys) io.KeysDown[key] = Input::KeyHeld(name) || Input::KeyPressed(name);
}

void ImmediatePanel::OnFrame() {
  ImGui::SetCurrentContext(_context);
  FeedInput();
  // Reads the input fed above, so it has to come after FeedInput. Render must close the frame even
  // when onBuild is empty.
  ImGui::NewFrame();
  if (onBuild) onBuild();
  ImGui::Render();
  if (ImGui::GetIO().WantTextInput) Input::SetTyping(true);
}

void ImmediatePanel::Draw(int width, int height) {
  ImGui::SetCurrentContext(_context);
  const ImDrawData* frame = ImGui::GetDrawData();
  // There is nothing to draw until OnFrame has rendered once.
  if (!frame) return;

  GLuint array = 0, buffers[2] = {};
  glGenVertexArrays(1, &array);
  glGenBuffers(2, buffers);
  // Bound before the buffers, since the vertex array records the index buffer and the attributes.
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  gl::SetAttributes(kVertex, sizeof(ImDrawVert));
  _graphics->program.Use();
  _graphics->program.Set("screen", Vec2(width, height));
  _graphics->font.Bind();
  glEnable(GL_SCISSOR_TEST);
  for (int list = 0; list < frame->CmdListsCount; ++list) DrawList(*frame->CmdLists[list], height);
  // Switched off again, or later drawing would be cut to the last command's clip.
  glDisable(GL_SCISSOR_TEST);
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &array);
}

}  // namespace vellora
